#pragma once
#include <cmath>
#include <cstdint>

namespace engine {

// Game time is a whole number of fixed logical frames, so every wait and timing rule is exact and
// the same on every machine. Seconds are always derived afresh from the frame count.
inline constexpr int kFramesPerSecond = 60;
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

constexpr double FramesToSeconds(int64_t frames) { return static_cast<double>(frames) / kFramesPerSecond; }

// The longest span a wait or an animation can last: about 1.2 billion years, far beyond any run, yet
// small enough that the current frame plus it never overflows. Longer times are held at it.
inline constexpr int64_t kMaxFrames = INT64_MAX / 4;
inline constexpr double kMaxSeconds = static_cast<double>(kMaxFrames / kFramesPerSecond);

// The number of whole frames a wait of `seconds` lasts; values within float noise of a frame boundary
// land on it (0.5 s is exactly 30 frames even when it arrives as 0.49999997f).
inline int64_t SecondsToFrames(double seconds) {
  if (!(seconds > 0)) return 0;
  if (seconds >= kMaxSeconds) return kMaxFrames;
  double frames = seconds * kFramesPerSecond;
  double nearest = std::round(frames);
  if (std::fabs(frames - nearest) < 1e-4) return static_cast<int64_t>(nearest);
  return static_cast<int64_t>(std::ceil(frames));
}

}  // namespace engine

namespace engine {
// A wait always lasts at least until the next frame.
inline int64_t SecondsToFramesForWait(double seconds) {
  int64_t frames = SecondsToFrames(seconds);
  return frames < 1 ? 1 : frames;
}
}  // namespace engine
