// The limiter on the mixed sound: quiet sound passes untouched, a pile-up never passes the ceiling,
// and the gain comes back after it.
#include "engine/PeakLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using engine::PeakLimiter;

namespace {

constexpr int kRate = 1000;  // a small rate keeps the release easy to count in frames

std::vector<float> Stereo(std::initializer_list<float> left, float rightScale = 1.0f) {
  std::vector<float> out;
  for (float v : left) {
    out.push_back(v);
    out.push_back(v * rightScale);
  }
  return out;
}

}  // namespace

TEST(PeakLimiter, SoundUnderTheCeilingPassesUntouched) {
  PeakLimiter limiter(kRate, 2);
  std::vector<float> sound = Stereo({0.1f, -0.5f, 0.94f, -0.94f, 0.0f});
  const std::vector<float> before = sound;
  limiter.Process(sound.data(), sound.size());
  EXPECT_EQ(sound, before);
}

TEST(PeakLimiter, APileUpNeverPassesTheCeilingAndBothChannelsShareTheGain) {
  PeakLimiter limiter(kRate, 2);
  std::vector<float> sound = Stereo({0.5f, 1.9f, -2.4f, 1.2f, 0.99f, 3.0f}, 0.5f);
  const std::vector<float> before = sound;
  limiter.Process(sound.data(), sound.size());
  for (size_t i = 0; i < sound.size(); i += 2) {
    EXPECT_LE(std::fabs(sound[i]), limiter.ceiling() + 1e-6f) << "frame " << i / 2;
    if (before[i] != 0) {
      EXPECT_FLOAT_EQ(sound[i + 1] / sound[i], 0.5f) << "the stereo image stays";
    }
  }
  EXPECT_FLOAT_EQ(sound[0], 0.5f) << "what came before the pile-up is untouched";
}

TEST(PeakLimiter, TheGainRecoversAfterThePileUp) {
  PeakLimiter limiter(kRate, 1, 0.95f, 0.1f);  // 100 frames to come most of the way back
  std::vector<float> sound(1 + 1000, 0.5f);
  sound[0] = 1.9f;  // halves the gain at once
  limiter.Process(sound.data(), sound.size());
  EXPECT_NEAR(sound[1], 0.25f, 0.01f) << "just after, still held down";
  EXPECT_GT(sound[100], 0.25f + 0.6f * 0.25f) << "after the release time, most of the way back";
  EXPECT_NEAR(sound.back(), 0.5f, 0.001f) << "long after, untouched again";
}
