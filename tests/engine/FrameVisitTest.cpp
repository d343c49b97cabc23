#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"

namespace {

std::vector<std::string> calls;

class Ticker : public engine::Component {
 public:
  explicit Ticker(std::string name) : name_(std::move(name)) {}

 protected:
  void Start() override { calls.push_back(name_ + ".Start"); }
  void Update() override { calls.push_back(name_ + ".Update"); }

 private:
  std::string name_;
};

// A plain-data component: it has no per-frame work.
class Plain : public engine::Component {};

}  // namespace

TEST(FrameVisit, AComponentWokenLateStartsAndUpdatesInCreationOrder) {
  calls.clear();
  engine::World world;
  engine::GameObject& early = world.CreateObject("early");
  early.SetActive(false);
  early.AddComponent<Ticker>("early");
  world.CreateObject("late").AddComponent<Ticker>("late");
  world.StepFrames(5);
  calls.clear();
  early.SetActive(true);
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"early.Start", "early.Update", "late.Update"}));
}

TEST(FrameVisit, ADisabledComponentStartsWhenEnabled) {
  calls.clear();
  engine::World world;
  Ticker& ticker = world.CreateObject("o").AddComponent<Ticker>("t");
  ticker.SetEnabled(false);
  world.StepFrames(3);
  EXPECT_TRUE(calls.empty());
  ticker.SetEnabled(true);
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"t.Start", "t.Update"}));
}

TEST(FrameVisit, ComponentsWithoutFrameWorkDoNotDisturbTheOthers) {
  calls.clear();
  engine::World world;
  engine::GameObject& object = world.CreateObject("o");
  object.AddComponent<Plain>();
  object.AddComponent<Ticker>("t");
  object.AddComponent<Plain>();
  world.StepFrames(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"t.Start", "t.Update", "t.Update", "t.Update"}));
}

namespace {

// Pauses its own Update when told, and logs both phases with the frame they ran on.
class Pausing : public engine::Component {
 public:
  explicit Pausing(std::string name) : name_(std::move(name)) {}
  bool pauseNext = false;
  Pausing* resumeOnUpdate = nullptr;  // resumed from inside this one's Update

 protected:
  void Update() override {
    calls.push_back(name_ + ".Update" + std::to_string(world().frame()));
    if (pauseNext) PauseUpdate();
    pauseNext = false;
    if (resumeOnUpdate) resumeOnUpdate->ResumeUpdate();
    resumeOnUpdate = nullptr;
  }
  void LateUpdate() override { calls.push_back(name_ + ".Late" + std::to_string(world().frame())); }

 private:
  std::string name_;
};

}  // namespace

TEST(FrameVisit, APausedUpdateKeepsTheLateUpdateAndResumesInCreationOrder) {
  calls.clear();
  engine::World world;
  Pausing& first = world.CreateObject("a").AddComponent<Pausing>("a");
  Pausing& second = world.CreateObject("b").AddComponent<Pausing>("b");
  world.Step();
  second.pauseNext = true;
  world.Step();  // frame 2: b pauses itself
  first.resumeOnUpdate = &second;
  calls.clear();
  world.Step();  // frame 3: resumed from inside the Update walk, b's Update comes back after it
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Update3", "a.Late3", "b.Late3", "a.Update4", "b.Update4", "a.Late4",
                                             "b.Late4"}));
  first.pauseNext = true;
  world.Step();  // frame 5: a pauses
  calls.clear();
  first.ResumeUpdate();  // between frames: back in its place on the next
  world.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Update6", "b.Update6", "a.Late6", "b.Late6"}));
}
