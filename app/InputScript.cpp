/*
 * Checks a whole script before any step runs, then plays it against the world's frame counter.
 * Parse matches each line to its entry in kShapes and stores it as a Step, so Run can index a
 * step's numbers without checking how many there are. RunFrame runs steps in order within one
 * frame until something holds it: a wait still running, a drag in progress, or a taptext or expect
 * whose text is not there yet. Fail stops the script for good and asks the game to quit.
 */
#include "app/InputScript.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/Application.h"
#include "engine/CanvasFit.h"
#include "engine/GameTime.h"
#include "engine/HitTest.h"
#include "engine/Log.h"
#include "engine/PointerInput.h"
#include "engine/Quoted.h"
#include "engine/ScreenContents.h"
#include "engine/TextInput.h"
#include "engine/World.h"

using engine::Quoted;

namespace {

// What follows a command's numbers: nothing, a name (a path, a file), or a text a player reads,
// which may be in double quotes and, for the waiting commands, be followed by seconds.
enum class Tail { None, Name, Text, TimedText };

// The grammar of one command: its word, how many numbers must follow it, and what may come after
// those.
struct Shape {
  const char* command;
  size_t numbers;
  Tail tail;
};
constexpr Shape kShapes[] = {
    {"wait", 1, Tail::None},       {"tap", 2, Tail::None},         {"press", 2, Tail::None},
    {"move", 2, Tail::None},       {"release", 2, Tail::None},     {"drag", 5, Tail::None},
    {"tapobj", 0, Tail::Name},     {"background", 0, Tail::None},  {"resume", 0, Tail::None},
    {"shot", 0, Tail::Name},       {"quit", 0, Tail::None},        {"taptext", 0, Tail::TimedText},
    {"expect", 0, Tail::TimedText}, {"type", 0, Tail::Text},       {"dump", 0, Tail::Name},
    {"back", 0, Tail::None}};

// A time the frame clock can count; one beyond it would wrap or be skipped.
bool Countable(float seconds) { return seconds >= 0 && seconds <= engine::kMaxSeconds; }

// Takes the word only if all of it is a number in range: "2" and "0.5" pass, while "2s" and "-3"
// do not.
bool ReadSeconds(const std::string& word, float& seconds) {
  std::istringstream in(word);
  return (in >> seconds) && in.peek() == EOF && Countable(seconds);
}

// Splits the rest of a line into the text and, for a timed text, its seconds; false with `error`
// set when it is malformed.
bool ReadTail(std::string rest, Tail tail, InputScript::Step& step, std::string& error) {
  std::string seconds;
  // A text ends at the next double quote, as there is no escape for a quote inside it. A lone
  // quote character is too short for this branch and is taken as plain text.
  if (rest.size() >= 2 && rest.front() == '"' && (tail == Tail::Text || tail == Tail::TimedText)) {
    const size_t close = rest.find('"', 1);
    if (close == std::string::npos) {
      error = "the text has no closing quote";
      return false;
    }
    step.text = rest.substr(1, close - 1);
    std::istringstream after(rest.substr(close + 1));
    after >> seconds;
    // A second word after the closing quote is an error for both kinds of text, and a first one is
    // too unless the command takes seconds: type "a" 2 is refused with unexpected "2".
    if (std::string extra; after >> extra || (!seconds.empty() && tail != Tail::TimedText)) {
      error = "unexpected \"" + (extra.empty() ? seconds : extra) + "\"";
      return false;
    }
  } else {
    while (!rest.empty() && rest.back() == ' ') rest.pop_back();
    const size_t lastSpace = rest.rfind(' ');
    float ignored = 0;
    // Unquoted, the last word counts as seconds only if it reads as a valid time and something
    // stands before it. "OK 2" gives the text OK and 2 seconds, "5" alone stays a text, and "Score
    // -3" stays whole because -3 is no valid time.
    if (tail == Tail::TimedText && lastSpace != std::string::npos && ReadSeconds(rest.substr(lastSpace + 1), ignored)) {
      seconds = rest.substr(lastSpace + 1);
      // Drops the whole run of spaces before the seconds, not just the last one, so the text
      // compares equal to a label.
      rest.erase(rest.find_last_not_of(' ', lastSpace) + 1);
    }
    step.text = rest;
  }
  if (step.text.empty()) {
    error = step.command + (tail == Tail::Name ? " needs a name" : " needs a text");
    return false;
  }
  if (!seconds.empty()) {
    float value = 0;
    // Seconds after a quoted text have not been checked until here; unquoted ones have already
    // passed the same test.
    if (!ReadSeconds(seconds, value)) {
      error = "\"" + seconds + "\" is not a number of seconds the frame clock can count";
      return false;
    }
    // The commands with a timed text have no other numbers, so Await finds the seconds at index 0,
    // or an empty list when none were given.
    step.numbers.push_back(value);
  }
  return true;
}

}  // namespace

// Stops at the first bad line and returns nothing, so a script never runs in part because of a
// typing mistake further down.
std::optional<InputScript> InputScript::Parse(const std::string& text, std::string& error) {
  InputScript script;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    // A file with Windows line endings leaves a carriage return here, which would otherwise end up
    // in names and unquoted texts.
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
    // wait and drag end in a time.
    if ((step.command == "wait" || step.command == "drag") && !Countable(step.numbers.back())) {
      char reason[96];
      std::snprintf(reason, sizeof reason, "%s time %g is outside 0..%g seconds", step.command.c_str(),
                    static_cast<double>(step.numbers.back()), engine::kMaxSeconds);
      error = std::to_string(lineNo) + ": " + reason;
      return std::nullopt;
    }
    if (shape->tail != Tail::None) {
      std::string rest;
      // Skips the spaces before the tail but keeps those inside it. With nothing left on the line,
      // rest stays empty and ReadTail reports what is missing.
      std::getline(words >> std::ws, rest);
      std::string why;
      if (!ReadTail(rest, shape->tail, step, why)) {
        error = std::to_string(lineNo) + ": " + why;
        return std::nullopt;
      }
    } else if (std::string extra; words >> extra) {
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
    // The share of the drag that is over: started at frame 100 and 60 frames long, it is 0.5 at
    // frame 130. A drag of no frames counts as done on the frame after its press.
    float t = dragFrames_ > 0 ? static_cast<float>(now - dragStart_) / static_cast<float>(dragFrames_) : 1.0f;
    if (t >= 1) {
      // Releases exactly on the end point, then goes on to the steps below in the same frame.
      input.PointerUp(0, dragTo);
      dragging_ = false;
    } else {
      input.PointerMove(0, dragFrom + (dragTo - dragFrom) * t);
      return;
    }
  }
  // Steps with no wait between them share a frame. A wait needs no return of its own, as it moves
  // resumeFrame_ and this condition then ends the loop.
  while (!failed_ && next_ < steps_.size() && now >= resumeFrame_) {
    // next_ stays put when a step is not done, so the same step is tried again next frame.
    if (!Run(steps_[next_], world, input, now)) return;
    ++next_;
    if (dragging_) return;  // the drag moves on over the next frames
  }
}

bool InputScript::Run(const Step& s, engine::World& world, engine::PointerInput& input, int64_t now) {
  // Reads the pair at i and i + 1 and turns it from top-left script coordinates into canvas ones.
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
    // Only the press happens in this frame; RunFrame sends the moves and the release from the next
    // one on.
    input.PointerDown(0, dragFrom);
  } else if (s.command == "tapobj") {
    engine::GameObject* target = world.Find(s.text);
    if (!target) {
      // Unlike taptext, a missing object is only logged and the script carries on.
      engine::Log::Warning("script line " + std::to_string(s.line) + ": no object " + s.text);
      return true;
    }
    engine::Vec2 c[4];
    engine::WorldCorners(*target, c);
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre.
    engine::Vec2 centre = (c[0] + c[2]) * 0.5f;
    input.PointerDown(0, centre);
    input.PointerUp(0, centre);
  } else if (s.command == "taptext") {
    const engine::ScreenContents screen(world);
    engine::GameObject* control = screen.TappableControl(s.text);
    if (!Await(s, now, control != nullptr, screen.LabelTexts())) return false;
    // Await also returns true when it gives up, and then there is no control to tap.
    if (control) {
      engine::Vec2 c[4];
      engine::WorldCorners(*control, c);
      const engine::Vec2 centre = (c[0] + c[2]) * 0.5f;
      input.PointerDown(0, centre);
      input.PointerUp(0, centre);
    }
  } else if (s.command == "expect") {
    const engine::ScreenContents screen(world);
    return Await(s, now, screen.ShowsText(s.text), screen.LabelTexts());
  } else if (s.command == "type") {
    engine::TextInput* field = engine::TextInput::Focused();
    // There is no waiting here: the field must already have the focus when the step comes up.
    if (!field) {
      Fail(s, "no text field is focused to type " + Quoted(s.text) + " into");
      return true;
    }
    field->InsertText(s.text);
  } else if (s.command == "dump") {
    std::ofstream out(s.text);
    const engine::CanvasFit fit = screenFit();
    const engine::ScreenContents screen(world);
    for (const engine::ScreenContents::Entry& entry : screen.entries())
      out << engine::DescribeEntry(entry, fit) << '\n';
    if (!out) engine::Log::Warning("script line " + std::to_string(s.line) + ": cannot write " + s.text);
  } else if (s.command == "background") {
    engine::Application::SetPaused(true);
  } else if (s.command == "resume") {
    engine::Application::SetPaused(false);
  } else if (s.command == "shot") {
    if (onShot) onShot(s.text);
  } else if (s.command == "quit") {
    engine::Application::RequestQuit();
  } else if (s.command == "back") {
    engine::Application::Back();
  }
  return true;
}

// The first call that finds nothing sets the deadline, and later calls compare against it. With
// 120 frames allowed from frame 300, the step waits through frame 419 and fails at 420, unless the
// text is there by then. Both ways out reset deadline_, so that the next waiting step gets its
// full time.
bool InputScript::Await(const Step& s, int64_t now, bool found, const std::vector<std::string>& shown) {
  if (found) {
    deadline_ = -1;
    return true;
  }
  if (deadline_ < 0) {
    const float seconds = s.numbers.empty() ? kDefaultWaitSeconds : s.numbers[0];
    deadline_ = now + engine::SecondsToFrames(seconds);
  }
  if (now < deadline_) return false;
  deadline_ = -1;
  std::string labels;
  for (const std::string& text : shown) labels += "\n  " + Quoted(text);
  Fail(s, (s.command == "taptext" ? "no control to tap reads " : "no label reads ") + Quoted(s.text) +
              "; the labels on screen:" + (labels.empty() ? " none" : labels));
  // True means the step is over, not that it worked; failed_ is what keeps RunFrame from going on.
  return true;
}

void InputScript::Fail(const Step& s, const std::string& why) {
  engine::Log::Error("script line " + std::to_string(s.line) + ": " + s.command + ": " + why);
  failed_ = true;
  engine::Application::RequestQuit();
}
