#include "engine/GeneratedPictures.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, GeneratedPictures::Entry, std::less<>>& Pictures() {
  static std::map<std::string, GeneratedPictures::Entry, std::less<>> pictures;
  return pictures;
}
uint64_t lastVersion = 0;
}  // namespace

void GeneratedPictures::Publish(const std::string& path, PixelImage image) {
  Pictures()[path] = {std::make_shared<const PixelImage>(std::move(image)), ++lastVersion};
}

const GeneratedPictures::Entry* GeneratedPictures::Find(std::string_view path) {
  auto it = Pictures().find(path);
  return it == Pictures().end() ? nullptr : &it->second;
}

void GeneratedPictures::Remove(std::string_view path) {
  if (auto it = Pictures().find(path); it != Pictures().end()) Pictures().erase(it);
}

}  // namespace engine
