/*
 * Opens the window and the renderer that draws into it, or throws with SDL's reason. Sizes are
 * asked of SDL on each call rather than stored, so they follow a resize. Output pixels and window
 * points may differ, and their ratio converts between them.
 */
#include "engine/WindowBackend.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

WindowBackend::WindowBackend(const char* title) {
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
  // These values stand in when SDL cannot report the bounds, giving a height of 900.
  SDL_Rect usable{0, 0, 800, 1000};
  SDL_GetDisplayUsableBounds(0, &usable);
  int height = std::max(320, static_cast<int>(usable.h * 0.9));
  int width = static_cast<int>(height * kCanvasWidth / kCanvasHeight);
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw std::runtime_error(std::string("could not open a window: ") + SDL_GetError());
  SDL_Renderer* r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!r) r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    // The destructor does not run when the constructor throws, so the window is released here.
    SDL_DestroyWindow(window_);
    throw std::runtime_error(std::string("could not make a renderer: ") + SDL_GetError());
  }
  renderer_ = std::make_unique<Renderer>(r);
}

WindowBackend::~WindowBackend() {
  // The renderer belongs to the window and must go first; left to member destruction, it would
  // outlive it.
  renderer_.reset();
  if (window_) SDL_DestroyWindow(window_);
}

int WindowBackend::outputWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_->sdl(), &w, &h);
  return w;
}

int WindowBackend::outputHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_->sdl(), &w, &h);
  return h;
}

float WindowBackend::pixelsPerPoint() const {
  int points = 0, ph = 0;
  SDL_GetWindowSize(window_, &points, &ph);
  // A window 800 points wide with 1600 output pixels gives 2; a zero width gives 1 instead of a
  // division by zero.
  return points > 0 ? static_cast<float>(outputWidth()) / points : 1.0f;
}

}  // namespace engine
