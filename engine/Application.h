#pragma once
#include <functional>

#include "engine/Event.h"

namespace engine {

// The application's life on its platform: going to the background (paused), coming back (resumed)
// and quitting. The platform layer (window focus, minimising, closing; a script's "background")
// reports them here; the application-wide objects listen.
class Application {
 public:
  static Event<bool>& onPause() {  // true: to the background; false: back in front
    static Event<bool> event;
    return event;
  }
  static Event<>& onQuit() {
    static Event<> event;
    return event;
  }
  // The player's back press (a phone's back button, Escape on a desktop, a script's "back").
  static Event<>& onBack() {
    static Event<> event;
    return event;
  }
  static void Back() { onBack().Invoke(); }

  static bool isPaused() { return paused_; }
  // Reports a change; repeating the state it is in reports nothing.
  static void SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    onPause().Invoke(paused);
  }
  static void Quit() {
    quitRequested_ = true;
    onQuit().Invoke();
  }
  // Asks the frame loop to stop after this frame (a script's "quit", the window's close).
  static void RequestQuit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }
  // Starts afresh (tests run many "applications" in one process).
  static void Reset() {
    paused_ = false;
    quitRequested_ = false;
  }

 private:
  static inline bool paused_ = false;
  static inline bool quitRequested_ = false;
};

}  // namespace engine
