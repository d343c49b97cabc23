// The continuous egg carousel: eggs follow the drag and settle on a slot.
#include "screens/hatch/SlideEgg.h"

#include <gtest/gtest.h>

#include "engine/GameTime.h"
#include "engine/Visuals.h"
#include "engine/World.h"

namespace {

class SlideEggTest : public ::testing::Test {
 protected:
  // The pivot, the eggs and the listener are set before the first Step, so the carousel's first
  // frame already has them.
  void SetUp() override {
    engine::GameObject& root = world.CreateObject("Slide");
    engine::GameObject& pivot = root.CreateChild("Pivot");
    pivot.transform().SetLocalPosition({0, 50, 2});
    slide = &root.AddComponent<SlideEgg>();
    slide->centerPivot = &pivot;
    for (int i = 0; i < 5; ++i) slide->eggs.push_back(&root.CreateChild("Egg" + std::to_string(i)).AddComponent<engine::Image>());
    slide->onEggSelect.AddListener([this](const std::string& index) { selected.push_back(index); });
    world.Step();
  }
  engine::Transform& Egg(int i) { return slide->eggs[i]->transform(); }
  // Splits the distance over four moves, as a real drag arrives in parts. A drag of -304 becomes
  // four deltas of -76.
  void DragBy(float dx) {
    engine::PointerEventData data;
    slide->OnBeginDrag(data);
    data.delta = {dx / 4, 0};
    for (int i = 0; i < 4; ++i) slide->OnDrag(data);
    slide->OnEndDrag(data);
  }

  engine::World world;
  SlideEgg* slide = nullptr;
  std::vector<std::string> selected;
};

}  // namespace

// An egg n places out stands at n * 380 + n * n * n * 12, so 392 and 856, and shrinks by 0.2 a
// place. The ring wraps: eggs 4 and 3 stand to the left. centerIndex is the middle of the five
// places, not the egg shown there.
TEST_F(SlideEggTest, AtRestTheFirstEggIsCentredAndTheOthersSpreadAndShrinkAroundIt) {
  EXPECT_EQ(slide->centerIndex, 2);
  EXPECT_EQ(Egg(0).localPosition().x, 0);
  EXPECT_EQ(Egg(0).localPosition().y, 50);
  EXPECT_EQ(Egg(0).localPosition().z, 2);
  EXPECT_FLOAT_EQ(Egg(1).localPosition().x, 380 + 12);
  EXPECT_FLOAT_EQ(Egg(2).localPosition().x, 2 * 380 + 8 * 12);
  EXPECT_FLOAT_EQ(Egg(4).localPosition().x, -380 - 12);
  EXPECT_FLOAT_EQ(Egg(3).localPosition().x, -2 * 380 - 8 * 12);
  EXPECT_FLOAT_EQ(Egg(1).localScale().x, 0.8f);
  EXPECT_FLOAT_EQ(Egg(3).localScale().y, 0.6f);
}

// The drag of -0.8 of a slot rounds to -1. The egg is announced on release, before the slide has
// settled.
TEST_F(SlideEggTest, ADragLeftOfAlmostOneSlotSettlesOnTheNextEggAndAnnouncesIt) {
  DragBy(-0.8f * 380);
  EXPECT_EQ(selected, std::vector<std::string>{"1"});
  world.StepFrames(engine::SecondsToFrames(0.25));
  EXPECT_FLOAT_EQ(slide->delta, -1);
  EXPECT_NEAR(Egg(1).localPosition().x, 0, 1e-3);
  EXPECT_FLOAT_EQ(Egg(1).localScale().x, 1);
}

// A drag of 1.2 slots rounds to 1, and one before egg 0 is egg 4.
TEST_F(SlideEggTest, ADragRightPastTheFirstEggWrapsToTheLast) {
  DragBy(1.2f * 380);
  EXPECT_EQ(selected, std::vector<std::string>{"4"});
  world.StepFrames(engine::SecondsToFrames(0.25));
  EXPECT_NEAR(Egg(4).localPosition().x, 0, 1e-3);
}
