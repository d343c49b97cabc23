#pragma once

namespace engine {
struct CanvasFit;
class PointerInput;
class TextInput;
class RenderBackend;
}  // namespace engine

// Reads the platform's events once a frame: mouse and touch become pointer input on the canvas;
// focus loss or minimising sends the game to the background, coming back resumes it; closing the
// window goes to the background and then quits. While a text field is focused, typed text and the
// input method's composition (Korean syllables being built) go to it.
class PlatformEvents {
 public:
  PlatformEvents(engine::RenderBackend& backend, engine::PointerInput& input);
  void Pump();

 private:
  // Starts the platform's text input while a field is focused, and stops it when none is.
  void FollowTextFocus(const engine::CanvasFit& fit);
  engine::RenderBackend& backend_;
  engine::PointerInput& input_;
  engine::TextInput* textField_ = nullptr;  // the field text input was started for
};
