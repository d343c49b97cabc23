#pragma once
#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

class World;

// Drives World::Step from real time. Logical frames are a fixed 1/60 s: each advance runs one frame
// for every 1/60 s of real time that has passed, so play is the same on every machine. After a stall
// (a slow load, a debugger) at most kMaxCatchUpFrames run at once and the rest of the backlog is
// dropped: the game slows down for a moment rather than racing through seconds of play unseen.
// Back to back (headless runs, tests, tools), every advance runs exactly one frame, as fast as the
// CPU allows.
class FrameLoop {
 public:
  enum class Mode { RealTime, BackToBack };
  using Clock = std::function<std::chrono::nanoseconds()>;          // monotonic real time
  using Sleep = std::function<void(std::chrono::nanoseconds)>;
  static constexpr int kMaxCatchUpFrames = 4;

  explicit FrameLoop(World& world, Mode mode = Mode::RealTime, Clock realClock = {}, Sleep sleep = {});

  // Runs the frames that are due now and returns how many ran. `stopAfterFrame`, asked after each
  // frame, ends the advance early.
  int Advance(const std::function<bool()>& stopAfterFrame = {});
  // Advances (sleeping between frames in real time) until `stopAfterFrame` holds.
  void Run(const std::function<bool()>& stopAfterFrame);

  // Real time left until the next frame is due: zero when one is due, and always zero back to back.
  std::chrono::nanoseconds TimeUntilNextFrame() const;

  Mode mode() const { return mode_; }
  int64_t framesRun() const { return framesRun_; }
  int64_t framesDropped() const { return framesDropped_; }

 private:
  // Real time owed is counted in units of 1/60 ns, in which one frame is exactly 10^9 units, so the
  // pacing never drifts from rounding.
  static constexpr int64_t kUnitsPerFrame = 1'000'000'000;

  void TakeElapsedTime();

  World& world_;
  Mode mode_;
  Clock clock_;
  Sleep sleep_;
  std::chrono::nanoseconds last_;
  int64_t owed_ = 0;
  int64_t framesRun_ = 0;
  int64_t framesDropped_ = 0;
};

}  // namespace engine
