/*
 * Builds the run tables from pixels that are copied, converted or resampled; the factories own
 * that first step and hand their buffer to one private constructor, which does the analysis. It
 * splits the pixels into runs first, then derives the reach and the clear-block map from those
 * runs, so the order of its loops matters.
 */
#include "engine/SurfaceRuns.h"

#include <algorithm>
#include <cmath>

namespace engine {

SurfaceRuns::SurfaceRuns(std::vector<uint32_t> pixels, int width, int height, uint32_t alphaMask)
    : pixels_(std::move(pixels)), width_(width), height_(height), alphaMask_(alphaMask) {
  rowStart_.reserve(static_cast<size_t>(height_) + 1);
  for (int y = 0; y < height_; ++y) {
    rowStart_.push_back(runs_.size());
    const uint32_t* line = row(y);
    for (int x = 0; x < width_;) {
      // A mask of 0 makes every pixel compare equal to it, so a format without alpha gives one
      // opaque run per row.
      const Kind kind = KindOf(line[x]);
      int end = x + 1;
      while (end < width_ && KindOf(line[end]) == kind) ++end;
      if (kind != Kind::Clear) runs_.push_back({x, end - x, kind == Kind::Opaque});
      x = end;
    }
  }
  // This extra entry closes the last row: runs(y) reads rowStart_[y + 1], and the loops below
  // already call it for every row.
  rowStart_.push_back(runs_.size());
  const float centreX = static_cast<float>(width_) / 2, centreY = static_cast<float>(height_) / 2;
  for (int y = 0; y < height_; ++y) {
    const std::span<const Run> shown = runs(y);
    if (shown.empty()) continue;
    // Only the first and last runs matter, since the row's farthest shown edge belongs to one of
    // them.
    const float dx = std::max(centreX - static_cast<float>(shown.front().start),
                              static_cast<float>(shown.back().start + shown.back().length) - centreX);
    const float dy = std::max(centreY - static_cast<float>(y), static_cast<float>(y + 1) - centreY);
    reach_ = std::max(reach_, std::hypot(dx, dy));
  }
  const int across = blocksAcross(), down = (height_ + kBlock - 1) >> kBlockShift;
  clearBlocks_.assign(static_cast<size_t>(across) * static_cast<size_t>(down), 1);
  for (int y = 0; y < height_; ++y) {
    uint8_t* blocks = clearBlocks_.data() + static_cast<size_t>(y >> kBlockShift) * static_cast<size_t>(across);
    // The last block comes from the run's last pixel: start 6, length 5 covers pixels 6 to 10, so
    // blocks 0 and 1 lose their mark.
    for (const Run& run : runs(y))
      std::fill(blocks + (run.start >> kBlockShift), blocks + ((run.start + run.length - 1) >> kBlockShift) + 1, 0);
  }
}

SurfaceRuns SurfaceRuns::FromSurface(const SDL_Surface& surface) {
  const int w = std::max(surface.w, 0), h = std::max(surface.h, 0);
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  // Rows are copied one at a time because the surface's pitch may be wider than w pixels, while
  // the copy is packed tight.
  for (int y = 0; y < h; ++y)
    std::copy_n(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch), w,
                pixels.begin() + static_cast<ptrdiff_t>(y) * w);
  return SurfaceRuns(std::move(pixels), w, h, surface.format->Amask);
}

SurfaceRuns SurfaceRuns::Converted(const SDL_Surface& surface, uint32_t format) {
  const int w = std::max(surface.w, 0), h = std::max(surface.h, 0);
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  uint32_t alphaMask = 0;
  if (SDL_PixelFormat* target = SDL_AllocFormat(format)) {
    alphaMask = target->Amask;
    SDL_FreeFormat(target);
  }
  if (SDL_ConvertPixels(w, h, surface.format->format, surface.pixels, surface.pitch, format, pixels.data(), w * 4) != 0)
    return SurfaceRuns({}, 0, 0, alphaMask);
  return SurfaceRuns(std::move(pixels), w, h, alphaMask);
}

SurfaceRuns SurfaceRuns::Scaled(const SurfaceRuns& from, const SDL_Rect& source, int w, int h) {
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  std::vector<int> columns(static_cast<size_t>(w));
  // Columns are the same for every row, so they are worked out once. With 4 source pixels from 0
  // and w = 2, they are 1 and 3.
  for (int x = 0; x < w; ++x) columns[static_cast<size_t>(x)] = NearestSample(source.x, source.w, x, w);
  for (int y = 0; y < h; ++y) {
    const uint32_t* src = from.row(NearestSample(source.y, source.h, y, h));
    uint32_t* out = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w);
    for (int x = 0; x < w; ++x) out[x] = src[columns[static_cast<size_t>(x)]];
  }
  return SurfaceRuns(std::move(pixels), w, h, from.alphaMask_);
}

}  // namespace engine
