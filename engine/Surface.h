#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <string>

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
// A CPU-side picture (RGBA pixels) owned like any other value.
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A blank 32-bit RGBA surface of the given size.
SurfacePtr CreateRgbaSurface(int width, int height);
// Writes the surface as a PNG file; false (with a log line) when the file cannot be written.
bool SaveSurfacePng(SDL_Surface& surface, const std::string& path);
// The colour of one pixel as 8-bit RGBA, for tests and tools that check what was drawn.
SDL_Color ReadSurfacePixel(SDL_Surface& surface, int x, int y);

}  // namespace engine
