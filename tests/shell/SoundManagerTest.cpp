/*
 * Drives SoundManager with short silent clips written to a temporary folder and reads the outcome
 * from a mixer that records plays instead of sounding them. A request gives a type, a code and a
 * file name; the code decides which earlier sound gives way, cut short for effects and faded out
 * for music. The tests step the world by hand at 60 frames a second, so lengths, delays and fades
 * can be checked to the frame. A sound also lives as a child of the manager's object, and the
 * child count shows when it has gone.
 */
#include "shell/SoundManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/Global.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Services.h"
#include "engine/SilentMixer.h"
#include "engine/World.h"
#include "shell/Settings.h"
#include "shell/SoundResource.h"
#include "shell/SoundTemplates.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TempDir.h"
#include "tests/support/WavFile.h"

using namespace engine;
using Sound = SoundManager::SoundType;

namespace {

class SoundManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    // Some tests rely on these lengths: the 2 s gift clip is still playing when a second one
    // starts after 1.8 s, and the 0.5 s move clip ends after 30 frames.
    for (auto [name, seconds] : {std::pair{"SFX/32. Move Tile", 0.5}, {"SFX/33. Swap Fail2", 1.0},
                                 {"SFX/7. Gift", 2.0}, {"SFX/a", 1.0}, {"SFX/b", 1.0}, {"SFX/c", 1.0},
                                 {"BGM/Room A", 30.0}, {"BGM/Room B", 30.0}})
      testsupport::WriteSilentWav(resources / ("Sounds/" + std::string(name) + ".wav"), seconds);
    Resources::SetRoot(resources.path());
    RegisterSoundTemplates();
    testsupport::ForgetProcessState();
    // A fixed seed makes the random picks repeat, so the tally in the list test comes out the same
    // on each run.
    Random::Shared().Seed(1);
  }
  void TearDown() override {
    Resources::ClearRootOverride();
    Services::ResetToHeadless();
    testsupport::ForgetProcessState();
  }

  // The voices of a clip that are playing now.
  int Playing(const std::string& clip) const {
    // Counts voices, not distinct clips: the same music fading into itself counts as two.
    int n = 0;
    for (const std::string& c : mixer.PlayingClips()) n += c == clip;
    return n;
  }
  // Searches from the newest play backwards and gives that voice's present volume, not the one it
  // started with. A clip that was never played gives -1, which no test expects as a volume.
  float VolumeOfLatest(const std::string& clip) const {
    for (auto it = mixer.plays().rbegin(); it != mixer.plays().rend(); ++it)
      if (it->clipPath == clip) return mixer.VolumeOf(it->voice);
    return -1;
  }

  testsupport::TempDir resources;
  World world;
  SilentMixer& mixer = Services::Install<SilentMixer>();
  // Has to stay below the world and the mixer: members are built in this order, and the manager's
  // object lives in that world.
  SoundManager& sound = SoundManager::Instance();
};

// Clip paths are relative to the resource root and carry no extension, while the files on disk end
// in .wav.
const std::string kMove = "Sounds/SFX/32. Move Tile";
const std::string kRoomA = "Sounds/BGM/Room A";
const std::string kRoomB = "Sounds/BGM/Room B";

}  // namespace

TEST_F(SoundManagerTest, AMissingFilePlaysAndRegistersNothing) {
  sound.PlaySound(Sound::SFX, "SwapTile", "99. Nowhere", 0);
  sound.PlaySound(Sound::BGM, "BGM", "32. Move Tile", 0);  // an effect's name is not music
  sound.PlaySound(Sound::SFX, "SwapTile", std::vector<std::string>{}, 0);
  world.Step();
  EXPECT_TRUE(mixer.plays().empty());
  EXPECT_EQ(sound.Registered(Sound::SFX, "SwapTile"), nullptr);
  EXPECT_EQ(sound.gameObject().childCount(), 0u);
}

TEST_F(SoundManagerTest, AnEffectPlaysForItsLengthThenGoes) {
  sound.PlaySound(Sound::SFX, "SwapTile", "32. Move Tile", 0);
  ASSERT_EQ(mixer.plays().size(), 1u);
  EXPECT_EQ(mixer.plays()[0].clipPath, kMove);
  EXPECT_FALSE(mixer.plays()[0].loop);
  EXPECT_EQ(mixer.plays()[0].volume, 1.0f);  // no switch stored: on
  ASSERT_NE(sound.Registered(Sound::SFX, "SwapTile"), nullptr);
  // The clip lasts 0.5 s, which is 30 frames: at 29 its object is still there, and by 31 it has
  // been removed.
  world.StepFrames(29);
  EXPECT_EQ(sound.gameObject().childCount(), 1u);
  world.StepFrames(2);
  EXPECT_EQ(sound.gameObject().childCount(), 0u);
  EXPECT_EQ(sound.Registered(Sound::SFX, "SwapTile"), nullptr);
}

TEST_F(SoundManagerTest, ANewEffectCutsTheOneWithTheSameCodeOnly) {
  sound.PlaySound(Sound::SFX, "SwapTile", "32. Move Tile", 0);
  sound.PlaySound(Sound::SFX, "SwapFail", "33. Swap Fail2", 0);
  world.Step();
  sound.PlaySound(Sound::SFX, "SwapTile", "32. Move Tile", 0);
  world.Step();
  EXPECT_EQ(Playing(kMove), 1);  // the first swap sound was cut
  EXPECT_EQ(Playing("Sounds/SFX/33. Swap Fail2"), 1);
  EXPECT_EQ(sound.gameObject().childCount(), 2u);
  // The sound that was cut must not take the code's entry with it when it goes, as the entry
  // already belongs to its successor.
  EXPECT_EQ(sound.Registered(Sound::SFX, "SwapTile")->soundResource->path, kMove);
}

TEST_F(SoundManagerTest, ADelayedEffectStartsAndCutsOnlyWhenItsDelayIsOver) {
  sound.PlaySound(Sound::SFX, "NublingGift", "7. Gift", 0);
  const int64_t requested = world.frame();
  sound.PlaySound(Sound::SFX, "NublingGift", "7. Gift", 1.8f);
  // Stops one frame short of the delay, 1.8 x 60 = 108. The first clip runs for 120 frames, so it
  // is still playing and can be seen being cut.
  world.StepFrames(107);
  EXPECT_EQ(mixer.plays().size(), 1u);
  EXPECT_EQ(Playing("Sounds/SFX/7. Gift"), 1);
  world.Step();  // 1.8 s = 108 frames after the request
  EXPECT_EQ(world.frame() - requested, 108);
  ASSERT_EQ(mixer.plays().size(), 2u);
  EXPECT_DOUBLE_EQ(mixer.plays()[1].startedAt, world.time());
  EXPECT_EQ(Playing("Sounds/SFX/7. Gift"), 1);  // the older one is cut at that moment
  EXPECT_FALSE(mixer.IsPlaying(mixer.plays()[0].voice));
}

TEST_F(SoundManagerTest, MusicCrossFadesAndOnlyTheNewOneStaysRegistered) {
  sound.PlaySound(Sound::BGM, "BGM", "Room A", 0);
  EXPECT_TRUE(mixer.plays()[0].loop);
  EXPECT_EQ(VolumeOfLatest(kRoomA), 1.0f);  // the first music starts at full volume
  world.StepFrames(10);
  sound.PlaySound(Sound::BGM, "BGM", "Room B", 0);
  // The music template fades over 1.5 s = 90 frames; the first step is taken at once.
  world.StepFrames(44);
  // The step taken at the request and the 44 frames since make 45 of 90, so A stands at 1 - 45/90
  // and B at 45/90.
  EXPECT_NEAR(VolumeOfLatest(kRoomA), 0.5f, 1e-6);
  EXPECT_NEAR(VolumeOfLatest(kRoomB), 0.5f, 1e-6);
  EXPECT_EQ(sound.gameObject().childCount(), 2u);
  // These bring the count to 90 steps: B reaches full volume, and A's object is removed along with
  // its voice.
  world.StepFrames(45);
  EXPECT_EQ(VolumeOfLatest(kRoomB), 1.0f);
  EXPECT_EQ(sound.gameObject().childCount(), 1u);
  EXPECT_EQ(Playing(kRoomA), 0);
  EXPECT_EQ(sound.sounds[Sound::BGM].size(), 1u);
  EXPECT_EQ(sound.Registered(Sound::BGM, "BGM")->soundResource->path, kRoomB);
}

TEST_F(SoundManagerTest, TheSameMusicAgainStillCrossFades) {
  sound.PlaySound(Sound::BGM, "BGM", "Room A", 0);
  world.Step();
  sound.PlaySound(Sound::BGM, "BGM", "Room A", 0);
  world.Step();
  // A request for the music already playing is not skipped: it starts a second voice of the same
  // clip and fades the first one out.
  EXPECT_EQ(Playing(kRoomA), 2);
  world.StepFrames(90);
  EXPECT_EQ(Playing(kRoomA), 1);
  EXPECT_EQ(VolumeOfLatest(kRoomA), 1.0f);
}

TEST_F(SoundManagerTest, AFadeOutThatInterruptsAFadeInStartsWhereItStands) {
  sound.PlaySound(Sound::BGM, "BGM", "Room A", 0);
  world.Step();
  sound.PlaySound(Sound::BGM, "BGM", "Room B", 0);
  world.StepFrames(29);  // B has taken 30 of its 90 steps
  // The reference empties when the sound is destroyed, which is how the end of the fade is seen
  // below.
  Ref<SoundResource> b = sound.Registered(Sound::BGM, "BGM");
  ASSERT_NEAR(b->fadeFactor(), 1.0f / 3, 1e-6);
  sound.PlaySound(Sound::BGM, "BGM", "Room A", 0);
  // The fade-out also takes its first step at the request, from 30/90 to 29/90. At that pace 28
  // frames leave 1/90, and one more ends it.
  EXPECT_NEAR(b->fadeFactor(), 1.0f / 3 - 1.0f / 90, 1e-6);  // no jump back to full volume
  world.StepFrames(28);
  EXPECT_TRUE(b);
  world.Step();  // the remaining 29 steps are over: B is gone
  EXPECT_FALSE(b);
}

TEST_F(SoundManagerTest, SwitchesSetTheVolumeOfNewAndPlayingSounds) {
  Settings::settings[Settings::Type::SFX] = 0;
  Settings::settings[Settings::Type::BGM] = 1;
  sound.PlaySound(Sound::SFX, "Talk", "33. Swap Fail2", 0);
  EXPECT_EQ(mixer.plays().back().volume, 0.0f);
  sound.SetVolume(Sound::SFX, 1);
  EXPECT_EQ(VolumeOfLatest("Sounds/SFX/33. Swap Fail2"), 1.0f);

  // Music off while a cross-fade runs silences both tracks at once; new music starts silent.
  sound.PlaySound(Sound::BGM, "BGM", "Room A", 0);
  world.Step();
  sound.PlaySound(Sound::BGM, "BGM", "Room B", 0);
  world.StepFrames(10);
  // Both lines matter: SetVolume reaches the voices already playing, while the map entry is what
  // the later request for Room A goes by.
  Settings::settings[Settings::Type::BGM] = 0;
  sound.SetVolume(Sound::BGM, 0);
  // The cross-fade is 11 steps in, so with the switch on A would be at 79/90 and B at 11/90.
  EXPECT_EQ(VolumeOfLatest(kRoomA), 0.0f);
  EXPECT_EQ(VolumeOfLatest(kRoomB), 0.0f);
  EXPECT_EQ(VolumeOfLatest("Sounds/SFX/33. Swap Fail2"), 1.0f);  // effects keep theirs
  world.StepFrames(100);
  sound.PlaySound(Sound::BGM, "BGM", "Room A", 0);
  // Longer than the 90-frame fade, so a completed fade-in is shown to leave the volume at 0 too.
  world.StepFrames(100);
  EXPECT_EQ(VolumeOfLatest(kRoomA), 0.0f);
}

TEST_F(SoundManagerTest, AListPicksEachNameUniformly) {
  const std::vector<std::string> names{"a", "b", "c"};
  std::map<std::string, int> counts;
  for (int i = 0; i < 300; ++i) {
    sound.PlaySound(Sound::SFX, "Pang", names, 0);
    // A request without delay reaches the mixer before PlaySound returns, so the last play is the
    // one just asked for.
    counts[mixer.plays().back().clipPath]++;
  }
  ASSERT_EQ(counts.size(), 3u);
  // 300 picks over three names average 100 each with a standard deviation of about 8, so a margin
  // of 30 leaves room for chance but not for a skewed choice.
  for (auto& [clip, n] : counts) EXPECT_NEAR(n, 100, 30) << clip;
  world.Step();
  EXPECT_EQ(sound.gameObject().childCount(), 1u);  // one code: each cut the one before
}

TEST_F(SoundManagerTest, DebugSoundLogsEachPlay) {
  std::vector<std::string> lines;
  Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
  sound.PlaySound(Sound::SFX, "SwapTile", "32. Move Tile", 0);
  Global::isDebugSound = true;
  sound.PlaySound(Sound::SFX, "SwapFail", "33. Swap Fail2", 0);
  Global::isDebugSound = false;
  // The sink holds a reference to the local vector, so it has to be taken out before the test
  // returns.
  Log::SetSink({});
  EXPECT_EQ(lines, std::vector<std::string>{"Sound Play : SwapFail"});
}

TEST_F(SoundManagerTest, OneInstanceSurvivesSceneChanges) {
  EXPECT_EQ(sound.gameObject().name(), "SoundManager");
  EXPECT_EQ(&SoundManager::Instance(), &sound);
  GameObject& duplicate = world.CreateObject("Another");
  duplicate.AddComponent<SoundManager>();
  sound.PlaySound(Sound::BGM, "BGM", "Room A", 0);
  // The manager's object and the sound beneath it have to outlive the scene they were made in, or
  // the music would stop here.
  world.LoadScene([](World& w) { w.CreateObject("Next scene"); });
  world.Step();
  EXPECT_EQ(world.FindByName("Another"), nullptr);
  EXPECT_EQ(&SoundManager::Instance(), &sound);
  EXPECT_EQ(Playing(kRoomA), 1);  // the music plays on through the change
}
