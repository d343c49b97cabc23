#include "engine/AnimationBase.h"

#include "engine/GameTime.h"

namespace engine {

float ProgressAfterFrames(int64_t frames, float duration) {
  double total = static_cast<double>(duration) * kFramesPerSecond;
  // Within float noise of the last frame counts as there, as waits do (GameTime.h), so the frame
  // routine and the timing wrapper finish on the same frame.
  if (!(total > 0) || static_cast<double>(frames) >= total - 1e-4) return 1;
  return static_cast<float>(static_cast<double>(frames) / total);
}

Routine RunProgress(float duration, std::function<void(float progress)> apply) {
  for (int64_t frames = 1;; ++frames) {
    float progress = ProgressAfterFrames(frames, duration);
    apply(progress);
    co_await WaitFrame{};
    if (progress >= 1) co_return;
  }
}

}  // namespace engine
