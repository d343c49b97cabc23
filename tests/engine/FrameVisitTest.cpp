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
