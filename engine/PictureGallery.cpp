/*
 * Numbers picture file names and records saves and album openings in memory, in call order. Save
 * tests candidate names against its earlier saves in the same album, so each album numbers
 * separately.
 */
#include "engine/PictureGallery.h"

#include <algorithm>

namespace engine {

std::string PictureGallery::FirstFreeName(const std::string& fileName,
                                          const std::function<bool(const std::string&)>& taken) {
  const size_t slot = fileName.find("{0}");
  // Without a placeholder the name is returned as it is, and taken is never asked.
  if (slot == std::string::npos) return fileName;
  for (int number = 1;; ++number) {
    std::string name = fileName;
    name.replace(slot, 3, std::to_string(number));
    // With 1 and 3 taken this returns 2, so gaps are filled first.
    if (!taken(name)) return name;
  }
}

std::optional<std::string> RecordedGallery::Save(std::string_view png, const std::string& album,
                                                 const std::string& fileName) {
  if (refusesSaves) return std::nullopt;
  std::string name = FirstFreeName(fileName, [&](const std::string& candidate) {
    return std::any_of(saves_.begin(), saves_.end(),
                       [&](const Saved& s) { return s.album == album && s.name == candidate; });
  });
  saves_.push_back({album, name, std::string(png)});
  return name;
}

bool RecordedGallery::OpenAlbum(const std::string& album) {
  opens_.push_back(album);
  return true;
}

}  // namespace engine
