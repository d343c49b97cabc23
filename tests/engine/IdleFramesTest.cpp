#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/World.h"

namespace {

// Finds nothing to do each late update, as a layout whose children stand still.
class Quiet : public engine::Component {
 protected:
  void LateUpdate() override { FoundNothingToDo(); }
};

// Does something every frame.
class Busy : public engine::Component {
 protected:
  void Update() override { ++updates; }
  int updates = 0;
};

engine::Routine NoteAfter(double seconds, engine::World& world, std::vector<int64_t>& frames) {
  co_await engine::WaitSeconds(seconds);
  frames.push_back(world.frame());
  co_await engine::WaitSeconds(seconds);
  frames.push_back(world.frame());
}

// A quiet world with a routine that notes two frames half a second apart; `skip` passes over idle
// frames before each step, as a headless run does.
std::vector<int64_t> NotedFrames(bool skip) {
  engine::World world;
  Quiet& quiet = world.CreateObject("layout").AddComponent<Quiet>();
  world.Step();  // it starts: that frame is not idle
  std::vector<int64_t> frames;
  quiet.StartRoutine(NoteAfter(0.5, world, frames));
  world.Step();  // the routine began outside a frame: the next frame is always run
  while (frames.size() < 2) {
    if (skip) world.SkipIdleFrames(world.IdleFramesAhead());
    world.Step();
  }
  return frames;
}

}  // namespace

TEST(IdleFrames, SkippingTheFramesAQuietWorldFindsIdleWakesItsRoutinesOnTheSameFrames) {
  EXPECT_EQ(NotedFrames(true), NotedFrames(false));
  EXPECT_EQ(NotedFrames(true), (std::vector<int64_t>{31, 61}));
}

TEST(IdleFrames, AQuietWorldIsIdleUpToTheFrameBeforeItsNextWake) {
  engine::World world;
  Quiet& quiet = world.CreateObject("layout").AddComponent<Quiet>();
  world.Step();
  EXPECT_EQ(world.IdleFramesAhead(), 0);  // something started
  world.Step();
  EXPECT_GT(world.IdleFramesAhead(), 1000000);  // nothing is ever due
  quiet.SleepFramesUntil(world.frame() + 10);
  world.Step();
  EXPECT_EQ(world.IdleFramesAhead(), 8);
  world.SkipIdleFrames(100);  // held at the frames known idle
  EXPECT_EQ(world.frame(), 11);
}

TEST(IdleFrames, AFrameThatRanAnythingElseIsNotIdle) {
  struct Case {
    const char* what;
    std::function<void(engine::World&, engine::GameObject&)> add;
    int64_t idleAhead = 0;  // after three frames
  };
  const Case cases[] = {
      {"a component that does not say it found nothing to do",
       [](engine::World&, engine::GameObject& o) { o.AddComponent<Busy>(); }},
      {"a routine resumed every frame",
       [](engine::World&, engine::GameObject& o) {
         o.GetComponent<Quiet>()->StartRoutine([]() -> engine::Routine {
           for (;;) co_await engine::WaitFrame{};
         }());
       }},
      {"a routine waiting for a condition",
       [](engine::World&, engine::GameObject& o) {
         o.GetComponent<Quiet>()->StartRoutine(
             []() -> engine::Routine { co_await engine::WaitUntil([] { return false; }); }());
       }},
      {"an object destroyed a second later, on frame 60: idle up to it",
       [](engine::World& w, engine::GameObject& o) { w.Destroy(o, 1.0); }, 60 - 3 - 1},
      {"input read", [](engine::World& w, engine::GameObject&) { w.onInput = [] {}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::World world;
    engine::GameObject& object = world.CreateObject("o");
    object.AddComponent<Quiet>();
    c.add(world, object);
    world.StepFrames(3);
    EXPECT_EQ(world.IdleFramesAhead(), c.idleAhead);
  }
}
