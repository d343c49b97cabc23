/*
 * Stores pictures as files in album folders under a root and keeps the base class's record in step
 * with them. A save settles on a free name, writes the file, and only then records it, so a failed
 * write leaves no record. Opening an album records the request first, then makes sure the folder
 * exists and hands it to the opener given at construction.
 */
#include "engine/FolderGallery.h"

#include <cstdlib>

#include "engine/AtomicFile.h"
#include "engine/Subprocess.h"

namespace engine {

FolderGallery::FolderGallery(std::filesystem::path root, Opener opener)
    : root_(std::move(root)), opener_(std::move(opener)) {}

std::optional<std::string> FolderGallery::Save(std::string_view png, const std::string& album,
                                               const std::string& fileName) {
  if (refusesSaves) return std::nullopt;
  const std::filesystem::path folder = root_ / album;
  // The callback answers whether a name is taken in this album. A lookup that fails counts as not
  // taken, because exists() then returns false.
  const std::string name = FirstFreeName(fileName, [&](const std::string& candidate) {
    std::error_code ignored;
    return std::filesystem::exists(folder / candidate, ignored);
  });
  if (!WriteFileAtomically(folder / name, png)) return std::nullopt;
  // On record as well, under the name the file got.
  RecordedGallery::Save(png, album, name);
  return name;
}

bool FolderGallery::OpenAlbum(const std::string& album) {
  RecordedGallery::OpenAlbum(album);
  const std::filesystem::path folder = root_ / album;
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);  // a viewer shows an empty album, not an error
  // An empty opener gives false, though the request is already recorded.
  return opener_ && opener_(folder);
}

std::filesystem::path FolderGallery::DesktopPicturesFolder() {
  if (std::optional<std::string> named = ReadProgramOutput({"xdg-user-dir", "PICTURES"})) {
    while (!named->empty() && (named->back() == '\n' || named->back() == '\r')) named->pop_back();
    // xdg-user-dir answers the home folder itself when no pictures folder is set up.
    const char* home = std::getenv("HOME");
    if (!named->empty() && (!home || std::filesystem::path(*named) != std::filesystem::path(home))) return *named;
  }
  // Without HOME the result is relative to the working directory: ./Pictures.
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / "Pictures";
}

bool FolderGallery::XdgOpen(const std::filesystem::path& folder) { return StartProgram({"xdg-open", folder.string()}); }

}  // namespace engine
