/*
 * Turns a picture into PNG bytes and back through SDL surfaces held in memory. Pictures count rows
 * from the bottom and surfaces from the top, so both directions flip the rows. Decoding first
 * brings whatever layout was loaded to RGBA bytes, which FromRgbaSurface then reads; each failed
 * step gives nullopt.
 */
#include "engine/PngBytes.h"

#include <SDL2/SDL_image.h>

#include "engine/Surface.h"

namespace engine {

std::optional<std::string> EncodePng(const PixelImage& image) {
  if (image.width() <= 0 || image.height() <= 0) return std::nullopt;
  SurfacePtr surface = CreateRgbaSurface(image.width(), image.height());
  if (!surface) return std::nullopt;
  for (int y = 0; y < image.height(); ++y) {
    // In a picture 3 high, y = 0 lands on surface row 2. Rows are stepped by pitch, which may be
    // more than 4 bytes × width.
    auto* row =
        static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(image.height() - 1 - y) * surface->pitch;
    for (int x = 0; x < image.width(); ++x) {
      const Rgba8 p = image.GetPixel(x, y);
      reinterpret_cast<uint32_t*>(row)[x] = SDL_MapRGBA(surface->format, p.r, p.g, p.b, p.a);
    }
  }
  // Room for the worst a PNG grows: stored blocks of raw rows with their filter bytes, and headers.
  const size_t raw = static_cast<size_t>(image.width()) * 4 + 1;
  // The memory stream cannot grow, so the room must be there beforehand: 100 × 100 gives 401 × 100
  // × 102 / 100 + 65536 = 106438 bytes.
  std::string bytes(raw * static_cast<size_t>(image.height()) * 102 / 100 + 65536, '\0');
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!out) return std::nullopt;
  // The 0 leaves the stream open, so its position can still be read as the PNG's length.
  const bool written = IMG_SavePNG_RW(surface.get(), out, 0) == 0;
  const Sint64 size = SDL_RWtell(out);
  SDL_RWclose(out);
  if (!written || size <= 0) return std::nullopt;
  bytes.resize(static_cast<size_t>(size));
  return bytes;
}

std::optional<PixelImage> DecodePng(std::string_view bytes) {
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!in) return std::nullopt;
  SurfacePtr loaded(IMG_LoadPNG_RW(in));
  SDL_RWclose(in);
  if (!loaded) return std::nullopt;
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  return FromRgbaSurface(*rgba);
}

PixelImage FromRgbaSurface(const SDL_Surface& rgba) {
  PixelImage image(rgba.w, rgba.h);
  for (int row = 0; row < rgba.h; ++row) {
    const auto* line = static_cast<const uint8_t*>(rgba.pixels) + static_cast<ptrdiff_t>(row) * rgba.pitch;
    for (int x = 0; x < rgba.w; ++x)
      image.SetPixel(x, rgba.h - 1 - row, {line[4 * x], line[4 * x + 1], line[4 * x + 2], line[4 * x + 3]});
  }
  return image;
}

}  // namespace engine
