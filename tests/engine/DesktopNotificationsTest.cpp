/*
 * Schedules reminders, moves a hand-set clock and checks which ones reach the desktop and the log.
 * Schedule only notes a reminder; it is ShowDue that compares it with the clock, passes it to the
 * show callback and writes the event to notifications.log in the data folder. The last test starts
 * real programs and waits for them.
 */
#include "engine/DesktopNotifications.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/DataFolder.h"
#include "engine/Subprocess.h"
#include "engine/WallClock.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// The data folder and clock are replaced before each test and restored after it, so no test waits
// for real time or writes to the user's saves.
class DesktopNotificationsTest : public testing::Test {
 protected:
  void SetUp() override {
    DataFolder::SetOverride(dir.path());
    WallClock::Set(*WallClock::ParseIso8601("2026-12-23T09:00:00Z"));
  }
  void TearDown() override {
    WallClock::FollowRealTime();
    DataFolder::ClearOverride();
  }
  // Only the text and the delay vary, so two reminders made here share their id and the later one
  // replaces the earlier.
  static LocalNotification Reminder(int minutes, std::string text = "너블링 알이 가득 찼어요.") {
    return {"너블링", std::move(text), 0, minutes, "default_sound", false, "ic_notification", "ic_notification_large"};
  }
  std::string Record() const {
    std::ifstream in(dir / "notifications.log");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  testsupport::TempDir dir;
  std::vector<LocalNotification> shown;
  // The callback stores what it is given and returns true, meaning the desktop could show it. It
  // is declared after the list it fills, which therefore exists first.
  DesktopNotifications desktop{[this](const LocalNotification& n) {
    shown.push_back(n);
    return true;
  }};
};

}  // namespace

TEST_F(DesktopNotificationsTest, APendingReminderShowsOnceWhenItsDelayHasPassed) {
  desktop.Schedule(Reminder(20));
  WallClock::Advance(std::chrono::minutes(19));
  desktop.ShowDue();
  EXPECT_TRUE(shown.empty());
  WallClock::Advance(std::chrono::minutes(1));
  desktop.ShowDue();
  // The second call must find nothing, as a shown reminder is no longer pending.
  desktop.ShowDue();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], Reminder(20));
  EXPECT_NE(Record().find(R"("event":"shown")"), std::string::npos);
}

TEST_F(DesktopNotificationsTest, ComingBackClearsWhatIsPendingAndTheSameIdReplaces) {
  desktop.Schedule(Reminder(5, "first"));
  desktop.Schedule(Reminder(10, "second"));
  // At minute 6 the first reminder would be due but the second, due at 10, is not. After the
  // clearing, minute 16 is past both and still nothing shows.
  WallClock::Advance(std::chrono::minutes(6));
  desktop.ShowDue();
  EXPECT_TRUE(shown.empty()) << "the second schedule replaced the first";
  desktop.ClearAll();
  WallClock::Advance(std::chrono::minutes(10));
  desktop.ShowDue();
  EXPECT_TRUE(shown.empty());
  const std::string record = Record();
  EXPECT_NE(record.find(R"("event":"clear")"), std::string::npos);
  EXPECT_EQ(record.find(R"("event":"shown")"), std::string::npos);
}

TEST_F(DesktopNotificationsTest, ADesktopWithoutNotificationsIsAskedOnceAndTheRecordGoesOn) {
  int asked = 0;
  DesktopNotifications silent([&asked](const LocalNotification&) {
    ++asked;
    // One false answer is enough: the callback is not asked again, while the log gets an entry for
    // each of the three reminders.
    return false;
  });
  for (int i = 0; i < 3; ++i) {
    silent.Schedule(Reminder(0));
    silent.ShowDue();
  }
  EXPECT_EQ(asked, 1);
  size_t lines = 0;
  for (size_t at = 0; (at = Record().find(R"("event":"shown")", at)) != std::string::npos; ++at) ++lines;
  EXPECT_EQ(lines, 3u);
}

TEST(StartProgram, ArgumentsReachTheProgramAsTheyAreWithoutAShell) {
  testsupport::TempDir dir;
  // A shell would split this name at the space and the semicolon and create a file called
  // "injected". Passed on unchanged, it is one odd file name.
  const std::string name = (dir / "a b; touch injected").string();
  ASSERT_TRUE(StartProgram({"touch", name}));
  // The program runs on its own, so this waits until none is left to reap, for about 5 seconds at
  // most.
  for (int i = 0; i < 500 && ReapPrograms() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(std::filesystem::exists(name));
  EXPECT_FALSE(std::filesystem::exists("injected"));
  EXPECT_FALSE(StartProgram({"no-such-program-of-nubling"}));
  EXPECT_FALSE(StartProgram({}));
}
