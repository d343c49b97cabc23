// The sound card backend on SDL's dummy audio driver (what CTest sets), which mixes like a real
// device without making a sound.
#include "engine/SdlMixerAudio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/AudioClip.h"
#include "engine/SilentMixer.h"
#include "tests/support/TempDir.h"
#include "tests/support/WavFile.h"

using namespace engine;

namespace {

class SdlMixerAudioTest : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* driver = std::getenv("SDL_AUDIODRIVER"); !driver || std::string(driver) != "dummy")
      GTEST_SKIP() << "runs on SDL's dummy audio driver";
    audio = SdlMixerAudio::Open();
    ASSERT_NE(audio, nullptr);
  }
  AudioClip Clip(const std::string& name, double seconds) {
    AudioClip clip;
    clip.path = "Sounds/SFX/" + name;
    clip.file = dir / (name + ".wav");
    clip.lengthSeconds = seconds;
    testsupport::WriteBytes(clip.file, testsupport::WavBytes(22050, 1, 16, static_cast<uint32_t>(22050 * seconds)));
    return clip;
  }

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
  audio->Stop(first);
  audio->SetVolume(first, 0);
  EXPECT_TRUE(audio->IsPlaying(second));
  EXPECT_FALSE(audio->IsPlaying(first));
  EXPECT_FALSE(audio->IsPlaying(0));
}

TEST_F(SdlMixerAudioTest, MoreVoicesThanChannelsStillPlay) {
  const AudioClip clip = Clip("many", 0.5);
  std::vector<AudioService::Voice> voices;
  for (int i = 0; i < 40; ++i) voices.push_back(audio->Play(clip, 1, true));
  for (AudioService::Voice v : voices) EXPECT_TRUE(audio->IsPlaying(v));
}

TEST_F(SdlMixerAudioTest, AFileThatDoesNotDecodePlaysNothing) {
  AudioClip broken;
  broken.path = "Sounds/SFX/broken";
  broken.file = dir / "broken.wav";
  testsupport::WriteBytes(broken.file, "RIFF nonsense");
  EXPECT_EQ(audio->Play(broken, 1, false), 0u);
}

TEST(PlatformAudio, WithoutAnAudioDeviceTheGameRunsOnTheSilentMixer) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::unique_ptr<AudioService> audio = OpenPlatformAudio();
  if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");
  EXPECT_NE(dynamic_cast<SilentMixer*>(audio.get()), nullptr);
}
