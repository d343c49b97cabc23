// The sound card backend on SDL's dummy audio driver (what CTest sets), which mixes like a real
// device without making a sound.
#include "engine/SdlMixerAudio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/SilentMixer.h"
#include "tests/support/TempDir.h"
#include "tests/support/WavFile.h"

using namespace engine;

namespace {

// Runs each test on a mixer opened for it alone. Skipping or a failed assertion in SetUp keeps the
// test body from running, which is why the bodies use audio without a null check.
class SdlMixerAudioTest : public testing::Test {
 protected:
  void SetUp() override {
    // The null test stands first because building a std::string from a null pointer is undefined.
    if (const char* driver = std::getenv("SDL_AUDIODRIVER"); !driver || std::string(driver) != "dummy")
      GTEST_SKIP() << "runs on SDL's dummy audio driver";
    audio = SdlMixerAudio::Open();
    ASSERT_NE(audio, nullptr);
  }
  // Writes a real WAV file into the test's folder and describes it as a clip. The sample count is
  // cut to a whole number: 0.05 s at 22050 per second is 1102.5, so 1102.
  AudioClip Clip(const std::string& name, double seconds) {
    AudioClip clip;
    clip.path = "Sounds/SFX/" + name;
    clip.file = dir / (name + ".wav");
    clip.lengthSeconds = seconds;
    testsupport::WriteBytes(clip.file, testsupport::WavBytes(22050, 1, 16, static_cast<uint32_t>(22050 * seconds)));
    return clip;
  }

  // Declared before audio, so the mixer is destroyed first, while the files it plays from still
  // exist.
  testsupport::TempDir dir;
  std::unique_ptr<SdlMixerAudio> audio;
};

}  // namespace

TEST_F(SdlMixerAudioTest, AVoicePlaysUntilStoppedOrAtItsEnd) {
  const AudioService::Voice loop = audio->Play(Clip("loop", 0.2), 1, true);
  const AudioService::Voice once = audio->Play(Clip("once", 0.05), 0.5f, false);
  ASSERT_NE(loop, 0u);
  ASSERT_NE(once, 0u);
  EXPECT_TRUE(audio->IsPlaying(loop));

  // The short one ends by itself (the dummy device plays in real time); give it a generous while.
  for (int i = 0; i < 500 && audio->IsPlaying(once); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The wait above gives up after 500 × 10 ms, 5 s, so a voice that never ends fails here rather
  // than hanging the run.
  EXPECT_FALSE(audio->IsPlaying(once));
  EXPECT_TRUE(audio->IsPlaying(loop)) << "a looping voice goes on";

  audio->Stop(loop);
  EXPECT_FALSE(audio->IsPlaying(loop));
}

TEST_F(SdlMixerAudioTest, AStaleVoiceNeverTouchesTheClipNowOnItsChannel) {
  const AudioClip music = Clip("music", 0.5);
  const AudioService::Voice first = audio->Play(music, 1, true);
  audio->Stop(first);
  const AudioService::Voice second = audio->Play(music, 1, true);  // may well reuse the channel
  // Both calls carry the stopped voice's handle. They must do nothing, even if the second voice
  // now has the same channel, so a handle has to identify one play and not a channel.
  audio->Stop(first);
  audio->SetVolume(first, 0);
  EXPECT_TRUE(audio->IsPlaying(second));
  EXPECT_FALSE(audio->IsPlaying(first));
  EXPECT_FALSE(audio->IsPlaying(0));
}

TEST_F(SdlMixerAudioTest, MoreVoicesThanChannelsStillPlay) {
  const AudioClip clip = Clip("many", 0.5);
  std::vector<AudioService::Voice> voices;
  // All of them loop, so none ends by itself to free a channel for the next.
  for (int i = 0; i < 40; ++i) voices.push_back(audio->Play(clip, 1, true));
  for (AudioService::Voice v : voices) EXPECT_TRUE(audio->IsPlaying(v));
}

TEST_F(SdlMixerAudioTest, AFileThatDoesNotDecodePlaysNothing) {
  AudioClip broken;
  broken.path = "Sounds/SFX/broken";
  broken.file = dir / "broken.wav";
  testsupport::WriteBytes(broken.file, "RIFF nonsense");
  // Play reports failure by returning 0, the handle that never names a playing voice.
  EXPECT_EQ(audio->Play(broken, 1, false), 0u);
}

TEST(PlatformAudio, WithoutAnAudioDeviceTheGameRunsOnTheSilentMixer) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied before setenv, which may invalidate the pointer getenv returned.
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::unique_ptr<AudioService> audio = OpenPlatformAudio();
  // Restored before the check, so the tests that follow see the old environment whatever the
  // result. A variable that was not set is removed, not left empty.
  if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");
  EXPECT_NE(dynamic_cast<SilentMixer*>(audio.get()), nullptr);
}

// The sound card's output, through SDL's disk driver: what the mixer hands the device, as floats.
TEST(MixedSound, TheNoisiestShippedEffectsOverTheMusicNeverClip) {
  const char* resources = std::getenv("NUBLING_RESOURCES");
  // Has to stop the test here, since the lambda below builds a path from this pointer.
  ASSERT_NE(resources, nullptr);
  testsupport::TempDir dir;
  const std::filesystem::path output = dir / "mixed.raw";
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  // Both variables must be in place before Open, as SDL consults them when it starts its audio.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);

  auto clip = [&](const std::string& path) {
    AudioClip c;
    c.path = path;
    c.file = std::filesystem::path(resources) / (path + (path.starts_with("Sounds/BGM") ? ".ogg" : ".wav"));
    return c;
  };
  // What a chain of specials sets off at once, each under its own code, over the loudest loop.
  const std::vector<std::string> chain = {
      "Sounds/SFX/36. Pang1", "Sounds/SFX/43. Line Pang", "Sounds/SFX/44. Bomb Pang",
      "Sounds/SFX/45. BigBomb Pang", "Sounds/SFX/46. Drink Pang", "Sounds/SFX/35. Create Special Tile",
      "Sounds/SFX/39. Ice Break", "Sounds/SFX/40. Stone Break", "Sounds/SFX/54. Dish Pang",
      "Sounds/SFX/52. Dish Damage"};
  {
    // The mixer lives only in this block, so it is gone before the output file is read.
    std::unique_ptr<SdlMixerAudio> audio = SdlMixerAudio::Open();
    // Done ahead of the assertion, which would otherwise leave the test with the disk driver still
    // selected.
    if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(audio, nullptr);
    audio->Play(clip("Sounds/BGM/Puzzle Sugar Rush"), 1, true);
    // Three waves of the whole chain, the effects of each wave a frame apart, so peaks meet in
    // many alignments.
    for (int wave = 0; wave < 3; ++wave) {
      for (const std::string& effect : chain) {
        ASSERT_NE(audio->Play(clip(effect), 1, false), 0u) << effect;
        // The gap grows with the wave: none in the first, so all ten effects start almost
        // together, then 17 ms and 34 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(17 * wave));
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
  }
  std::ifstream in(output, std::ios::binary);
  std::vector<float> mixed;
  for (float v; in.read(reinterpret_cast<char*>(&v), sizeof v);) mixed.push_back(v);
  ASSERT_GT(mixed.size(), 44100u) << "at least half a second of stereo sound was mixed";
  // Full scale is 1.0, and a sample sitting exactly on it counts as clipped, because that is where
  // a limited peak ends up.
  const auto clipped = std::count_if(mixed.begin(), mixed.end(), [](float v) { return std::fabs(v) >= 1.0f; });
  float peak = 0;
  for (float v : mixed) peak = std::max(peak, std::fabs(v));
  EXPECT_EQ(clipped, 0) << "peak " << peak;
  // Silence would pass the clipping check too, so the peak needs a lower bound as well.
  EXPECT_GT(peak, 0.5f) << "the sound really played, loud";
}
