#include "app/PlatformEvents.h"

#include <SDL2/SDL.h>

#include "engine/Application.h"
#include "engine/PointerInput.h"
#include "engine/RenderBackend.h"
#include "engine/WindowBackend.h"

void PlatformEvents::Pump() {
  if (!backend_.isWindow()) return;
  auto& window = static_cast<engine::WindowBackend&>(backend_);
  engine::CanvasFit fit = backend_.fit();
  float ppp = window.pixelsPerPoint();
  auto mouse = [&](int x, int y) { return fit.OutputToCanvas({x * ppp, y * ppp}); };
  auto touch = [&](float x, float y) {
    return fit.OutputToCanvas({x * backend_.outputWidth(), y * backend_.outputHeight()});
  };
  constexpr int kMouse = 0;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        engine::Application::RequestQuit();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          input_.PointerDown(kMouse, mouse(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) input_.PointerMove(kMouse, mouse(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          input_.PointerUp(kMouse, mouse(e.button.x, e.button.y));
        break;
      case SDL_FINGERDOWN:
        input_.PointerDown(static_cast<int>(e.tfinger.fingerId) + 1, touch(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERMOTION:
        input_.PointerMove(static_cast<int>(e.tfinger.fingerId) + 1, touch(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERUP:
        input_.PointerUp(static_cast<int>(e.tfinger.fingerId) + 1, touch(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          input_.CancelAll();
          engine::Application::SetPaused(true);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED) {
          engine::Application::SetPaused(false);
        }
        break;
      default:
        break;
    }
  }
}
