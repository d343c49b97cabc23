#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class PointerInput;
class World;
}  // namespace engine

// Timed input for demos and tests, one command a line; coordinates are on the reference canvas from
// its top-left: wait S, tap X Y, press X Y, move X Y, release X Y, drag X1 Y1 X2 Y2 S, tapobj PATH,
// background, resume, shot FILE, quit. Blank lines and lines starting with # are skipped.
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

  // Runs the steps due this frame; call from the frame's input step.
  void RunFrame(engine::World& world, engine::PointerInput& input);
  bool finished() const { return next_ >= steps_.size() && !dragging_; }

 private:
  std::vector<Step> steps_;
  size_t next_ = 0;
  int64_t resumeFrame_ = 0;
  bool dragging_ = false;
  engine::Vec2 dragFrom{}, dragTo{};
  int64_t dragStart_ = 0, dragFrames_ = 0;
};
