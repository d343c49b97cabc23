#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where the player's pictures go: albums of PNG files, and the device's viewer for them.
class PictureGallery {
 public:
  virtual ~PictureGallery() = default;
  // Saves the PNG bytes into the album as `fileName`, whose "{0}" (if any) becomes the first number
  // 1, 2, 3, … that names no file of the album yet. The name saved under, or none when refused.
  virtual std::optional<std::string> Save(std::string_view png, const std::string& album,
                                          const std::string& fileName) = 0;
  // Shows the album in the device's picture viewer; false when no viewer could be started.
  virtual bool OpenAlbum(const std::string& album) = 0;

  // `fileName` with its "{0}" replaced by the first number whose name `taken` does not hold.
  static std::string FirstFreeName(const std::string& fileName, const std::function<bool(const std::string&)>& taken);
};

// The headless gallery: pictures are kept in memory and every save and open is on record; a test
// may have it refuse saves, as a device without permission does.
class RecordedGallery : public PictureGallery {
 public:
  struct Saved {
    std::string album, name, png;
  };
  std::optional<std::string> Save(std::string_view png, const std::string& album, const std::string& fileName) override;
  bool OpenAlbum(const std::string& album) override;

  bool refusesSaves = false;
  const std::vector<Saved>& saves() const { return saves_; }
  const std::vector<std::string>& opens() const { return opens_; }

 private:
  std::vector<Saved> saves_;
  std::vector<std::string> opens_;
};

}  // namespace engine
