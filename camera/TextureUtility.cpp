/*
 * Resizes and turns pictures pixel by pixel into a new image, leaving the source as it was.
 * ResizeTexture maps each result pixel to a fractional source position and lets one of three
 * samplers read it. The samplers clamp their coordinates to the picture, so they need a source of
 * at least one pixel, which ResizeTexture checks first.
 */
#include "camera/TextureUtility.h"

#include <algorithm>
#include <cmath>

namespace Utility {

namespace {
engine::Rgba8 Lerp(engine::Rgba8 a, engine::Rgba8 b, float t) {
  // The floats let the difference be negative, and lround takes the nearest value: from 10 to 13
  // at 0.5 is 11.5, stored as 12.
  auto channel = [t](uint8_t from, uint8_t to) {
    return static_cast<uint8_t>(
        std::lround(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t));
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

engine::Rgba8 Bilinear(const engine::PixelImage& source, float fx, float fy) {
  const int w = source.width(), h = source.height();
  // Near the far edge the upper neighbour falls outside: in a row of 4, fx = 3.5 has the ceiling
  // 4, which is clamped to 3, so the last pixel blends with itself.
  const int x0 = std::clamp(static_cast<int>(std::floor(fx)), 0, w - 1),
            x1 = std::clamp(static_cast<int>(std::ceil(fx)), 0, w - 1);
  const int y0 = std::clamp(static_cast<int>(std::floor(fy)), 0, h - 1),
            y1 = std::clamp(static_cast<int>(std::ceil(fy)), 0, h - 1);
  // At a whole coordinate the fraction is 0 and both neighbours are the same pixel, which comes
  // through unchanged.
  const float tx = fx - std::floor(fx), ty = fy - std::floor(fy);
  return Lerp(Lerp(source.GetPixel(x0, y0), source.GetPixel(x1, y0), tx),
              Lerp(source.GetPixel(x0, y1), source.GetPixel(x1, y1), tx), ty);
}

engine::Rgba8 Nearest(const engine::PixelImage& source, float fx, float fy) {
  // std::nearbyint rounds a half to the even neighbour under the default rounding mode.
  const int x = std::clamp(static_cast<int>(std::nearbyint(fx)), 0, source.width() - 1);
  const int y = std::clamp(static_cast<int>(std::nearbyint(fy)), 0, source.height() - 1);
  return source.GetPixel(x, y);
}

engine::Rgba8 Average(const engine::PixelImage& source, float fx, float fy, int rx, int ry) {
  const int w = source.width(), h = source.height();
  // The window is centred on the sample and cut at the borders, its end excluded. With rx = 2, fx
  // = 4 covers columns 3 and 4, while fx = 0 covers column 0 alone.
  const int xFrom = std::max(static_cast<int>(std::floor(fx - static_cast<float>(rx) / 2)), 0);
  const int xTo = std::min(static_cast<int>(std::ceil(fx + static_cast<float>(rx) / 2)), w);
  const int yFrom = std::max(static_cast<int>(std::floor(fy - static_cast<float>(ry) / 2)), 0);
  const int yTo = std::min(static_cast<int>(std::ceil(fy + static_cast<float>(ry) / 2)), h);
  // An enlargement leaves a window of no pixels (the ratio is 0): it takes the nearest pixel.
  if (xFrom >= xTo || yFrom >= yTo) return Nearest(source, fx, fy);
  long sum[4] = {0, 0, 0, 0};
  for (int y = yFrom; y < yTo; ++y)
    for (int x = xFrom; x < xTo; ++x) {
      const engine::Rgba8 p = source.GetPixel(x, y);
      sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
    }
  // Counts the pixels left after the cut, so border averages are not darkened; the return above
  // keeps it from being 0.
  const long n = static_cast<long>(xTo - xFrom) * (yTo - yFrom);
  return {static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n), static_cast<uint8_t>(sum[2] / n),
          static_cast<uint8_t>(sum[3] / n)};
}
}  // namespace

engine::PixelImage ResizeTexture(const engine::PixelImage& pSource, int xWidth, int xHeight,
                                 ImageFilterMode pFilterMode) {
  // Negative sizes become 0 here, and with an empty source the result is returned without a pixel
  // being set.
  engine::PixelImage result(std::max(xWidth, 0), std::max(xHeight, 0));
  const int w = pSource.width(), h = pSource.height();
  if (w <= 0 || h <= 0 || xWidth <= 0 || xHeight <= 0) return result;
  // Whole-number division, used by Average alone: 1000 to 400 gives a window of 2.
  const int rx = w / xWidth, ry = h / xHeight;
  for (int j = 0; j < xHeight; ++j)
    for (int i = 0; i < xWidth; ++i) {
      // Going from 4 to 8 pixels, i = 3 samples 1.5, halfway between source pixels 1 and 2.
      const float fx = static_cast<float>(i) / static_cast<float>(xWidth) * static_cast<float>(w);
      const float fy = static_cast<float>(j) / static_cast<float>(xHeight) * static_cast<float>(h);
      switch (pFilterMode) {
        case ImageFilterMode::Biliner:
          result.SetPixel(i, j, Bilinear(pSource, fx, fy));
          break;
        case ImageFilterMode::Nearest:
          result.SetPixel(i, j, Nearest(pSource, fx, fy));
          break;
        case ImageFilterMode::Average:
          result.SetPixel(i, j, Average(pSource, fx, fy, rx, ry));
          break;
      }
    }
  return result;
}

engine::PixelImage RotateTexture(const engine::PixelImage& texture, bool clockwise) {
  const int w = texture.width(), h = texture.height();
  engine::PixelImage result(h, w);
  const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
  const std::vector<engine::Rgba8>& source = texture.pixels();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Result pixel number (x + 1) × H − y − 1 is column H − 1 − y of row x.
      const size_t from = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
      // The placement alone is a counter-clockwise turn: the bottom-left pixel lands bottom right.
      // Reading the source from its end adds a half turn, which makes it clockwise. For a 3 × 2
      // picture, result pixel (1, 0) takes source pixel 0 or, clockwise, 5.
      result.SetPixel(h - 1 - y, x, source[clockwise ? n - 1 - from : from]);
    }
  return result;
}

}  // namespace Utility
