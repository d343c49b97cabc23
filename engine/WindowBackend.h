#pragma once
#include <SDL2/SDL.h>

#include <memory>

#include "engine/RenderBackend.h"

namespace engine {

// A portrait, resizable, high-DPI aware window on the desktop, opened at about 90 % of the usable
// desktop height with the reference canvas's shape.
class WindowBackend : public RenderBackend {
 public:
  // Throws std::runtime_error when no window can be opened (no display).
  explicit WindowBackend(const char* title);
  ~WindowBackend() override;
  Renderer& renderer() override { return *renderer_; }
  int outputWidth() const override;
  int outputHeight() const override;
  void Present() override { SDL_RenderPresent(renderer_->sdl()); }
  bool isWindow() const override { return true; }

  SDL_Window* window() const { return window_; }
  // Output pixels per window point (mouse events come in points).
  float pixelsPerPoint() const;

 private:
  SDL_Window* window_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
