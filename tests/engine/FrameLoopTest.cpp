#include "engine/FrameLoop.h"

#include <gtest/gtest.h>

#include "engine/World.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// A real clock the test moves by hand.
struct FakeClock {
  std::chrono::nanoseconds now{5s};
  FrameLoop::Clock clock() {
    return [this] { return now; };
  }
};

constexpr std::chrono::nanoseconds kFrame{16'666'667};  // 1/60 s, rounded up

}  // namespace

TEST(FrameLoop, RunsOneFramePerSixtiethOfASecond) {
  World world;
  FakeClock real;
  FrameLoop loop(world, FrameLoop::Mode::RealTime, real.clock());
  EXPECT_EQ(loop.Advance(), 0);
  real.now += 8ms;
  EXPECT_EQ(loop.Advance(), 0);
  real.now += 9ms;
  EXPECT_EQ(loop.Advance(), 1);
  // A whole second in 1 ms steps is exactly 60 frames: nothing drifts from rounding.
  for (int i = 0; i < 1000; ++i) {
    real.now += 1ms;
    loop.Advance();
  }
  EXPECT_EQ(world.frame(), 61);
}

TEST(FrameLoop, AStallCatchesUpAtMostFourFramesAndDropsTheRest) {
  World world;
  FakeClock real;
  FrameLoop loop(world, FrameLoop::Mode::RealTime, real.clock());
  real.now += 1s + 5ms;  // 60 frames and a part
  EXPECT_EQ(loop.Advance(), FrameLoop::kMaxCatchUpFrames);
  EXPECT_EQ(loop.framesDropped(), 56);
  EXPECT_EQ(loop.Advance(), 0);  // the backlog is gone, not caught up later
  real.now += 12ms;              // 5 ms already under way + 12 ms: one frame
  EXPECT_EQ(loop.Advance(), 1);
  EXPECT_EQ(world.frame(), 5);
}

TEST(FrameLoop, TellsHowLongUntilTheNextFrame) {
  World world;
  FakeClock real;
  FrameLoop loop(world, FrameLoop::Mode::RealTime, real.clock());
  EXPECT_EQ(loop.TimeUntilNextFrame(), kFrame);
  real.now += 10ms;
  EXPECT_EQ(loop.TimeUntilNextFrame(), kFrame - 10ms);
  real.now += 10ms;
  EXPECT_EQ(loop.TimeUntilNextFrame(), 0ns);
  real.now -= 1s;  // a clock that steps back owes no time
  loop.Advance();
  EXPECT_EQ(world.frame(), 0);
}

TEST(FrameLoop, BackToBackRunsEveryFrameAtOnce) {
  World world;
  FakeClock real;
  FrameLoop loop(world, FrameLoop::Mode::BackToBack, real.clock());
  for (int i = 0; i < 10; ++i) EXPECT_EQ(loop.Advance(), 1);
  EXPECT_EQ(world.frame(), 10);
  EXPECT_EQ(loop.TimeUntilNextFrame(), 0ns);
  loop.Run([&] { return world.frame() == 250; });
  EXPECT_EQ(world.frame(), 250);
}

TEST(FrameLoop, RunInRealTimeSleepsBetweenFrames) {
  World world;
  FakeClock real;
  int sleeps = 0;
  FrameLoop loop(world, FrameLoop::Mode::RealTime, real.clock(), [&](std::chrono::nanoseconds d) {
    ++sleeps;
    real.now += d;
  });
  const auto start = real.now;
  loop.Run([&] { return world.frame() == 120; });
  EXPECT_EQ(world.frame(), 120);
  EXPECT_EQ(loop.framesDropped(), 0);
  EXPECT_NEAR(std::chrono::duration<double>(real.now - start).count(), 2.0, 1e-6);
  EXPECT_GE(sleeps, 120);
}
