#include "engine/PictureCache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Surface.h"

namespace engine {

int PictureCache::RoundUpToStep(float pixels) {
  int steps = static_cast<int>(std::ceil(std::max(pixels, 1.0f) / kSizeStep));
  return std::clamp(steps, 1, 4096 / kSizeStep) * kSizeStep;
}

Vec2 PictureCache::NaturalSize(const std::string& path) {
  static std::map<std::string, Vec2> natural_;
  if (auto it = natural_.find(path); it != natural_.end()) return it->second;
  Vec2 size{};
  if (auto picture = Resources::LoadPicture(path)) {
    // Unsized loading gives the SVG's document size, or the PNG's pixels.
    if (SurfacePtr s{IMG_Load(picture->file.c_str())}) size = {static_cast<float>(s->w), static_cast<float>(s->h)};
  }
  natural_[path] = size;
  return size;
}

std::shared_ptr<Texture> PictureCache::Get(const std::string& path, Vec2 pixelSize) {
  auto picture = Resources::LoadPicture(path);
  if (!picture) return nullptr;
  bool svg = picture->format == PictureRef::Format::Svg;
  Key key{path, svg ? RoundUpToStep(pixelSize.x) : 0, svg ? RoundUpToStep(pixelSize.y) : 0};
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  SurfacePtr surface;
  if (svg) {
    SDL_RWops* rw = SDL_RWFromFile(picture->file.c_str(), "rb");
    if (rw) {
      surface.reset(IMG_LoadSizedSVG_RW(rw, std::get<1>(key), std::get<2>(key)));
      SDL_RWclose(rw);
    }
  } else {
    surface.reset(IMG_Load(picture->file.c_str()));
  }
  std::shared_ptr<Texture> texture;
  if (!surface)
    Log::Error("could not decode the picture " + path + ": " + IMG_GetError());
  else
    texture = renderer_.CreateTexture(*surface);
  ++rasterCount_;
  textures_[key] = texture;  // a failure is remembered too, so it is reported once
  return texture;
}

}  // namespace engine
