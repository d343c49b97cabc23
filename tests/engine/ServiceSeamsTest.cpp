/*
 * Checks the headless audio, advert and notification services, which keep a record of what the
 * game asked for. Each test installs a service through Services::Install, acts on the reference it
 * returns or through an AudioSource, and then reads the record back. Sound has no device here:
 * stepping a World moves the time by which a clip ends. Services are shared by the whole process,
 * so the fixture puts the headless set back after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/RecordingNotifications.h"
#include "engine/ScriptedAdService.h"
#include "engine/Services.h"
#include "engine/SilentMixer.h"
#include "engine/World.h"

using namespace engine;

namespace {
// The file path is left empty, as the silent mixer needs only the clip's name and length.
AudioClip Clip(const char* path, double seconds) { return AudioClip{path, {}, AudioClip::Format::Wav, seconds}; }

class ServiceSeams : public testing::Test {
 protected:
  void TearDown() override { Services::ResetToHeadless(); }
};
}  // namespace

TEST_F(ServiceSeams, SilentMixerKeepsAClipPlayingForItsLengthInGameTime) {
  World world;
  auto& mixer = Services::Install<SilentMixer>();
  auto shortVoice = mixer.Play(Clip("Sounds/SFX/short", 0.5), 0.8f, false);
  auto loopVoice = mixer.Play(Clip("Sounds/BGM/loop", 0.5), 1.0f, true);
  // 29 frames of 1/60 s make about 0.483 s, just short of the clip's 0.5 s.
  world.StepFrames(29);
  EXPECT_TRUE(mixer.IsPlaying(shortVoice));
  world.Step();  // frame 30 = 0.5 s
  EXPECT_FALSE(mixer.IsPlaying(shortVoice));
  // Ten seconds, twenty times the loop's length.
  world.StepFrames(600);
  EXPECT_TRUE(mixer.IsPlaying(loopVoice));
  mixer.Stop(loopVoice);
  EXPECT_FALSE(mixer.IsPlaying(loopVoice));

  ASSERT_EQ(mixer.plays().size(), 2u);
  EXPECT_EQ(mixer.plays()[0].clipPath, "Sounds/SFX/short");
  EXPECT_EQ(mixer.plays()[0].volume, 0.8f);
  EXPECT_FALSE(mixer.plays()[0].loop);
  EXPECT_TRUE(mixer.plays()[1].loop);
  EXPECT_NE(mixer.plays()[0].voice, mixer.plays()[1].voice);
  EXPECT_FALSE(mixer.IsPlaying(0));  // no voice
}

TEST_F(ServiceSeams, SilentMixerKeepsOnlyTheLatestPlaysButNeverLosesAVoiceStillPlaying) {
  World world;
  auto& mixer = Services::Install<SilentMixer>();
  auto music = mixer.Play(Clip("Sounds/BGM/loop", 0.5), 0.6f, true);
  // 1000 s is 60,000 frames, so this effect outlasts the steps below as long as they stay under
  // that number.
  auto longEffect = mixer.Play(Clip("Sounds/SFX/long", 1000), 1.0f, false);
  // Four times what the record keeps, so the entries of the music and the long effect are pushed
  // out while both still play.
  const size_t plays = SilentMixer::kRecordedPlays * 4;
  for (size_t i = 0; i < plays; ++i) {
    const bool last = i + 1 == plays;
    // One frame, about 0.0167 s, outlasts a 0.01 s tick, so each tick is over before the next
    // play. No step follows the last clip, which is therefore still playing at the checks.
    world.Step();
    mixer.Play(last ? Clip("Sounds/SFX/last", 1) : Clip("Sounds/SFX/tick", 0.01), 1.0f, false);
  }
  ASSERT_EQ(mixer.plays().size(), SilentMixer::kRecordedPlays);
  EXPECT_EQ(mixer.plays().back().clipPath, "Sounds/SFX/last");
  EXPECT_TRUE(mixer.IsPlaying(music));
  EXPECT_TRUE(mixer.IsPlaying(longEffect));
  EXPECT_EQ(mixer.VolumeOf(music), 0.6f);
  EXPECT_EQ(mixer.PlayingClips(), (std::vector<std::string>{"Sounds/BGM/loop", "Sounds/SFX/long", "Sounds/SFX/last"}));
}

TEST_F(ServiceSeams, AudioSourceFallsSilentWithItsObject) {
  World world;
  auto& mixer = Services::Install<SilentMixer>();
  GameObject& a = world.CreateObject("a");
  GameObject& b = world.CreateObject("b");
  // Two objects, for the two ways to fall silent: a is deactivated, b destroyed.
  for (GameObject* o : {&a, &b}) {
    auto& source = o->AddComponent<AudioSource>();
    source.clip = Clip("Sounds/BGM/x", 10);
    source.loop = true;
    source.SetVolume(1.5f);  // clamped
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(mixer.VolumeOf(mixer.plays().back().voice), 1.0f);
  }
  a.SetActive(false);
  world.Destroy(b);
  world.Step();
  EXPECT_TRUE(mixer.PlayingClips().empty());

  a.SetActive(true);
  a.GetComponent<AudioSource>()->SetVolume(0.25f);
  a.GetComponent<AudioSource>()->Play();
  EXPECT_EQ(mixer.VolumeOf(mixer.plays().back().voice), 0.25f);
  a.SetActive(false);
  a.GetComponent<AudioSource>()->Play();  // an inactive object stays silent
  // One play each for a and b, and one more for a after it was reactivated; the call on the
  // inactive object left no entry.
  EXPECT_EQ(mixer.plays().size(), 3u);
}

TEST_F(ServiceSeams, ScriptedAdvertsPlayTheQueueThenTheFixedOutcome) {
  auto& ads = Services::Install<ScriptedAdService>();
  ads.Initialize("game-1");
  ads.Queue(AdResult::Skipped);
  ads.Queue(AdResult::Failed);
  ads.SetFixed(ScriptedAdService::Outcome::Finished);
  std::vector<AdResult> results;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(ads.IsReady("rewardedVideo"));
    // The callback has run by the time Show returns: the results are read with no World to step.
    ads.Show("rewardedVideo", [&](AdResult r) { results.push_back(r); });
  }
  EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Skipped, AdResult::Failed, AdResult::Finished}));
  EXPECT_EQ(ads.gameIds(), std::vector<std::string>{"game-1"});
  EXPECT_EQ(ads.shownPlacements().size(), 3u);

  ads.SetFixed(ScriptedAdService::Outcome::NeverReady);
  EXPECT_FALSE(ads.IsReady("rewardedVideo"));
  ads.Show("rewardedVideo", [&](AdResult r) { results.push_back(r); });  // shown anyway: nothing plays
  // The last result before this was Finished, so finding Failed shows that the callback was called
  // even though nothing played.
  EXPECT_EQ(results.back(), AdResult::Failed);
}

TEST_F(ServiceSeams, RecordedNotificationsReplaceByIdAndClear) {
  auto& notes = Services::Install<RecordingNotifications>();
  LocalNotification first{"너블링", "a", 0, 10, "default_sound", false, "ic_notification", "ic_notification_large"};
  // A copy keeps the id, which is what makes it replace the first when scheduled.
  LocalNotification second = first;
  second.delayMinutes = 75;
  LocalNotification other = first;
  other.id = 1;
  notes.Schedule(first);
  notes.Schedule(other);
  notes.Schedule(second);
  // The replacement goes to the end and does not take the old place, so other comes first.
  EXPECT_EQ(notes.pending(), (std::vector<LocalNotification>{other, second}));
  notes.ClearAll();
  EXPECT_TRUE(notes.pending().empty());
  // Events are a history: three schedules and one clear, with nothing removed by the replacement
  // or by ClearAll.
  ASSERT_EQ(notes.events().size(), 4u);
  EXPECT_EQ(notes.events()[2].notification, second);
  EXPECT_EQ(notes.events()[3].kind, RecordingNotifications::Event::Kind::ClearedAll);
}
