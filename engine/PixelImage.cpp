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

Rgba8 PixelImage::GetPixel(int x, int y) const {
  if (!Contains(x, y)) return {};
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void PixelImage::SetPixel(int x, int y, Rgba8 colour) {
  if (!Contains(x, y)) return;
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = colour;
}

}  // namespace engine
