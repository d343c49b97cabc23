// The player's switches and the egg-full reminder, through the shell's own objects.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/PointerInput.h"
#include "engine/HitTest.h"
#include "engine/Visuals.h"
#include "shell/LocalNotificationRegister.h"
#include "shell/SoundManager.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/WavFile.h"
#include "ui/ToggleSlider.h"
#include "ui/UiBuild.h"

using engine::GameObject;
using Type = Settings::Type;

namespace {

class SettingsTest : public ShellTest {
 protected:
  // Reads the saved document rather than the map in memory, so a test can tell what was written
  // from what is merely loaded. The optional is empty while nothing has been saved.
  std::optional<nlohmann::json> OnDisk() const { return Store().Read("Settings"); }
};

}  // namespace

TEST_F(SettingsTest, TheFirstRunHasEverythingOnAndWritesItOnlyAtTheBackground) {
  DataLoader::Instance().LoadSetting();
  EXPECT_EQ(Settings::settings, (std::map<Type, float>{{Type::BGM, 1}, {Type::SFX, 1}, {Type::Alarm, 1}}));
  // Seeding the defaults fills the map in memory only. The pause below is what puts them on disk.
  EXPECT_FALSE(OnDisk());

  engine::Application::SetPaused(true);
  EXPECT_EQ(OnDisk(), (nlohmann::json{{"BGM", 1}, {"SFX", 1}, {"Alarm", 1}}));
}

TEST_F(SettingsTest, StoredSwitchesLoadAsStoredAndAnEmptyOrUnreadableMapIsSeeded) {
  const std::map<Type, float> allOn = Settings::Defaults();
  struct Case {
    nlohmann::json stored;
    std::map<Type, float> loaded;
  } cases[] = {
      {{{"BGM", 0}, {"SFX", 1}, {"Alarm", 0}}, {{Type::BGM, 0}, {Type::SFX, 1}, {Type::Alarm, 0}}},
      {{{"SFX", 0}}, {{Type::SFX, 0}}},  // kept as it is: sounds without an entry play at full volume
      {nlohmann::json::object(), allOn},
      {nlohmann::json::array({1, 2}), allOn},
      {{{"BGM", "off"}, {"Volume", 3}}, allOn},  // nothing usable in it
  };
  // The cases run one after another in the same process, so each load has to replace the map and
  // not merge into it. Otherwise the second case would keep BGM and Alarm from the first instead
  // of holding SFX alone.
  for (const Case& c : cases) {
    ASSERT_TRUE(Store().Save("Settings", c.stored));
    DataLoader::Instance().LoadSetting();
    EXPECT_EQ(Settings::settings, c.loaded) << c.stored.dump();
  }
}

TEST_F(SettingsTest, SavingBeforeLoadingWritesNothing) {
  // Filled by hand without LoadSetting, so there is something to write and the save holds back
  // only because no load came before it.
  Settings::settings = {{Type::BGM, 0}};
  DataLoader::Instance().SaveSetting();
  EXPECT_FALSE(OnDisk());
}

TEST_F(SettingsTest, EachSetterWritesTheMapAndKeepsItAtOnce) {
  DataLoader::Instance().LoadSetting();
  struct Case {
    void (*set)(bool);
    bool on;
    nlohmann::json onDisk;
  } cases[] = {
      {Settings::SetAlarm, false, {{"BGM", 1}, {"SFX", 1}, {"Alarm", 0}}},
      {Settings::SetSFX, false, {{"BGM", 1}, {"SFX", 0}, {"Alarm", 0}}},
      {Settings::SetBGM, false, {{"BGM", 0}, {"SFX", 0}, {"Alarm", 0}}},
      {Settings::SetBGM, true, {{"BGM", 1}, {"SFX", 0}, {"Alarm", 0}}},
  };
  // The rows build on each other, since the map carries over from one setter to the next: Alarm
  // goes off, then SFX, then BGM, and the last row raises BGM alone back to 1.
  for (const Case& c : cases) {
    c.set(c.on);
    // A kill right after the switch keeps it: no background save is needed.
    EXPECT_EQ(OnDisk(), c.onDisk);
  }
  EXPECT_EQ(Settings::settings, (std::map<Type, float>{{Type::BGM, 1}, {Type::SFX, 0}, {Type::Alarm, 0}}));
}

TEST_F(SettingsTest, TappingTheMusicSwitchOffSilencesTheMusicAndNewMusicStartsSilent) {
  testsupport::TempDir sounds;
  for (const char* name : {"Room A", "Room B"})
    testsupport::WriteBytes(sounds / ("Sounds/BGM/" + std::string(name) + ".wav"),
                            testsupport::WavBytes(8000, 1, 16, 8000 * 30));
  // Takes the place of the table folder the fixture set, so the two clips are found here. TearDown
  // clears the override whichever folder it names.
  engine::Resources::SetRoot(sounds.path());
  DataLoader::Instance().LoadSetting();

  // The settings screen's music switch, laid out while off as a layout loads.
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.transform().MakeRect();
  canvas.transform().SetPivot({0, 0});
  canvas.transform().SetSizeDelta({1440, 2560});
  GameObject& row = UiBuild::Rect(canvas, "MusicSwitch", {0.5f, 0.5f}, {0, 0}, {260, 120});
  // The row stays inactive until its fields are set, so whatever runs at activation finds
  // optionType and toggleSlider filled in. The value it then shows comes from the loaded map,
  // where BGM is 1.
  row.SetActive(false);
  auto& slider = row.AddComponent<ToggleSlider>();
  slider.targetGraphic = &UiBuild::AddImage(row, Theme::kCocoa);
  auto& option = row.AddComponent<Settings>();
  option.optionType = Type::BGM;
  option.toggleSlider = &slider;
  row.SetActive(true);
  EXPECT_TRUE(slider.isOn()) << "the stored value shows";

  SoundManager::Instance().PlaySound(SoundManager::SoundType::BGM, "BGM", "Room A", 0);
  world.StepFrames(240);  // faded in
  ASSERT_EQ(mixer.PlayingClips(), std::vector<std::string>{"Sounds/BGM/Room A"});
  // Held as a voice and not as a clip name, so the check after the tap reads the very playback
  // that was sounding before it.
  const auto voiceA = mixer.plays().back().voice;
  ASSERT_FLOAT_EQ(mixer.VolumeOf(voiceA), 1);

  engine::PointerInput input(world);
  engine::Vec2 c[4];
  engine::WorldCorners(row, c);
  // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle of the row. Press and
  // release share that point, which makes them a tap and not a drag.
  input.PointerDown(0, (c[0] + c[2]) * 0.5f);
  input.PointerUp(0, (c[0] + c[2]) * 0.5f);
  world.Step();
  EXPECT_FLOAT_EQ(Settings::settings[Type::BGM], 0);
  EXPECT_FLOAT_EQ(mixer.VolumeOf(voiceA), 0) << "silent at once";

  SoundManager::Instance().PlaySound(SoundManager::SoundType::BGM, "BGM", "Room B", 0);
  // Checked on every frame because a fade-in that ignored the switch would rise step by step. The
  // latest play is Room B's, as it was requested last.
  for (int i = 0; i < 240; ++i) {
    world.Step();
    EXPECT_FLOAT_EQ(mixer.VolumeOf(mixer.plays().back().voice), 0);
  }
}

// The reminder is worked out from the seconds alone, so this needs no fixture. Up to 60 s there is
// none; beyond that the delay is rounded up to whole minutes: 4500 s is exactly 75, and 4501 s
// becomes 76.
TEST(EggFullReminder, ComesOnlyWhenEggsAreShortByMoreThanAMinuteAndNeverEarly) {
  struct Case {
    int secondsUntilFull;
    std::optional<int> minutes;
  } cases[] = {{0, std::nullopt}, {59, std::nullopt}, {60, std::nullopt}, {61, 2}, {120, 2}, {4500, 75}, {4501, 76}};
  for (const Case& c : cases) {
    auto reminder = LocalNotificationRegister::EggFullReminder(c.secondsUntilFull);
    ASSERT_EQ(reminder.has_value(), c.minutes.has_value()) << c.secondsUntilFull;
    if (!reminder) continue;
    EXPECT_EQ(reminder->delayMinutes, *c.minutes) << c.secondsUntilFull;
    // The reason for rounding up: 61 s gives 2 minutes, which is 120 s, so the reminder may come
    // late but not before the eggs are full.
    EXPECT_GE(reminder->delayMinutes * 60, c.secondsUntilFull);
  }
  // The 20 is the delay in minutes, 1200 / 60 with nothing to round.
  engine::LocalNotification expected{"너블링", "너블링 알이 가득 찼어요. 부화시키러 와주세요.", 0, 20, "default_sound",
                                     false, "ic_notification", "ic_notification_large"};
  EXPECT_EQ(LocalNotificationRegister::EggFullReminder(1200), expected);
}

namespace {

class ReminderTest : public ShellTest {
 protected:
  // The base goes first, because it forgets the process state and points the save folder and the
  // tables at the test's own, which Init depends on.
  void SetUp() override {
    ShellTest::SetUp();
    world.CreateObject("LocalNotificationRegister").AddComponent<LocalNotificationRegister>();
    DataLoader::Instance().Init();
  }
  // Tries the grades 0 to 3 in turn and returns at the first one UsingEgg accepts, so a call
  // spends a single egg whichever grades the player holds.
  static void SpendAnEgg() {
    for (int grade = 0; grade < 4; ++grade)
      if (Inventory::UsingEgg(static_cast<Global::Grade>(grade))) return;
    FAIL() << "no egg to spend";
  }
  using Kind = engine::RecordingNotifications::Event::Kind;
  // Keeps only the kind of each recorded event, in order, so a test can compare the sequence of
  // calls. What a reminder contains is checked through pending().
  std::vector<Kind> Kinds() const {
    std::vector<Kind> kinds;
    for (const auto& e : notifications.events()) kinds.push_back(e.kind);
    return kinds;
  }
};

}  // namespace

TEST_F(ReminderTest, GoingToTheBackgroundShortOfEggsSchedulesTheReminderAndComingBackClearsIt) {
  while (Inventory::eggRemain() >= Inventory::EGG_MAX) SpendAnEgg();
  // Read before the pause because the expected reminder is built from it. The fixture's pinned
  // wall clock keeps the charge time from moving on in between.
  const int seconds = Inventory::eggFullChargeTime();
  ASSERT_GT(seconds, 60);

  engine::Application::SetPaused(true);
  // Clearing comes before scheduling, so a reminder left from an earlier trip cannot stand beside
  // the new one.
  ASSERT_EQ(Kinds(), (std::vector<Kind>{Kind::ClearedAll, Kind::Scheduled}));
  EXPECT_EQ(notifications.pending(), std::vector<engine::LocalNotification>{*LocalNotificationRegister::EggFullReminder(seconds)});

  engine::Application::SetPaused(false);
  EXPECT_EQ(Kinds().back(), Kind::ClearedAll);
  EXPECT_TRUE(notifications.pending().empty());
}

TEST_F(ReminderTest, WithTheAlarmOffOrEggsFullNothingIsScheduled) {
  engine::Application::SetPaused(true);  // a fresh player's eggs are full
  engine::Application::SetPaused(false);
  while (Inventory::eggRemain() >= Inventory::EGG_MAX) SpendAnEgg();
  Settings::SetAlarm(false);
  engine::Application::SetPaused(true);
  // One clearing for each change: the pause with full eggs, the return, and the pause with the
  // alarm off. By the last one the eggs are below EGG_MAX, so the alarm switch alone holds the
  // reminder back.
  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::ClearedAll, Kind::ClearedAll, Kind::ClearedAll}));
  EXPECT_TRUE(notifications.pending().empty());
}
