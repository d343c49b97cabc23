#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

// One 8-bit RGBA pixel.
struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
  // The colour rounded to 8 bits a channel, clamped to 0..1 first.
  static Rgba8 From(Color c);
};

// A picture painted pixel by pixel at run time (the board's backdrop). Coordinates count from the
// bottom-left corner with y upward, as the canvas does; it needs no renderer, so rules paint and
// tests read it headless.
class PixelImage {
 public:
  PixelImage() = default;
  // Every pixel transparent (0, 0, 0, 0).
  PixelImage(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Outside the picture: transparent, and writes are dropped. Inline: painters call them per pixel.
  Rgba8 GetPixel(int x, int y) const { return Contains(x, y) ? pixels_[IndexOf(x, y)] : Rgba8{}; }
  void SetPixel(int x, int y, Rgba8 colour) {
    if (Contains(x, y)) pixels_[IndexOf(x, y)] = colour;
  }
  // `length` pixels of row y from x rightward, the part outside the picture dropped: painters fill
  // areas a row at a time.
  void FillRow(int x, int y, int length, Rgba8 colour);
  // Row 0 is the bottom row.
  const std::vector<Rgba8>& pixels() const { return pixels_; }

 private:
  size_t IndexOf(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x); }

  int width_ = 0, height_ = 0;
  std::vector<Rgba8> pixels_;
};

}  // namespace engine
