/*
 * Counts the exact frames on which an animation applies progress, reports itself as playing and
 * finishes, with 60 frames to the second. Play starts the record's frame routine and a wrapper
 * that times isPlay, and both are tied to the target's object. The recording subclass notes frame
 * numbers as its routine runs, and the tests compare them after stepping the world. Later tests
 * end the animation early through Stop, the target, the world or the record itself.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/AnimationBase.h"
#include "engine/World.h"

using namespace engine;

namespace {

struct Target : ClonableComponent<Target> {};

// Records every frame on which its frame routine applied a progress, and when it finished.
struct RecordingAnimation : AnimationBase<Target> {
  std::vector<std::pair<int64_t, float>> applied;
  std::vector<int64_t> finished;

  Routine PlayRoutine() override {
    // The callback holds a pointer to this record, so the routine must not run on after the record
    // is gone.
    co_await RunProgress(duration, [this](float p) { applied.push_back({World::Current()->frame(), p}); });
    // Reached only when the progress has run its course, so an empty list shows that the routine
    // was cut short.
    finished.push_back(World::Current()->frame());
  }
};

struct Fixture {
  World world;
  GameObject& object = world.CreateObject("target");
  Target& target = object.AddComponent<Target>();
  // Declared after the world, so it is destroyed first, while the world and the target still
  // exist.
  RecordingAnimation animation;
  Fixture() { animation.targetObject = &target; }
};

}  // namespace

TEST(AnimationBase, IsPlayCoversDelayPlusExtraDelayPlusDuration) {
  Fixture f;
  f.animation.delay = 0.2f;
  f.animation.duration = 1;
  f.animation.Play(0.5f);  // on frame 0

  // Play has already taken effect on frame 0, before any step, so that frame is counted here.
  int64_t framesPlaying = f.animation.isPlay() ? 1 : 0;
  for (int i = 0; i < 200; ++i) {
    f.world.Step();
    if (f.animation.isPlay()) ++framesPlaying;
  }
  EXPECT_EQ(framesPlaying, 102);  // 1.7 s: frames 0..101

  ASSERT_FALSE(f.animation.applied.empty());
  // The delays add up to 0.7 s, or 42 frames. The first value is already one step, 1/60, so sixty
  // values fill frames 42 to 101 and the last is exactly 1.
  EXPECT_EQ(f.animation.applied.front().first, 42);  // 0.7 s after the call
  EXPECT_FLOAT_EQ(f.animation.applied.front().second, 1.0f / 60);
  EXPECT_EQ(f.animation.applied.back(), (std::pair<int64_t, float>{101, 1.0f}));
  EXPECT_EQ(f.animation.applied.size(), 60u);
  // The frame routine ends on the frame after progress reached 1, with the wrapper.
  EXPECT_EQ(f.animation.finished, std::vector<int64_t>{102});
}

TEST(AnimationBase, ProgressNeverPassesOneAndZeroDurationCompletesAtOnce) {
  struct Case {
    float duration;
    size_t frames;
  } cases[] = {{0.5f, 30}, {0.3f, 18}, {0.28f, 17}, {0, 1}, {-1, 1}};
  for (const Case& c : cases) {
    Fixture f;
    f.animation.duration = c.duration;
    f.animation.Play();
    f.world.StepFrames(40);
    ASSERT_EQ(f.animation.applied.size(), c.frames) << c.duration;
    for (size_t i = 1; i < c.frames; ++i) EXPECT_GT(f.animation.applied[i].second, f.animation.applied[i - 1].second);
    EXPECT_EQ(f.animation.applied.back().second, 1.0f) << c.duration;
    EXPECT_FALSE(f.animation.isPlay());
  }
}

TEST(AnimationBase, PlayingAgainRestartsWithoutASecondCopy) {
  Fixture f;
  f.animation.duration = 0.5f;
  f.animation.Play();
  f.world.StepFrames(10);
  // Drops the first run's ten entries, so what follows belongs to the second Play. A surviving
  // first routine would add entries of its own and finish on frame 30.
  f.animation.applied.clear();

  f.animation.Play();  // on frame 10
  f.world.StepFrames(40);
  // One routine only: one entry per frame, starting again from the first step.
  ASSERT_EQ(f.animation.applied.size(), 30u);
  EXPECT_EQ(f.animation.applied.front(), (std::pair<int64_t, float>{10, 1.0f / 30}));
  EXPECT_EQ(f.animation.applied.back().first, 39);
  EXPECT_EQ(f.animation.finished, std::vector<int64_t>{40});
}

TEST(AnimationBase, StopEndsBothRoutinesAndClearsIsPlay) {
  Fixture f;
  f.animation.duration = 1;
  f.animation.Play();
  f.world.StepFrames(5);
  f.animation.Stop();
  EXPECT_FALSE(f.animation.isPlay());
  size_t appliedAtStop = f.animation.applied.size();
  // Eighty frames exceed the sixty of the whole run, so a routine still alive would have finished
  // by then.
  f.world.StepFrames(80);
  EXPECT_EQ(f.animation.applied.size(), appliedAtStop);
  EXPECT_TRUE(f.animation.finished.empty());
}

TEST(AnimationBase, PlayActivatesTheTargetsObject) {
  Fixture f;
  f.object.SetActive(false);
  f.animation.duration = 0.1f;
  f.animation.Play();
  EXPECT_TRUE(f.object.activeSelf());
  f.world.StepFrames(10);
  EXPECT_EQ(f.animation.finished.size(), 1u);
}

TEST(AnimationBase, RoutinesEndWithTheTargetsObject) {
  Fixture f;
  f.animation.duration = 1;
  f.animation.Play();
  f.world.StepFrames(3);
  f.world.Destroy(f.object);
  size_t applied = f.animation.applied.size();
  f.world.StepFrames(80);
  EXPECT_LE(f.animation.applied.size(), applied + 1);  // at most the frame of the destroy itself
  EXPECT_TRUE(f.animation.finished.empty());
  f.animation.Play();  // a destroyed target is refused, not a crash
}

TEST(AnimationBase, AComponentAnimatingItselfCanGoWithTheWorldMidPlay) {
  // The component owns the animation and is also its target, so both go in the same destruction.
  // The world is torn down at the end of the test with the routine still waiting, and that
  // teardown is the real check.
  struct Popup : Target {
    RecordingAnimation show;
    Popup() { show.targetObject = this; }
  };
  World world;
  Popup& popup = world.CreateObject("popup").AddComponent<Popup>();
  popup.show.duration = 1;
  popup.show.Play();
  world.StepFrames(3);
  EXPECT_TRUE(popup.show.isPlay());
}

TEST(AnimationBase, ARecordDestroyedWhilePlayingTakesItsRoutinesWithIt) {
  Fixture f;
  {
    // The inner scope ends the record after one step, while its target and world live on.
    RecordingAnimation shortLived;
    shortLived.targetObject = &f.target;
    shortLived.duration = 1;
    shortLived.Play();
    f.world.Step();
  }
  f.world.StepFrames(70);  // would touch the dead record if its routines ran on
  SUCCEED();
}
