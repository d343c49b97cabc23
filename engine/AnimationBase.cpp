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

}  // namespace engine
