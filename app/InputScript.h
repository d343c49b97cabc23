#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/CanvasFit.h"
#include "engine/Math.h"

namespace engine {
class PointerInput;
class World;
}  // namespace engine

// Timed input for demos and tests, one command a line; coordinates are on the reference canvas from
// its top-left: wait S, tap X Y, press X Y, move X Y, release X Y, drag X1 Y1 X2 Y2 S, tapobj PATH,
// background, resume, back (the back button), shot FILE, quit. Blank lines and lines starting with # are skipped.
//
// Testers drive the screens by what a player reads on them:
//   taptext TEXT [S]  taps the front-most control that takes a tap and whose label reads TEXT,
//                     waiting up to S seconds of game time (default 5) for one to be there;
//   expect TEXT [S]   waits up to S seconds (default 5) until a shown label reads TEXT;
//   type TEXT         enters TEXT, as typed and committed, into the focused text field;
//   dump FILE         writes one JSON line per object on screen (path, text, picture, rectangle in
//                     screen pixels from the top-left, interactable).
// Labels read without their rich-text tags. A TEXT that ends in a number is written in double quotes
// ("남은 이동 5" 2), so the number is not taken for the seconds. A taptext, expect or type that
// cannot be done ends the game with a message and failed() set.
class InputScript {
 public:
  struct Step {
    std::string command;
    std::vector<float> numbers;
    std::string text;
    int line = 0;
  };

  // None, with `error` saying "LINE: reason", when a line is not a command.
  static std::optional<InputScript> Parse(const std::string& text, std::string& error);

  std::function<void(const std::string& file)> onShot;
  // Where the canvas sits in the screen, for dump's pixel rectangles.
  std::function<engine::CanvasFit()> screenFit = [] {
    return engine::CanvasFit::For(static_cast<int>(engine::kCanvasWidth), static_cast<int>(engine::kCanvasHeight));
  };

  // Runs the steps due this frame; call from the frame's input step.
  void RunFrame(engine::World& world, engine::PointerInput& input);
  bool finished() const { return failed_ || (next_ >= steps_.size() && !dragging_); }
  // A step could not be done; the game has been asked to quit.
  bool failed() const { return failed_; }

  static constexpr float kDefaultWaitSeconds = 5;

 private:
  // Runs one step; false when it has to be tried again next frame.
  bool Run(const Step& step, engine::World& world, engine::PointerInput& input, int64_t now);
  // Looks for the step's text until its time is up; false while it waits.
  bool Await(const Step& step, int64_t now, bool found, const std::vector<std::string>& shown);
  void Fail(const Step& step, const std::string& why);

  std::vector<Step> steps_;
  size_t next_ = 0;
  int64_t resumeFrame_ = 0;
  int64_t deadline_ = -1;  // the frame the waiting step gives up on; -1 while none waits
  bool failed_ = false;
  bool dragging_ = false;
  engine::Vec2 dragFrom{}, dragTo{};
  int64_t dragStart_ = 0, dragFrames_ = 0;
};
