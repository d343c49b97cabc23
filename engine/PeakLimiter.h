#pragma once
#include <cstddef>

namespace engine {

// Keeps the sum of everything playing under full scale. The mixer adds voices in floating point
// without clamping, so a chain of bombs over the music can reach twice full scale; clamping that
// would clip (a harsh crackle). Instead the gain drops at once to what the loudest sample of a
// frame needs and recovers smoothly, so only the moment of the pile-up is quieter. Channels of a
// frame share one gain, so the stereo image never shifts.
class PeakLimiter {
 public:
  PeakLimiter(int sampleRate, int channels, float ceiling = 0.95f, float releaseSeconds = 0.15f);

  // Interleaved samples, in place; a trailing partial frame is left as it is.
  void Process(float* samples, std::size_t sampleCount);
  float ceiling() const { return ceiling_; }

 private:
  int channels_;
  float ceiling_;
  float releasePerFrame_;  // the share of the distance back to unity gain recovered each frame
  float gain_ = 1.0f;
};

}  // namespace engine
