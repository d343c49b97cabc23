/*
 * Wraps SDL surface creation, PNG export and single-pixel reading.
 */
#include "engine/Surface.h"

#include <SDL2/SDL_image.h>

#include "engine/Log.h"

namespace engine {

SurfacePtr CreateRgbaSurface(int width, int height) {
  // SDL returns null when creation fails, so the pointer can come back empty.
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
}

bool SaveSurfacePng(SDL_Surface& surface, const std::string& path) {
  if (IMG_SavePNG(&surface, path.c_str()) != 0) {
    Log::Error("could not write the picture " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

SDL_Color ReadSurfacePixel(SDL_Surface& surface, int x, int y) {
  SDL_Color out{0, 0, 0, 0};
  // A position outside the surface reads as transparent black.
  if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return out;
  SDL_LockSurface(&surface);
  // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond its width times the
  // pixel size.
  const auto* row = static_cast<const uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
  uint32_t value = 0;
  const int bpp = surface.format->BytesPerPixel;
  SDL_memcpy(&value, row + static_cast<ptrdiff_t>(x) * bpp, static_cast<size_t>(bpp));
  SDL_GetRGBA(value, surface.format, &out.r, &out.g, &out.b, &out.a);
  SDL_UnlockSurface(&surface);
  return out;
}

}  // namespace engine
