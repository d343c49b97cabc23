/*
 * Colour conversion and the two operations on a row-by-row pixel buffer that are more than
 * one-liners: sizing it and filling part of a row.
 */
#include "engine/PixelImage.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rgba8 Rgba8::From(Color c) {
  auto channel = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// A negative side counts as 0, so the picture is empty and Contains refuses every coordinate.
PixelImage::PixelImage(int width, int height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

void PixelImage::FillRow(int x, int y, int length, Rgba8 colour) {
  if (y < 0 || y >= height_) return;
  // With width 10, x = -3 and length 5, from is 0 and to is 2: two pixels are painted.
  const int from = std::max(x, 0), to = std::min(x + length, width_);
  if (from < to) std::fill_n(pixels_.data() + IndexOf(from, y), to - from, colour);
}

}  // namespace engine
