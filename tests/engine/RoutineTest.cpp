/*
 * Checks when coroutine routines resume, in what order, and what stops them. A test starts
 * routines on a component, steps the world a number of frames at 60 a second, and compares the
 * frame numbers or tags that the routines recorded. StartRoutine runs the body at once up to its
 * first wait; later parts run during StepFrames. Routines write through references to the test's
 * locals, so those must outlive the steps.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/AnimationBase.h"
#include "engine/GameTime.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Has no behaviour of its own; it only gives the tests a component to start routines on.
struct Probe : Component {};

Routine WaitThenRecord(World& world, double seconds, std::vector<int64_t>& frames) {
  co_await WaitSeconds(seconds);
  frames.push_back(world.frame());
}

// The tag is taken by value so that the coroutine keeps its own copy; a reference to the caller's
// temporary would dangle after the first wait.
Routine Tag(std::vector<std::string>& log, std::string tag, double seconds) {
  co_await WaitSeconds(seconds);
  log.push_back(tag);
}

Routine Inner(std::vector<std::string>& log) {
  log.push_back("inner start");
  co_await WaitFrame{};
  log.push_back("inner end");
}

Routine Outer(World& world, std::vector<std::string>& log) {
  co_await Inner(log);
  log.push_back("outer after inner @" + std::to_string(world.frame()));
}

Routine ProgressThenRecord(World& world, float duration, std::vector<int64_t>& frames) {
  co_await RunProgress(duration, [](float) {});
  frames.push_back(world.frame());
}

}  // namespace

TEST(Routine, HalfSecondWaitResumesOnFrame30) {
  World world;
  auto& probe = world.CreateObject("probe").AddComponent<Probe>();
  std::vector<int64_t> frames;
  probe.StartRoutine(WaitThenRecord(world, 0.5, frames));
  world.StepFrames(40);
  EXPECT_EQ(frames, std::vector<int64_t>{30});
}

TEST(Routine, WaitsCountWholeFramesFromTheFrameTheyBegin) {
  struct Case {
    double seconds;
    int64_t expectedFrame;
  } cases[] = {{0.0, 1}, {1.0 / 60, 1}, {0.02, 2}, {0.5f, 30}, {1.0, 60}, {0.7, 42}};
  for (const Case& c : cases) {
    World world;
    auto& probe = world.CreateObject("probe").AddComponent<Probe>();
    std::vector<int64_t> frames;
    probe.StartRoutine(WaitThenRecord(world, c.seconds, frames));
    world.StepFrames(70);
    ASSERT_EQ(frames.size(), 1u) << c.seconds;
    EXPECT_EQ(frames[0], c.expectedFrame) << c.seconds;
  }
}

TEST(Routine, TimesTooLongToCountAreHeldAtTheLongestWait) {
  // A content time of any size must neither wrap into the past (resuming at once) nor overflow.
  for (double seconds : {1e19, 2e21, std::numeric_limits<double>::infinity()})
    EXPECT_EQ(SecondsToFrames(seconds), kMaxFrames) << seconds;
  EXPECT_EQ(SecondsToFrames(std::numeric_limits<double>::quiet_NaN()), 0);
  World world;
  auto& probe = world.CreateObject("probe").AddComponent<Probe>();
  std::vector<int64_t> frames;
  probe.StartRoutine(WaitThenRecord(world, 2e21, frames));
  world.StepFrames(120);
  EXPECT_TRUE(frames.empty());
}

TEST(Routine, DueOnTheSameFrameResumeInStartOrder) {
  World world;
  auto& probe = world.CreateObject("probe").AddComponent<Probe>();
  std::vector<std::string> log;
  // The later-started routine has the earlier wake-up time, yet both are due on frame 30.
  probe.StartRoutine(Tag(log, "first", 0.5));
  world.StepFrames(10);
  // Started after frame 10 with 20 frames to wait, it is due on frame 30, the same as the 30
  // frames counted from the start.
  probe.StartRoutine(Tag(log, "second", 20.0 / 60));
  world.StepFrames(30);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST(Routine, DestroyedObjectsRoutinesNeverResume) {
  World world;
  GameObject& object = world.CreateObject("doomed");
  auto& probe = object.AddComponent<Probe>();
  std::vector<std::string> log;
  probe.StartRoutine(Tag(log, "resumed", 0.1));
  // Destroy on the very frame the routine is due: it still must not run.
  struct Destroyer : Component {
    GameObject* target = nullptr;
    int64_t onFrame = 0;
    void Update() override {
      if (world().frame() == onFrame) world().Destroy(*target);
    }
  };
  auto& destroyer = world.CreateObject("destroyer").AddComponent<Destroyer>();
  destroyer.target = &object;
  // 0.1 s is 6 frames, so the destruction in Update falls on the frame the routine is due.
  destroyer.onFrame = 6;
  world.StepFrames(20);
  EXPECT_TRUE(log.empty());
  // The routine must also leave the scheduler's count, not merely stay silent.
  EXPECT_EQ(world.routines().runningCount(), 0u);
}

TEST(Routine, StopsWhenItsObjectGoesInactiveAndCannotStartOnOne) {
  World world;
  GameObject& object = world.CreateObject("o");
  auto& probe = object.AddComponent<Probe>();
  std::vector<std::string> log;
  RoutineHandle h = probe.StartRoutine(Tag(log, "x", 0.1));
  EXPECT_TRUE(probe.IsRoutineRunning(h));
  object.SetActive(false);
  EXPECT_FALSE(probe.IsRoutineRunning(h));
  // The returned handle tests false when the object is inactive.
  EXPECT_FALSE(probe.StartRoutine(Tag(log, "y", 0.1)));
  world.StepFrames(20);
  EXPECT_TRUE(log.empty());
}

TEST(Routine, AwaitingARoutineRunsItInline) {
  World world;
  auto& probe = world.CreateObject("probe").AddComponent<Probe>();
  std::vector<std::string> log;
  probe.StartRoutine(Outer(world, log));
  // No frame has been stepped yet: the start alone runs through Outer into Inner, up to its wait.
  EXPECT_EQ(log, std::vector<std::string>{"inner start"});
  world.StepFrames(3);
  // The outer routine goes on in the same frame in which the inner one ends, so nesting costs no
  // extra frame.
  EXPECT_EQ(log, (std::vector<std::string>{"inner start", "inner end", "outer after inner @1"}));
}

TEST(Routine, StoppingOneselfWhileRunningIsSafe) {
  World world;
  auto& probe = world.CreateObject("probe").AddComponent<Probe>();
  int steps = 0;
  // Declared before the body, which captures it by reference, because the handle exists only once
  // StartRoutine returns. The first step runs before that assignment; the handle is first used at
  // step 3, on frame 2.
  RoutineHandle self;
  // The closure is a named local because a coroutine lambda reads its captures through the closure
  // object; a temporary one would be gone by the second step.
  auto body = [&]() -> Routine {
    for (;;) {
      ++steps;
      if (steps == 3) probe.StopRoutine(self);
      // After stopping itself the routine still runs on to this wait and is not resumed from it.
      co_await WaitFrame{};
    }
  };
  self = probe.StartRoutine(body());
  world.StepFrames(10);
  EXPECT_EQ(steps, 3);
}

TEST(Routine, WaitUntilAndWaitRoutine) {
  World world;
  auto& probe = world.CreateObject("probe").AddComponent<Probe>();
  bool flag = false;
  std::vector<int64_t> frames;
  auto untilFlag = [&]() -> Routine {
    co_await WaitUntil([&] { return flag; });
    frames.push_back(world.frame());
  };
  RoutineHandle waiter = probe.StartRoutine(untilFlag());
  auto afterWaiter = [&]() -> Routine {
    co_await WaitRoutine(waiter);
    // The minus sign tells the two routines' entries apart in the shared list.
    frames.push_back(-world.frame());
  };
  probe.StartRoutine(afterWaiter());
  world.StepFrames(5);
  flag = true;
  world.StepFrames(2);
  // The flag is set after frame 5, so the condition holds on frame 6, and the routine waiting for
  // the first one finishes on that same frame.
  EXPECT_EQ(frames, (std::vector<int64_t>{6, -6}));
}

TEST(Routine, AWaitOfAnAnimationsDurationEndsOnTheFrameItsProgressRoutineDoes) {
  // An animation with nothing to show may wait instead of running its progress frame by frame.
  for (float duration : {0.0f, -1.0f, 1.0f / 60, 0.02f, 0.25f, 1.0f / 3, 0.49999997f, 0.5f, 0.70001f, 1.3f}) {
    World world;
    auto& probe = world.CreateObject("probe").AddComponent<Probe>();
    std::vector<int64_t> waited, progressed;
    probe.StartRoutine(WaitThenRecord(world, duration, waited));
    probe.StartRoutine(ProgressThenRecord(world, duration, progressed));
    // The longest duration, 1.3 s, takes 78 frames, so 90 are enough for all of them to finish.
    world.StepFrames(90);
    ASSERT_EQ(waited.size(), 1u) << duration;
    EXPECT_EQ(waited, progressed) << duration;
  }
}
