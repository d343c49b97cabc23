#pragma once
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The pixel arithmetic of the software frame: tints and source-over blending of 32-bit pixels, a row
// at a time. Where SSE2 is there (every x86-64), four pixels go at once, with the very same results.
namespace engine::blend {

// Multiplies each byte of a pixel by a tint byte (≈ × tint / 255), in the frame's byte order, alpha
// included.
class Tint {
 public:
  Tint(const SDL_PixelFormat& format, SDL_Color c) {
    const uint32_t pixel = SDL_MapRGBA(&format, c.r, c.g, c.b, c.a);
    active_ = pixel != 0xFFFFFFFFu;
    for (int k = 0; k < 4; ++k) factor_[k] = ((pixel >> (8 * k)) & 0xFF) * 257 + 1;
  }
  bool active() const { return active_; }
  uint32_t operator()(uint32_t s) const {
    uint32_t t = 0;
    for (int k = 0; k < 4; ++k) t |= ((((s >> (8 * k)) & 0xFF) * factor_[k]) >> 16) << (8 * k);
    return t;
  }
#if defined(__SSE2__)
  // Two pixels' channels in 16-bit lanes, tinted: the high half of channel × factor, where a byte of
  // 255 (factor 65536, too wide for a lane) keeps the channel as it is.
  __m128i Apply(__m128i channels) const {
    const __m128i lowFactor = _mm_setr_epi16(Lane(0), Lane(1), Lane(2), Lane(3), Lane(0), Lane(1), Lane(2), Lane(3));
    const __m128i keepWhole = _mm_setr_epi16(Whole(0), Whole(1), Whole(2), Whole(3), Whole(0), Whole(1), Whole(2), Whole(3));
    return _mm_add_epi16(_mm_mulhi_epu16(channels, lowFactor), _mm_and_si128(channels, keepWhole));
  }
#endif

 private:
  short Lane(int k) const { return static_cast<short>(factor_[k] & 0xFFFF); }
  short Whole(int k) const { return static_cast<short>(factor_[k] == 65536 ? -1 : 0); }

  bool active_ = false;
  uint32_t factor_[4] = {};
};

// Source over destination for one 32-bit pixel, two 8-bit channels per multiply: bytes 0 and 2 in
// one lane pair, bytes 1 and 3 in the other. `srcRb` and `srcAg` are the source's lanes already
// multiplied by its weight (its alpha scaled to 0..256, so that opaque means "replace"), with the
// source's alpha byte counted as 255: the result's alpha is then srcA + dstA × (1 − srcA), as SDL's.
// Each channel's sum stays under 256 × 255, so no lane spills into the next.
inline uint32_t Over(uint32_t d, uint32_t srcRb, uint32_t srcAg, uint32_t keep) {
  const uint32_t rb = ((srcRb + (d & 0x00FF00FFu) * keep) >> 8) & 0x00FF00FFu;
  const uint32_t ag = (srcAg + ((d >> 8) & 0x00FF00FFu) * keep) & 0xFF00FF00u;
  return rb | ag;
}

inline uint32_t OverPixel(uint32_t d, uint32_t s, uint32_t alphaMask, int alphaShift) {
  const uint32_t a = (s & alphaMask) >> alphaShift;
  const uint32_t weight = a + (a >> 7), opaque = s | alphaMask;
  return Over(d, (opaque & 0x00FF00FFu) * weight, ((opaque >> 8) & 0x00FF00FFu) * weight, 256 - weight);
}

#if defined(__SSE2__)
// Four pixels' worth of Over, for formats with alpha in the top byte: the same sums in 16-bit lanes.
inline __m128i Over4(__m128i d, __m128i s, const Tint& tint) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaLane = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
  const __m128i full = _mm_set1_epi16(256);
  auto half = [&](__m128i sHalf, __m128i dHalf) {
    if (tint.active()) sHalf = tint.Apply(sHalf);
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sHalf, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i weight = _mm_add_epi16(a, _mm_srli_epi16(a, 7));
    const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(_mm_or_si128(sHalf, alphaLane), weight),
                                      _mm_mullo_epi16(dHalf, _mm_sub_epi16(full, weight)));
    return _mm_srli_epi16(sum, 8);
  };
  return _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                          half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
}
#endif

// A row of source pixels, tinted, over the frame: clear ones leave it, opaque ones replace it.
inline void BlendRow(const uint32_t* src, uint32_t* dst, int n, const Tint& tint, uint32_t alphaMask, int alphaShift) {
  int x = 0;
#if defined(__SSE2__)
  if (alphaMask == 0xFF000000u) {
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; x + 4 <= n; x += 4) {
      const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
      const __m128i alpha = _mm_and_si128(s, alphaBits);
      // Four clear pixels show nothing, tinted or not; four opaque untinted ones replace the frame's.
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xFFFF) continue;
      __m128i* out = reinterpret_cast<__m128i*>(dst + x);
      if (!tint.active() && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaBits)) == 0xFFFF)
        _mm_storeu_si128(out, s);
      else
        _mm_storeu_si128(out, Over4(_mm_loadu_si128(out), s, tint));
    }
  }
#endif
  for (; x < n; ++x) {
    if ((src[x] & alphaMask) == 0 && alphaMask != 0) continue;
    dst[x] = OverPixel(dst[x], tint.active() ? tint(src[x]) : src[x], alphaMask, alphaShift);
  }
}

// One colour over a row of the frame; `colour` has its alpha byte at 255.
inline void FillRow(uint32_t* dst, int n, uint32_t colour, uint8_t alpha) {
  if (alpha == 255) {
    std::fill_n(dst, n, colour);
    return;
  }
  const uint32_t weight = alpha + (alpha >> 7), keep = 256 - weight;
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i source = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
  const __m128i weighted = _mm_mullo_epi16(source, _mm_set1_epi16(static_cast<short>(weight)));
  const __m128i keepLanes = _mm_set1_epi16(static_cast<short>(keep));
  auto half = [&](__m128i d) { return _mm_srli_epi16(_mm_add_epi16(weighted, _mm_mullo_epi16(d, keepLanes)), 8); };
  for (; x + 4 <= n; x += 4) {
    __m128i* out = reinterpret_cast<__m128i*>(dst + x);
    const __m128i d = _mm_loadu_si128(out);
    _mm_storeu_si128(out, _mm_packus_epi16(half(_mm_unpacklo_epi8(d, zero)), half(_mm_unpackhi_epi8(d, zero))));
  }
#endif
  const uint32_t srcRb = (colour & 0x00FF00FFu) * weight, srcAg = ((colour >> 8) & 0x00FF00FFu) * weight;
  for (; x < n; ++x) dst[x] = Over(dst[x], srcRb, srcAg, keep);
}

}  // namespace engine::blend
