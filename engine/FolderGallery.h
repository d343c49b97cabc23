#pragma once
#include <filesystem>
#include <functional>

#include "engine/PictureGallery.h"

namespace engine {

// The desktop's gallery: each album a folder under the pictures folder, each picture written whole
// or not at all, and the album shown by the desktop's file viewer. Saves and opens are also kept on
// record, as the headless gallery keeps them.
class FolderGallery : public RecordedGallery {
 public:
  // Shows a folder; false when no viewer could be started.
  using Opener = std::function<bool(const std::filesystem::path& folder)>;
  FolderGallery(std::filesystem::path root, Opener opener);

  std::optional<std::string> Save(std::string_view png, const std::string& album, const std::string& fileName) override;
  bool OpenAlbum(const std::string& album) override;

  const std::filesystem::path& root() const { return root_; }

  // The user's pictures folder: what `xdg-user-dir PICTURES` names, else ~/Pictures.
  static std::filesystem::path DesktopPicturesFolder();
  // Opens the folder with `xdg-open`.
  static bool XdgOpen(const std::filesystem::path& folder);

 private:
  std::filesystem::path root_;
  Opener opener_;
};

}  // namespace engine
