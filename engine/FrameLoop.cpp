/*
 * Turns elapsed real time into a whole number of fixed world steps and sleeps until the next one
 * is due. Time not yet used stays in owed_ between advances, so fractions of a frame are not lost.
 * Back to back, the clock is left out of the pacing and each advance is due one step.
 */
#include "engine/FrameLoop.h"

#include <algorithm>
#include <thread>

#include "engine/GameTime.h"
#include "engine/World.h"

namespace engine {

namespace {
std::chrono::nanoseconds SteadyNow() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
}
void SleepFor(std::chrono::nanoseconds duration) { std::this_thread::sleep_for(duration); }
}  // namespace

// last_ is set by calling clock_, so the clock has to be declared before it in the class. Time is
// owed from construction on.
FrameLoop::FrameLoop(World& world, Mode mode, Clock realClock, Sleep sleep)
    : world_(world),
      mode_(mode),
      clock_(realClock ? std::move(realClock) : SteadyNow),
      sleep_(sleep ? std::move(sleep) : SleepFor),
      last_(clock_()) {}

void FrameLoop::TakeElapsedTime() {
  const std::chrono::nanoseconds now = clock_();
  const int64_t elapsed = (now - last_).count();
  last_ = now;
  if (elapsed > 0) owed_ += elapsed * kFramesPerSecond;  // a clock that steps back owes nothing
}

int FrameLoop::Advance(const std::function<bool()>& stopAfterFrame) {
  int due = 1;
  if (mode_ == Mode::RealTime) {
    TakeElapsedTime();
    // A stall of 110 ms owes 6.6 billion units, or 6 whole frames: 4 run, 2 are counted as
    // dropped, and the remaining 0.6 of a frame is kept.
    const int64_t owedFrames = owed_ / kUnitsPerFrame;
    due = static_cast<int>(std::min<int64_t>(owedFrames, kMaxCatchUpFrames));
    owed_ -= due * kUnitsPerFrame;
    if (owedFrames > kMaxCatchUpFrames) {
      framesDropped_ += owedFrames - kMaxCatchUpFrames;
      owed_ %= kUnitsPerFrame;  // keep only the part of a frame already under way
    }
  }
  int ran = 0;
  while (ran < due) {
    world_.Step();
    ++ran;
    ++framesRun_;
    if (stopAfterFrame && stopAfterFrame()) break;
  }
  return ran;
}

void FrameLoop::Run(const std::function<bool()>& stopAfterFrame) {
  bool stop = false;
  // Advance returns only a count, so the answer is also stored here to end the outer loop.
  auto stopNow = [&] { return stop = stopAfterFrame(); };
  while (!stop) {
    Advance(stopNow);
    if (!stop && mode_ == Mode::RealTime) sleep_(TimeUntilNextFrame());
  }
}

// Reads the clock without moving last_, so asking does not use up time. With nothing owed the
// answer is 16,666,667 ns, which makes 1,000,000,020 units, just over one frame.
std::chrono::nanoseconds FrameLoop::TimeUntilNextFrame() const {
  if (mode_ == Mode::BackToBack) return std::chrono::nanoseconds{0};
  const int64_t owedNow = owed_ + std::max<int64_t>(0, (clock_() - last_).count()) * kFramesPerSecond;
  if (owedNow >= kUnitsPerFrame) return std::chrono::nanoseconds{0};
  // Round up, so a sleep never wakes just before the frame is due.
  return std::chrono::nanoseconds{(kUnitsPerFrame - owedNow + kFramesPerSecond - 1) / kFramesPerSecond};
}

}  // namespace engine
