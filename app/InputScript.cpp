#include "app/InputScript.h"

#include <cstdio>
#include <sstream>

#include "engine/Application.h"
#include "engine/CanvasFit.h"
#include "engine/GameTime.h"
#include "engine/HitTest.h"
#include "engine/Log.h"
#include "engine/PointerInput.h"
#include "engine/World.h"

namespace {
struct Shape {
  const char* command;
  size_t numbers;
  bool text;
};
constexpr Shape kShapes[] = {{"wait", 1, false},    {"tap", 2, false},       {"press", 2, false},
                             {"move", 2, false},    {"release", 2, false},   {"drag", 5, false},
                             {"tapobj", 0, true},   {"background", 0, false}, {"resume", 0, false},
                             {"shot", 0, true},     {"quit", 0, false}};
}  // namespace

std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
  InputScript script;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::istringstream words(raw);
    Step step;
    step.line = lineNo;
    if (!(words >> step.command) || step.command[0] == '#') continue;
    const Shape* shape = nullptr;
    for (const Shape& s : kShapes)
      if (step.command == s.command) shape = &s;
    if (!shape) {
      error = std::to_string(lineNo) + ": unknown command \"" + step.command + "\"";
      return std::nullopt;
    }
    for (size_t i = 0; i < shape->numbers; ++i) {
      float v = 0;
      if (!(words >> v)) {
        error = std::to_string(lineNo) + ": " + step.command + " needs " + std::to_string(shape->numbers) + " numbers";
        return std::nullopt;
      }
      step.numbers.push_back(v);
    }
    // wait and drag end in a time; one the frame clock cannot count would wrap or be skipped.
    if ((step.command == "wait" || step.command == "drag") &&
        !(step.numbers.back() >= 0 && step.numbers.back() <= engine::kMaxSeconds)) {
      char reason[96];
      std::snprintf(reason, sizeof reason, "%s time %g is outside 0..%g seconds", step.command.c_str(),
                    static_cast<double>(step.numbers.back()), engine::kMaxSeconds);
      error = std::to_string(lineNo) + ": " + reason;
      return std::nullopt;
    }
    if (shape->text) {
      std::getline(words >> std::ws, step.text);
      if (step.text.empty()) {
        error = std::to_string(lineNo) + ": " + step.command + " needs a name";
        return std::nullopt;
      }
    }
    std::string extra;
    if (words >> extra) {
      error = std::to_string(lineNo) + ": unexpected \"" + extra + "\"";
      return std::nullopt;
    }
    script.steps_.push_back(std::move(step));
  }
  return script;
}

void InputScript::RunFrame(engine::World& world, engine::PointerInput& input) {
  const int64_t now = world.frame();
  if (dragging_) {
    float t = dragFrames_ > 0 ? static_cast<float>(now - dragStart_) / static_cast<float>(dragFrames_) : 1.0f;
    if (t >= 1) {
      input.PointerUp(0, dragTo);
      dragging_ = false;
    } else {
      input.PointerMove(0, dragFrom + (dragTo - dragFrom) * t);
      return;
    }
  }
  while (next_ < steps_.size() && now >= resumeFrame_) {
    const Step& s = steps_[next_++];
    auto at = [&](size_t i) { return engine::TopLeftToCanvas({s.numbers[i], s.numbers[i + 1]}); };
    if (s.command == "wait") {
      resumeFrame_ = now + engine::SecondsToFrames(s.numbers[0]);
    } else if (s.command == "tap") {
      input.PointerDown(0, at(0));
      input.PointerUp(0, at(0));
    } else if (s.command == "press") {
      input.PointerDown(0, at(0));
    } else if (s.command == "move") {
      input.PointerMove(0, at(0));
    } else if (s.command == "release") {
      input.PointerUp(0, at(0));
    } else if (s.command == "drag") {
      dragFrom = at(0);
      dragTo = at(2);
      dragStart_ = now;
      dragFrames_ = engine::SecondsToFrames(s.numbers[4]);
      dragging_ = true;
      input.PointerDown(0, dragFrom);
      return;  // the drag moves on over the next frames
    } else if (s.command == "tapobj") {
      engine::GameObject* target = world.Find(s.text);
      if (!target) {
        engine::Log::Warning("script line " + std::to_string(s.line) + ": no object " + s.text);
        continue;
      }
      engine::Vec2 c[4];
      engine::WorldCorners(*target, c);
      engine::Vec2 centre = (c[0] + c[2]) * 0.5f;
      input.PointerDown(0, centre);
      input.PointerUp(0, centre);
    } else if (s.command == "background") {
      engine::Application::SetPaused(true);
    } else if (s.command == "resume") {
      engine::Application::SetPaused(false);
    } else if (s.command == "shot") {
      if (onShot) onShot(s.text);
    } else if (s.command == "quit") {
      engine::Application::RequestQuit();
    }
  }
}
