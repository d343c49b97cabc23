#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// A picture in the software frame's 32-bit format that knows, row by row, its runs of pixels that
// show: clear pixels are left out and fully opaque runs are marked, so drawing it skips what cannot
// be seen and copies what covers instead of blending every pixel.
class SurfaceRuns {
 public:
  struct Run {
    int start = 0, length = 0;
    bool opaque = false;
  };

  // `surface` must already be in the frame's format (32 bits a pixel).
  static SurfaceRuns FromSurface(const SDL_Surface& surface);
  // Any surface, converted to `format` (a 32-bit SDL pixel format) straight into the copy's pixels.
  // Empty (0 × 0) when SDL cannot convert it.
  static SurfaceRuns Converted(const SDL_Surface& surface, uint32_t format);
  // Part of `from` scaled to w × h, each pixel the nearest source pixel as SDL's software renderer
  // picks it, so that drawing the copy unscaled is the same as drawing `from` scaled.
  static SurfaceRuns Scaled(const SurfaceRuns& from, const SDL_Rect& source, int w, int h);
  // Which of `length` source pixels from `start` output pixel i of n shows: the nearest to its centre.
  static int NearestSample(int start, int length, int i, int n) {
    return start + (2 * i + 1) * length / (2 * n);
  }

  int width() const { return width_; }
  int height() const { return height_; }
  const uint32_t* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_); }
  std::span<const Run> runs(int y) const {
    return {runs_.data() + rowStart_[static_cast<size_t>(y)], runs_.data() + rowStart_[static_cast<size_t>(y) + 1]};
  }
  size_t bytes() const {
    return pixels_.size() * sizeof(uint32_t) + runs_.size() * sizeof(Run) + clearBlocks_.size();
  }
  // Squares of kBlock × kBlock pixels, row by row, blocksAcross() to a row: 1 where every pixel is
  // clear. A turned picture skips reading those, which it would read in no order the cache likes.
  static constexpr int kBlockShift = 3, kBlock = 1 << kBlockShift;
  // How far from the picture's centre the shown pixels reach (to their farthest corners), in pixels:
  // a round picture turned shows nothing outside that circle.
  float reach() const { return reach_; }
  const uint8_t* clearBlocks() const { return clearBlocks_.data(); }
  int blocksAcross() const { return (width_ + kBlock - 1) >> kBlockShift; }

 private:
  SurfaceRuns(std::vector<uint32_t> pixels, int width, int height, uint32_t alphaMask);
  enum class Kind { Clear, SeeThrough, Opaque };
  // A format without alpha is opaque throughout.
  Kind KindOf(uint32_t pixel) const {
    const uint32_t a = pixel & alphaMask_;
    return a == alphaMask_ ? Kind::Opaque : a == 0 ? Kind::Clear : Kind::SeeThrough;
  }

  std::vector<uint32_t> pixels_;
  int width_ = 0, height_ = 0;
  uint32_t alphaMask_ = 0;
  std::vector<Run> runs_;
  std::vector<size_t> rowStart_;  // row y's runs are runs_[rowStart_[y] .. rowStart_[y + 1])
  std::vector<uint8_t> clearBlocks_;
  float reach_ = 0;
};

}  // namespace engine
