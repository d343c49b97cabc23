/*
 * Keeps two maps shared by the whole program and keyed by picture path: published images, which
 * stay until removed, and ready-to-draw copies, which leave on the first request. Publish and
 * Remove update both, so a copy never outlasts the image it was made from.
 */
#include "engine/GeneratedPictures.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, GeneratedPictures::Entry, std::less<>>& Pictures() {
  static std::map<std::string, GeneratedPictures::Entry, std::less<>> pictures;
  return pictures;
}
// Kept apart from the entries: it goes once drawn, the picture stays.
std::map<std::string, GeneratedPictures::DrawnCopy, std::less<>>& DrawnCopies() {
  static std::map<std::string, GeneratedPictures::DrawnCopy, std::less<>> copies;
  return copies;
}
// One counter serves all paths, so a picture removed and published again gets a new version rather
// than repeating an old one.
uint64_t lastVersion = 0;
}  // namespace

void GeneratedPictures::Publish(const std::string& path, PixelImage image, std::optional<DrawnCopy> drawn) {
  // Assigns into the existing map node, so a pointer from Find sees the new image and stays valid
  // until Remove.
  Pictures()[path] = {std::make_shared<const PixelImage>(std::move(image)), ++lastVersion};
  // Without a new copy the earlier one must go, or the old picture would be drawn.
  if (drawn)
    DrawnCopies().insert_or_assign(path, std::move(*drawn));
  else if (auto it = DrawnCopies().find(path); it != DrawnCopies().end())
    DrawnCopies().erase(it);
}

const GeneratedPictures::Entry* GeneratedPictures::Find(std::string_view path) {
  auto it = Pictures().find(path);
  return it == Pictures().end() ? nullptr : &it->second;
}

void GeneratedPictures::Remove(std::string_view path) {
  if (auto it = Pictures().find(path); it != Pictures().end()) Pictures().erase(it);
  if (auto it = DrawnCopies().find(path); it != DrawnCopies().end()) DrawnCopies().erase(it);
}

std::optional<SurfaceRuns> GeneratedPictures::TakeDrawnCopy(std::string_view path, int width, int height,
                                                            uint32_t format) {
  const auto it = DrawnCopies().find(path);
  if (it == DrawnCopies().end()) return std::nullopt;
  const bool fits =
      it->second.format == format && it->second.pixels.width() == width && it->second.pixels.height() == height;
  std::optional<SurfaceRuns> copy;
  if (fits) copy = std::move(it->second.pixels);
  DrawnCopies().erase(it);  // a copy of another size is not drawn later either: the picture is drawn at one size
  return copy;
}

}  // namespace engine
