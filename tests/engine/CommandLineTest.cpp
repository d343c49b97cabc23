/*
 * Parses argument lists against declared options, then applies the shared engine options and reads
 * their effect back. Parsing only fills the CommandLine object, while ApplyEngineOptions changes
 * process-wide settings such as the resource root, the clock and the random seed. The tests that
 * apply options therefore undo overrides at their end.
 */
#include "engine/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DataFolder.h"
#include "engine/EngineOptions.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/WallClock.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {
// Declares one option of each kind: a flag without a value, a whole number and a text.
CommandLine GameOptions() {
  CommandLine options("nubling");
  options.AddFlag("headless", "").AddInteger("frames", "N", "").AddText("save-dir", "DIR", "");
  return options;
}
}  // namespace

TEST(CommandLine, ReadsOptionsInBothFormsAndPlainArguments) {
  CommandLine options = GameOptions();
  // A value may follow as the next argument or after the equals sign, where a space is kept as
  // part of it. The bare -- ends the options, so the last --frames is a plain argument and does
  // not ask for a value.
  ASSERT_TRUE(options.Parse({"--headless", "--frames", "180", "--save-dir=/tmp/x y", "stage.txt", "--", "--frames"}));
  EXPECT_TRUE(options.Has("headless"));
  EXPECT_EQ(options.Integer("frames"), 180);
  EXPECT_EQ(options.Text("save-dir"), "/tmp/x y");
  EXPECT_EQ(options.positional(), (std::vector<std::string>{"stage.txt", "--frames"}));
  EXPECT_FALSE(options.helpRequested());

  ASSERT_TRUE(options.Parse({"--frames=-2", "--frames", "3"}));  // the last one counts
  EXPECT_EQ(options.Integer("frames"), 3);
  EXPECT_FALSE(options.Has("headless"));  // nothing survives from an earlier parse
}

TEST(CommandLine, RefusesWhatItCannotUse) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--window"}, "unknown option --window"},
      {{"-x"}, "unknown option -x"},
      {{"--frames"}, "--frames needs a value (N)"},
      {{"--frames", "ten"}, "--frames expects a whole number, not \"ten\""},
      {{"--frames=12x"}, "--frames expects a whole number, not \"12x\""},
      {{"--frames="}, "--frames expects a whole number, not \"\""},
      {{"--headless=yes"}, "--headless takes no value"},
  };
  // Each case gets a fresh parser, so an error cannot carry over. Note that "--frames" lacks a
  // value, while "--frames=" has an empty one and fails as a number instead.
  for (const Case& c : cases) {
    CommandLine options = GameOptions();
    EXPECT_FALSE(options.Parse(c.args)) << c.error;
    EXPECT_EQ(options.error(), c.error);
  }
}

TEST(CommandLine, HelpIsAskedForNotAnError) {
  CommandLine options = GameOptions();
  // GameOptions does not declare --help; the parser knows it by itself, and Parse still succeeds.
  ASSERT_TRUE(options.Parse({"--help"}));
  EXPECT_TRUE(options.helpRequested());
  EXPECT_NE(options.Usage().find("--frames N"), std::string::npos);
}

TEST(EngineOptions, PutTheSharedOptionsIntoEffect) {
  testsupport::TempDir dir;
  CommandLine options("tool");
  AddEngineOptions(options);
  const std::string resources = dir.path().string();
  ASSERT_TRUE(options.Parse({"--resources", resources, "--save-dir", resources + "/saves", "--seed", "42", "--clock",
                             "2026-12-23T09:00:00Z", "--debug"}));
  ASSERT_TRUE(ApplyEngineOptions(options));
  EXPECT_EQ(Resources::Root(), dir.path());
  EXPECT_EQ(DataFolder::Path(), dir.path() / "saves");
  EXPECT_EQ(WallClock::FormatIso8601(WallClock::NowUtc()), "2026-12-23T09:00:00Z");
  EXPECT_TRUE(Log::debugEnabled);
  // Equal seeds give equal sequences, so the first number drawn from the shared generator must
  // match that of a fresh one seeded with 42.
  Random expected(42);
  EXPECT_EQ(Random::Shared().NextUInt(), expected.NextUInt());

  // These settings belong to the process, and later tests would otherwise see this folder, clock
  // and debug flag.
  Resources::ClearRootOverride();
  DataFolder::ClearOverride();
  WallClock::FollowRealTime();
  Log::debugEnabled = false;
}

TEST(EngineOptions, RefuseUnusableValues) {
  for (std::vector<std::string> args : {std::vector<std::string>{"--resources", "/no/such/folder"},
                                        {"--clock", "next tuesday"},
                                        {"--seed", "-1"}}) {
    CommandLine options("tool");
    AddEngineOptions(options);
    // Parsing succeeds for each of these, including -1, which is taken as the value of --seed and
    // not as an option. Only applying them finds that the folder, time or seed is unusable.
    ASSERT_TRUE(options.Parse(args));
    EXPECT_FALSE(ApplyEngineOptions(options)) << args[0];
  }
  Resources::ClearRootOverride();
}
