/*
 * Drains SDL's event queue once per Pump and passes each event on to the pointer input, the
 * focused text field or the application. Before that, Pump brings SDL's text input in line with
 * the field focused now. Mouse and touch positions come in different units, and both are turned
 * into output pixels before the canvas fit maps them. On a backend without a window Pump does
 * nothing.
 */
#include "app/PlatformEvents.h"

#include <SDL2/SDL.h>

#include "engine/Application.h"
#include "engine/PointerInput.h"
#include "engine/HitTest.h"
#include "engine/RenderBackend.h"
#include "engine/TextInput.h"
#include "engine/WindowBackend.h"

namespace {

// Keyboard keys a text field reacts to; typed characters come as text events instead.
void OnKeyDown(const SDL_KeyboardEvent& key) {
  // A focused field takes the keys first, so Escape leaves the field and goes back a screen only
  // when none is focused.
  engine::TextInput* field = engine::TextInput::Focused();
  if (!field) {
    if (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK) engine::Application::Back();
    return;
  }
  switch (key.keysym.sym) {
    case SDLK_BACKSPACE: field->Backspace(); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: field->Submit(); break;
    case SDLK_ESCAPE: field->DeactivateInputField(); break;
    case SDLK_v:
      if ((key.keysym.mod & KMOD_CTRL) && SDL_HasClipboardText()) {
        char* pasted = SDL_GetClipboardText();
        field->InsertText(pasted);
        // SDL allocates the clipboard text for the caller, who has to free it once the field has
        // taken it.
        SDL_free(pasted);
      }
      break;
    default: break;
  }
}

}  // namespace

// Keeps references to both arguments, so they must outlive this object.
PlatformEvents::PlatformEvents(engine::RenderBackend& backend, engine::PointerInput& input)
    : backend_(backend), input_(input) {
  // Desktop SDL starts with text input on; it stays off until a field is focused, so no input method
  // window opens over the game while nothing takes text.
  if (backend_.isWindow()) SDL_StopTextInput();
}

void PlatformEvents::FollowTextFocus(const engine::CanvasFit& fit) {
  engine::TextInput* field = engine::TextInput::Focused();
  // Acts only when the focus changes. Going straight from one field to another passes this test
  // too, and sets the rectangle anew.
  if (field == textField_) return;
  textField_ = field;
  if (!field) {
    SDL_StopTextInput();
    return;
  }
  // The input method places its candidate window next to the field.
  engine::Vec2 c[4];
  engine::WorldCorners(field->gameObject(), c);
  engine::Vec2 topLeft = fit.CanvasToOutput(c[3]), bottomRight = fit.CanvasToOutput(c[1]);
  // The cast holds because Pump, the caller, has already returned for a backend that is not a
  // window.
  auto& window = static_cast<engine::WindowBackend&>(backend_);
  float ppp = window.pixelsPerPoint();
  // SDL wants the rectangle in window points, not pixels: at 2 pixels per point, an edge at pixel
  // 200 becomes 100.
  SDL_Rect rect{static_cast<int>(topLeft.x / ppp), static_cast<int>(topLeft.y / ppp),
                static_cast<int>((bottomRight.x - topLeft.x) / ppp), static_cast<int>((bottomRight.y - topLeft.y) / ppp)};
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

void PlatformEvents::Pump() {
  if (!backend_.isWindow()) return;
  auto& window = static_cast<engine::WindowBackend&>(backend_);
  engine::CanvasFit fit = backend_.fit();
  float ppp = window.pixelsPerPoint();
  // Mouse positions arrive in window points, hence the scale to pixels.
  auto mouse = [&](int x, int y) { return fit.OutputToCanvas({x * ppp, y * ppp}); };
  // SDL gives touch positions as fractions of the window: 0.5 across an output 720 pixels wide is
  // pixel 360.
  auto touch = [&](float x, float y) {
    return fit.OutputToCanvas({x * backend_.outputWidth(), y * backend_.outputHeight()});
  };
  constexpr int kMouse = 0;
  FollowTextFocus(fit);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        engine::Application::RequestQuit();
        break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL can also report a touch as a mouse event. Those are skipped, or one finger would
        // press twice, as the mouse and as itself.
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
        // Adding 1 keeps fingers apart from the mouse, which is pointer 0: finger 0 becomes
        // pointer 1.
        input_.PointerDown(static_cast<int>(e.tfinger.fingerId) + 1, touch(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERMOTION:
        input_.PointerMove(static_cast<int>(e.tfinger.fingerId) + 1, touch(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERUP:
        input_.PointerUp(static_cast<int>(e.tfinger.fingerId) + 1, touch(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_TEXTINPUT:
        // The focus is looked up for each event, since an earlier one in this same loop may have
        // moved it.
        if (engine::TextInput* field = engine::TextInput::Focused()) field->InsertText(e.text.text);
        break;
      case SDL_TEXTEDITING:
        if (engine::TextInput* field = engine::TextInput::Focused()) field->SetComposition(e.edit.text);
        break;
      case SDL_KEYDOWN:
        OnKeyDown(e.key);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          // The release of a held button or finger may never arrive once the window is left, so
          // presses are dropped before the pause.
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
