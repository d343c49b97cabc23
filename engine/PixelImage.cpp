#include "engine/PixelImage.h"

#include <cmath>

namespace engine {

Rgba8 Rgba8::From(Color c) {
  auto channel = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

PixelImage::PixelImage(int width, int height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

}  // namespace engine
