/*
 * Checks how animation sets are read from JSON, both from a file and from text. A good document
 * must give states, tracks, events and triggers with their values. A malformed one must give an
 * empty set, a message that names the source and the place, and one error line in the log. The log
 * sink is shared by the whole process, so a capture object takes it over for its own lifetime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AnimationSet.h"
#include "engine/Log.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// Collects log lines for one test and restores the default sink afterwards.
struct LogCapture {
  std::vector<std::pair<Log::Level, std::string>> lines;
  LogCapture() {
    // The sink keeps a pointer to this object, which therefore has to stay where it is until the
    // destructor replaces the sink. Lines are copied into strings because a view may not outlast
    // the call.
    Log::SetSink([this](Log::Level level, std::string_view line) { lines.push_back({level, std::string(line)}); });
  }
  ~LogCapture() { Log::SetSink({}); }
  int count(Log::Level level) const {
    int n = 0;
    // The comparison yields 0 or 1, so the sum is the number of lines at that level.
    for (auto& [l, text] : lines) n += l == level;
    return n;
  }
};

}  // namespace

TEST(AnimationSet, ReadsTheDocumentedExample) {
  LogCapture log;
  std::string error;
  AnimationSet set = AnimationSet::LoadFile(testsupport::FixtureDir() / "anim" / "Bunny.json", &error);
  EXPECT_EQ(error, "");
  ASSERT_EQ(set.states.size(), 2u);
  EXPECT_EQ(set.Default()->name, "idle");

  const AnimationState& idle = *set.Find("idle");
  EXPECT_FLOAT_EQ(idle.duration, 1.6f);
  EXPECT_TRUE(idle.loop);
  EXPECT_NEAR(idle.tracks.positionY.Evaluate(0.4f), 6, 1e-4f);
  EXPECT_NEAR(idle.tracks.scaleX.Evaluate(1.2f), 1.02f, 1e-4f);
  EXPECT_FLOAT_EQ(idle.tracks.alpha.Evaluate(1.0f), 1);
  EXPECT_EQ(idle.tracks.frames, (std::vector<FrameKey>{{0, "Nubling/Bunny"}, {0.8f, "Nubling/Bunny Blink"}}));
  EXPECT_EQ(idle.events, (std::vector<AnimationEvent>{{0, "Step"}}));

  const AnimationState& joy = *set.Find("joy");
  EXPECT_FALSE(joy.loop);
  EXPECT_EQ(joy.next, "idle");
  // A track that the state doesn't give stays an empty curve, which is different from a curve that
  // is constantly zero.
  EXPECT_TRUE(joy.tracks.positionX.empty());

  // "sad" names a state the set does not have yet: warned about and left out, the rest plays.
  EXPECT_EQ(set.triggers.size(), 1u);
  EXPECT_EQ(set.triggers.at("joy"), "joy");
  EXPECT_EQ(log.count(Log::Level::Warning), 1);
  EXPECT_EQ(log.count(Log::Level::Error), 0);
}

TEST(AnimationSet, UnsortedKeysAreOrderedAndTheFirstStateIsTheDefault) {
  // The alpha keys are written latest first. Once sorted they fall from 1 at time 0 to 0 at time
  // 1, so 0.25 s gives 0.75.
  AnimationSet set = AnimationSet::Parse(
      R"({"states": [{"name": "a", "duration": 1, "tracks": {"alpha": [[1, 0], [0, 1]]}}, {"name": "b", "duration": 1}]})",
      "test");
  ASSERT_EQ(set.states.size(), 2u);
  EXPECT_EQ(set.Default()->name, "a");
  EXPECT_FLOAT_EQ(set.Find("a")->tracks.alpha.Evaluate(0.25f), 0.75f);
}

TEST(AnimationSet, AMalformedSetGivesAClearErrorAndAnEmptySet) {
  struct Case {
    const char* json;
    // A piece of the message that must point at the fault. Indexes count from zero:
    // tracks.alpha[0][1] is the value of the first key, and a repeated name is reported at the
    // second state that uses it.
    const char* place;
  } cases[] = {
      {"{ \"states\": [", "not valid JSON"},
      {"[1, 2]", "(top)"},
      {"{}", "no \"states\""},
      {R"({"states": []})", "at least one state"},
      {R"({"states": {"name": "idle"}})", "(top).states"},
      {R"({"states": [{"duration": 1}]})", "states[0]: a state needs a \"name\""},
      {R"({"states": [{"name": "idle"}]})", "states[0]: a state needs a \"duration\""},
      {R"({"states": [{"name": "a", "duration": 1}, {"name": "a", "duration": 2}]})", "states[1].name"},
      {R"({"states": [{"name": "a", "duration": -1}]})", "states[0].duration"},
      {R"({"states": [{"name": "a", "duration": "1"}]})", "states[0].duration"},
      {R"({"states": [{"name": "a", "duration": 1, "loop": 1}]})", "states[0].loop"},
      {R"({"states": [{"name": "a", "duration": 1, "tracks": {"position": [[0, 1, 2], [1, 3]]}}]})",
       "states[0].tracks.position[1]"},
      {R"({"states": [{"name": "a", "duration": 1, "tracks": {"alpha": [[0, "x"]]}}]})",
       "states[0].tracks.alpha[0][1]"},
      {R"({"states": [{"name": "a", "duration": 1, "tracks": {"colour": [[0, 1]]}}]})",
       "states[0].tracks.colour: unknown track"},
      {R"({"states": [{"name": "a", "duration": 1, "tracks": {"frames": [[0, 5]]}}]})",
       "states[0].tracks.frames[0][1]"},
      {R"({"states": [{"name": "a", "duration": 1, "tracks": {"scale": []}}]})", "states[0].tracks.scale"},
      {R"({"states": [{"name": "a", "duration": 1, "events": [{"time": 0.5}]}]})", "states[0].events[0]"},
      {R"({"states": [{"name": "a", "duration": 1}], "triggers": ["a"]})", "triggers"},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps the count of errors from adding up over the table.
    LogCapture log;
    std::string error;
    AnimationSet set = AnimationSet::Parse(c.json, "Nubling/Anim/Test", &error);
    // The set is refused as a whole: in the repeated-name case the first state is valid, yet it
    // isn't kept either.
    EXPECT_TRUE(set.states.empty()) << c.json;
    EXPECT_NE(error.find("Nubling/Anim/Test"), std::string::npos) << error;
    EXPECT_NE(error.find(c.place), std::string::npos) << c.json << "\n  gave: " << error;
    // This has to stop the test on failure, because the next line takes the last log line and
    // needs one to exist.
    ASSERT_EQ(log.count(Log::Level::Error), 1) << c.json;
    EXPECT_EQ(log.lines.back().second, error);
  }
}

TEST(AnimationSet, AMissingFileIsAnErrorNotACrash) {
  LogCapture log;
  std::string error;
  // A file that can't be read follows the same path as bad text: an empty set with the reason in
  // the error string. Default then has no first state to return and gives null.
  AnimationSet set = AnimationSet::LoadFile(testsupport::FixtureDir() / "anim" / "Nothing.json", &error);
  EXPECT_TRUE(set.states.empty());
  EXPECT_EQ(set.Default(), nullptr);
  EXPECT_NE(error.find("cannot be read"), std::string::npos);
}
