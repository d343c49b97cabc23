#pragma once

namespace engine {
class PointerInput;
class RenderBackend;
}  // namespace engine

// Reads the platform's events once a frame: mouse and touch become pointer input on the canvas;
// focus loss or minimising sends the game to the background, coming back resumes it; closing the
// window goes to the background and then quits.
class PlatformEvents {
 public:
  PlatformEvents(engine::RenderBackend& backend, engine::PointerInput& input) : backend_(backend), input_(input) {}
  void Pump();

 private:
  engine::RenderBackend& backend_;
  engine::PointerInput& input_;
};
