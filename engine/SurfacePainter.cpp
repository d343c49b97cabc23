#include "engine/SurfacePainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/SurfaceBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

using blend::BlendRow;
using blend::FillRow;
using blend::Tint;

// The rows of `bounds` a parallelogram covers. For each, `span(y, first, x0, x1, s, t, dsdx, dtdx)`
// gets the pixels whose centres lie inside and within bounds, [x0, x1); the row's first such pixel
// whatever the bounds, `first` (<= x0), and where its centre falls in the parallelogram (s along its
// top edge, t down its left edge, both 0..1); and how far one step right moves it. Everything is
// worked out from the frame's left edge, never from the bounds, so a pixel comes out the same
// whichever part of the frame is being drawn.
template <class Span>
void ForEachCoveredRow(const Quad& quad, const SDL_Rect& bounds, Span&& span) {
  const Vec2 o = quad.corner[0], e1 = quad.corner[1] - o, e2 = quad.corner[3] - o;
  const double det = static_cast<double>(e1.x) * e2.y - static_cast<double>(e1.y) * e2.x;
  if (std::fabs(det) < 1e-6) return;  // no area: nothing shows
  const double dsdx = e2.y / det, dtdx = -e1.y / det;
  float top = quad.corner[0].y, bottom = top;
  for (const Vec2& c : quad.corner) top = std::min(top, c.y), bottom = std::max(bottom, c.y);
  const int y0 = std::max(bounds.y, static_cast<int>(std::floor(top)));
  const int y1 = std::min(bounds.y + bounds.h, static_cast<int>(std::ceil(bottom)));
  const double dx = 0.5 - o.x;
  for (int y = y0; y < y1; ++y) {
    const double dy = y + 0.5 - o.y;
    const double s = (dx * e2.y - dy * e2.x) / det, t = (e1.x * dy - e1.y * dx) / det;
    // Pixels i from the frame's left edge with 0 <= s + dsdx·i < 1 and the same for t.
    double lo = 0, hi = bounds.x + bounds.w;
    auto keepInside = [&](double v, double dv) {
      if (dv == 0) {
        if (v < 0 || v >= 1) hi = lo;
        return;
      }
      double a = -v / dv, b = (1 - v) / dv;
      if (dv < 0) std::swap(a, b);
      lo = std::max(lo, a), hi = std::min(hi, b);
    };
    keepInside(s, dsdx);
    keepInside(t, dtdx);
    const int first = static_cast<int>(std::ceil(lo)), last = static_cast<int>(std::ceil(hi));
    const int x0 = std::max(first, bounds.x);
    if (x0 < last) span(y, first, x0, last, s + dsdx * first, t + dtdx * first, dsdx, dtdx);
  }
}

// The circle of the output beyond which a turned picture's samples are all clear: the reach of its
// shown pixels (SurfaceRuns::reach) on the quad, widened by two picture pixels for the flooring and
// fixed-point stepping of the sample positions. Of a round picture's turned square, the corners.
struct ReachCircle {
  double x, y, radius;
};
// None for a part of no width or height, which stretches a line of pixels over the quad.
std::optional<ReachCircle> ReachOnQuad(const SurfaceRuns& picture, const UvRect& uv, const Quad& quad) {
  const double du = (uv.u1 - uv.u0) * picture.width(), dv = (uv.v1 - uv.v0) * picture.height();
  if (du == 0 || dv == 0) return std::nullopt;
  const Vec2 o = quad.corner[0], e1 = quad.corner[1] - o, e2 = quad.corner[3] - o;
  // Output pixels per picture pixel along each edge; the longest a step is stretched to is the
  // mapping's largest singular value.
  const double ax = e1.x / du, ay = e1.y / du, bx = e2.x / dv, by = e2.y / dv;
  const double squares = ax * ax + ay * ay + bx * bx + by * by, det = ax * by - ay * bx;
  const double stretch = std::sqrt((squares + std::sqrt(std::max(0.0, squares * squares - 4 * det * det))) / 2);
  const double alongU = (0.5 - uv.u0) / (uv.u1 - uv.u0), alongV = (0.5 - uv.v0) / (uv.v1 - uv.v0);
  return ReachCircle{o.x + e1.x * alongU + e2.x * alongV, o.y + e1.y * alongU + e2.y * alongV,
                     (picture.reach() + 2) * stretch};
}

}  // namespace

void SurfacePainter::Clear(SDL_Color c) { pendingClear_ = SDL_MapRGBA(target_.format, c.r, c.g, c.b, c.a); }

void SurfacePainter::DrawPendingClear() {
  if (!pendingClear_) return;
  for (int y = 0; y < target_.h; ++y) std::fill_n(Row(y), target_.w, *pendingClear_);
  pendingClear_.reset();
}

void SurfacePainter::FillRect(const SDL_Rect& area, SDL_Color c, const SDL_Rect& bounds) {
  SDL_Rect inside;
  if (!SDL_IntersectRect(&area, &bounds, &inside)) return;
  // A screen's opaque backdrop hides the clear under it: the frame is filled once, not twice.
  if (c.a == 255 && inside.x == 0 && inside.y == 0 && inside.w == target_.w && inside.h == target_.h)
    pendingClear_.reset();
  DrawPendingClear();
  const uint32_t colour = SDL_MapRGBA(target_.format, c.r, c.g, c.b, 255);
  for (int y = inside.y; y < inside.y + inside.h; ++y) FillRow(Row(y) + inside.x, inside.w, colour, c.a);
}

bool SurfacePainter::FillQuad(const Quad& quad, SDL_Color c, const SDL_Rect& bounds) {
  if (!quad.IsParallelogram()) return false;
  DrawPendingClear();
  const uint32_t colour = SDL_MapRGBA(target_.format, c.r, c.g, c.b, 255);
  ForEachCoveredRow(quad, bounds, [&](int y, int, int x0, int x1, double, double, double, double) {
    FillRow(Row(y) + x0, x1 - x0, colour, c.a);
  });
  return true;
}

void SurfacePainter::Draw(const SurfaceRuns& picture, const SDL_Rect& source, int x, int y, SDL_Color tint,
                          const SDL_Rect& bounds) {
  const SDL_Rect whole{x, y, source.w, source.h};
  SDL_Rect area;
  if (!SDL_IntersectRect(&whole, &bounds, &area)) return;
  DrawPendingClear();
  const Tint t(*target_.format, tint);
  const uint32_t alphaMask = target_.format->Amask;
  const int alphaShift = target_.format->Ashift;
  // The visible columns of the source row, and how far the frame's columns lie from them.
  const int from = source.x + area.x - x, to = from + area.w, shift = x - source.x;
  for (int row = area.y; row < area.y + area.h; ++row) {
    const int sy = source.y + row - y;
    const uint32_t* src = picture.row(sy);
    uint32_t* dst = Row(row) + shift;
    for (const SurfaceRuns::Run& run : picture.runs(sy)) {
      const int start = std::max(run.start, from), end = std::min(run.start + run.length, to);
      if (start >= end) continue;
      if (run.opaque && !t.active())
        std::memcpy(dst + start, src + start, static_cast<size_t>(end - start) * sizeof(uint32_t));
      else
        BlendRow(src + start, dst + start, end - start, t, alphaMask, alphaShift);
    }
  }
}

void SurfacePainter::DrawScaled(const SurfaceRuns& picture, const SDL_Rect& source, const SDL_Rect& whole,
                                SDL_Color tint, const SDL_Rect& bounds) {
  SDL_Rect area;
  if (whole.w <= 0 || whole.h <= 0 || !SDL_IntersectRect(&whole, &bounds, &area)) return;
  DrawPendingClear();
  const Tint t(*target_.format, tint);
  columns_.resize(static_cast<size_t>(area.w));
  sampled_.resize(static_cast<size_t>(area.w));
  for (int x = 0; x < area.w; ++x)
    columns_[static_cast<size_t>(x)] = SurfaceRuns::NearestSample(source.x, source.w, area.x + x - whole.x, whole.w);
  const uint32_t alphaMask = target_.format->Amask;
  const int alphaShift = target_.format->Ashift;
  // Enlarged, consecutive rows sample one source row: it is sampled once. A row of one colour (the
  // middle of a stretched panel) is that colour blended over the frame, the same sums as pixel by
  // pixel without reading a sampled row.
  int sampledRow = -1;
  std::optional<uint32_t> uniform;
  for (int y = area.y; y < area.y + area.h; ++y) {
    const int sy = SurfaceRuns::NearestSample(source.y, source.h, y - whole.y, whole.h);
    if (sy != sampledRow) {
      const uint32_t* src = picture.row(sy);
      for (int x = 0; x < area.w; ++x) sampled_[static_cast<size_t>(x)] = src[columns_[static_cast<size_t>(x)]];
      sampledRow = sy;
      uniform = std::all_of(sampled_.begin(), sampled_.end(), [&](uint32_t p) { return p == sampled_[0]; }) && alphaMask
                    ? std::optional<uint32_t>(t.active() ? t(sampled_[0]) : sampled_[0])
                    : std::nullopt;
    }
    if (!uniform)
      BlendRow(sampled_.data(), Row(y) + area.x, area.w, t, alphaMask, alphaShift);
    else if (*uniform & alphaMask)
      FillRow(Row(y) + area.x, area.w, *uniform | alphaMask, static_cast<uint8_t>((*uniform & alphaMask) >> alphaShift));
  }
}

bool SurfacePainter::DrawTurned(const SurfaceRuns& picture, const UvRect& uv, const Quad& quad, SDL_Color tint,
                                const SDL_Rect& bounds) {
  if (!quad.IsParallelogram()) return false;
  if (picture.width() <= 0 || picture.height() <= 0) return true;
  DrawPendingClear();
  const Tint t(*target_.format, tint);
  const double w = picture.width(), h = picture.height();
  const double u0 = uv.u0 * w, du = (uv.u1 - uv.u0) * w, v0 = uv.v0 * h, dv = (uv.v1 - uv.v0) * h;
  const int maxX = picture.width() - 1, maxY = picture.height() - 1;
  const std::optional<ReachCircle> reach = ReachOnQuad(picture, uv, quad);
  ForEachCoveredRow(quad, bounds, [&](int y, int first, int x0, int x1, double s, double tv, double dsdx, double dtdx) {
    // Only the row's pixels whose centres lie within the reach are sampled.
    if (reach) {
      const double dy = y + 0.5 - reach->y, rest = reach->radius * reach->radius - dy * dy;
      if (rest <= 0) return;
      const double half = std::sqrt(rest);
      x0 = std::max(x0, static_cast<int>(std::ceil(reach->x - half - 0.5)));
      x1 = std::min(x1, static_cast<int>(std::floor(reach->x + half - 0.5)) + 1);
    }
    const int n = x1 - x0;
    if (n <= 0) return;
    sampled_.resize(static_cast<size_t>(n));
    // Source positions in 16.16 fixed point: a shift floors them, and stepping costs one add. They
    // start from the row's first pixel, so a row cut by the bounds samples as the whole row does.
    constexpr double kOne = 65536;
    const int32_t dudx = static_cast<int32_t>(std::lround(du * dsdx * kOne));
    const int32_t dvdx = static_cast<int32_t>(std::lround(dv * dtdx * kOne));
    int32_t u = static_cast<int32_t>(std::lround((u0 + du * s) * kOne)) + (x0 - first) * dudx;
    int32_t v = static_cast<int32_t>(std::lround((v0 + dv * tv) * kOne)) + (x0 - first) * dvdx;
    uint32_t* out = sampled_.data();
    int i = 0;
#if defined(__SSE2__)
    // Four positions at once: floored, held inside the picture in 16-bit lanes, then turned into
    // indices as u + v × width by one multiply-add.
    if (picture.width() < 32768 && picture.height() < 32768) {
      const uint32_t* pixels = picture.row(0);
      const __m128i step = _mm_set1_epi32(4 * dudx), stepV = _mm_set1_epi32(4 * dvdx);
      __m128i us = _mm_setr_epi32(u, u + dudx, u + 2 * dudx, u + 3 * dudx);
      __m128i vs = _mm_setr_epi32(v, v + dvdx, v + 2 * dvdx, v + 3 * dvdx);
      const __m128i limits = _mm_setr_epi16(static_cast<short>(maxX), static_cast<short>(maxX), static_cast<short>(maxX),
                                            static_cast<short>(maxX), static_cast<short>(maxY), static_cast<short>(maxY),
                                            static_cast<short>(maxY), static_cast<short>(maxY));
      const __m128i rowLength = _mm_set1_epi32(static_cast<int>(static_cast<uint32_t>(picture.width()) << 16 | 1u));
      const __m128i blockRowLength = _mm_set1_epi32(static_cast<int>(static_cast<uint32_t>(picture.blocksAcross()) << 16 | 1u));
      const uint8_t* clear = picture.clearBlocks();
      alignas(16) int32_t index[4], block[4];
      for (; i + 4 <= n; i += 4) {
        __m128i both = _mm_packs_epi32(_mm_srai_epi32(us, 16), _mm_srai_epi32(vs, 16));
        both = _mm_min_epi16(_mm_max_epi16(both, _mm_setzero_si128()), limits);
        const __m128i pairs = _mm_unpacklo_epi16(both, _mm_srli_si128(both, 8));
        const __m128i blocks = _mm_srli_epi16(pairs, SurfaceRuns::kBlockShift);
        _mm_store_si128(reinterpret_cast<__m128i*>(block), _mm_madd_epi16(blocks, blockRowLength));
        // Four pixels from clear squares show nothing: the frame keeps its own there.
        if (clear[block[0]] & clear[block[1]] & clear[block[2]] & clear[block[3]]) {
          std::fill_n(out + i, 4, 0u);
        } else {
          _mm_store_si128(reinterpret_cast<__m128i*>(index), _mm_madd_epi16(pairs, rowLength));
          for (int k = 0; k < 4; ++k) out[i + k] = pixels[index[k]];
        }
        us = _mm_add_epi32(us, step);
        vs = _mm_add_epi32(vs, stepV);
      }
      u += i * dudx;
      v += i * dvdx;
    }
#endif
    for (; i < n; ++i, u += dudx, v += dvdx) out[i] = picture.row(std::clamp(v >> 16, 0, maxY))[std::clamp(u >> 16, 0, maxX)];
    BlendRow(sampled_.data(), Row(y) + x0, n, t, target_.format->Amask, target_.format->Ashift);
  });
  return true;
}

}  // namespace engine
