/*
 * Creates a surface in memory and a software renderer drawing into it, throwing with SDL's error
 * text if either fails.
 */
#include "engine/HeadlessBackend.h"

#include <stdexcept>
#include <string>

namespace engine {

HeadlessBackend::HeadlessBackend(int width, int height) : surface_(CreateRgbaSurface(width, height)) {
  if (!surface_) throw std::runtime_error(std::string("could not make the frame surface: ") + SDL_GetError());
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface_.get());
  if (!r) throw std::runtime_error(std::string("could not make the software renderer: ") + SDL_GetError());
  // Declared after surface_, renderer_ is destroyed before it.
  renderer_ = std::make_unique<Renderer>(r, surface_.get());
}

}  // namespace engine
