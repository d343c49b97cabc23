/*
 * Measures each frame's peak across its channels and scales the frame by one running gain. That
 * gain carries over between Process calls, so successive blocks of a stream go through the same
 * object in order.
 */
#include "engine/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

PeakLimiter::PeakLimiter(int sampleRate, int channels, float ceiling, float releaseSeconds)
    : channels_(std::max(1, channels)),
      ceiling_(ceiling),
      // After releaseSeconds the gain has come back most of the way (to within 1/e of unity).
      releasePerFrame_(1.0f - std::exp(-1.0f / (std::max(1, sampleRate) * std::max(1e-3f, releaseSeconds)))) {}

void PeakLimiter::Process(float* samples, std::size_t sampleCount) {
  const std::size_t frames = sampleCount / static_cast<std::size_t>(channels_);
  for (std::size_t f = 0; f < frames; ++f) {
    float* frame = samples + f * static_cast<std::size_t>(channels_);
    float peak = 0;
    for (int c = 0; c < channels_; ++c) peak = std::max(peak, std::fabs(frame[c]));
    gain_ += (1.0f - gain_) * releasePerFrame_;
    // Tested after the recovery step, so recovering cannot lift this frame over the ceiling: a
    // peak of 1.9 under 0.95 sets the gain to 0.5.
    if (peak * gain_ > ceiling_) gain_ = ceiling_ / peak;
    if (gain_ < 1.0f)
      for (int c = 0; c < channels_; ++c) frame[c] *= gain_;
  }
}

}  // namespace engine
