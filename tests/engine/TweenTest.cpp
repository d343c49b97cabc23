/*
 * Steps tweens through a World frame by frame and checks where the objects stand and when
 * completions fire. A static call starts a tween on a GameObject, world steps advance it and write
 * the object's transform, and the returned handle asks after the tween or ends it early. The
 * expected numbers rest on 60 steps to the second, so 0.5 s is 30 steps. Completion callbacks
 * record the frame number to pin the exact step, and seeded Randoms make the shakes repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Tween.h"
#include "engine/World.h"

using namespace engine;

namespace {

// A tolerance of 0 makes EXPECT_NEAR an exact comparison, for tweens that must land on their end
// value with no rounding left.
void ExpectVec3Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

// The parent's offset and scale of 2 keep world and local coordinates apart, so a target taken as
// local would miss. After 15 of 30 steps the progress is 0.5 × 0.5 = 0.25: x is 100 + 0.25 × 200 =
// 150, y is 50 + 0.25 × 200 = 100.
TEST(Tween, MoveReachesTheWorldPointAndCompletesOnTheFrameItsDurationEnds) {
  World world;
  GameObject& parent = world.CreateObject("parent");
  parent.transform().SetLocalPosition({100, 50, 0});
  parent.transform().SetLocalScale({2, 2, 1});
  GameObject& mover = parent.CreateChild("mover");

  std::vector<int64_t> completed;
  Tween tween =
      Tween::Move(mover, {300, 250, 0}, 0.5f, Curve::EaseInQuad(), [&] { completed.push_back(world.frame()); });
  world.StepFrames(15);
  // Half the time with an ease-in quad covers a quarter of the way.
  ExpectVec3Near(mover.transform().position(), {150, 100, 0});
  EXPECT_TRUE(tween.isActive());
  EXPECT_TRUE(Tween::IsTweening(mover));

  world.StepFrames(15);
  EXPECT_EQ(completed, std::vector<int64_t>{30});
  ExpectVec3Near(mover.transform().position(), {300, 250, 0});
  EXPECT_FALSE(tween.isActive());
  EXPECT_FALSE(Tween::IsTweening(mover));
  world.StepFrames(10);
  EXPECT_EQ(completed.size(), 1u);
}

TEST(Tween, LocalMoveWorksInTheParentsSpaceAndMayOvershoot) {
  World world;
  GameObject& parent = world.CreateObject("parent");
  parent.transform().SetLocalPosition({1000, 0, 0});
  GameObject& letter = parent.CreateChild("letter");
  Tween::LocalMove(letter, {0, 36, 0}, 0.25f, Curve::EaseOutBack());
  float highest = 0;
  for (int i = 0; i < 20; ++i) {
    // The peak comes before the end of the move, so the height is sampled after each step; the
    // move takes 15 steps and the other 5 show it settled.
    world.Step();
    highest = std::max(highest, letter.transform().localPosition().y);
  }
  EXPECT_GT(highest, 36.5f);
  ExpectVec3Near(letter.transform().localPosition(), {0, 36, 0});
}

TEST(Tween, ACompletionMayStartTheNextTweenOnTheSameObject) {
  World world;
  GameObject& letter = world.CreateObject("letter");
  std::vector<int64_t> landed;
  // The outer move ends on frame 15 and its callback starts the inner one during that step.
  // Landing on frame 30 leaves no room for a lost frame between them.
  Tween::LocalMove(letter, {0, 36, 0}, 0.25f, Curve::EaseInSine(), [&] {
    Tween::LocalMove(letter, {0, 0, 0}, 0.25f, Curve::EaseInBounce(), [&] { landed.push_back(world.frame()); });
  });
  world.StepFrames(40);
  EXPECT_EQ(landed, std::vector<int64_t>{30});
  ExpectVec3Near(letter.transform().localPosition(), {0, 0, 0}, 0);
}

TEST(Tween, ShakesStayInReachDieAwayAndEndExactlyAtRest) {
  enum Kind { Position, Rotation, Scale };
  for (Kind kind : {Position, Rotation, Scale}) {
    World world;
    GameObject& pivot = world.CreateObject("pivot");
    pivot.transform().SetLocalPosition({5, 6, 0});
    pivot.transform().SetLocalEulerAngles({0, 0, 30});
    pivot.transform().SetLocalScale({1, 1, 1});
    // Gives the offset from the resting value set above, so the same bounds serve all three kinds
    // of shake.
    auto read = [&] {
      if (kind == Position) return pivot.transform().localPosition() - Vec3{5, 6, 0};
      if (kind == Rotation) return pivot.transform().localEulerAngles() - Vec3{0, 0, 30};
      return pivot.transform().localScale() - Vec3{1, 1, 1};
    };
    Random random(7);
    Vec3 strength{10, 20, 0};
    if (kind == Position) Tween::ShakePosition(pivot, 1, strength, 10, random);
    if (kind == Rotation) Tween::ShakeRotation(pivot, 1, strength, 10, random);
    if (kind == Scale) Tween::ShakeScale(pivot, 1, strength, 10, random);

    float early = 0, late = 0;
    for (int frame = 1; frame <= 60; ++frame) {
      world.Step();
      Vec3 offset = read();
      EXPECT_LE(std::fabs(offset.x), 10.0f + 1e-4f);
      EXPECT_LE(std::fabs(offset.y), 20.0f + 1e-4f);
      EXPECT_EQ(offset.z, 0);
      // Peaks over the first 15 and last 16 frames are compared, because a single frame's offset
      // may happen to be small. An early peak of 12 needs a late one below 6.
      if (frame <= 15) early = std::max(early, offset.Length());
      if (frame >= 45) late = std::max(late, offset.Length());
    }
    EXPECT_GT(early, 5.0f) << kind;
    EXPECT_LT(late, early / 2) << kind;
    EXPECT_EQ(read(), (Vec3{0, 0, 0})) << kind;
  }
}

TEST(Tween, ShakesRepeatUnderTheSameSeed) {
  auto trace = [](uint64_t seed) {
    World world;
    GameObject& pivot = world.CreateObject("pivot");
    Random random(seed);
    Tween::ShakePosition(pivot, 0.5f, {8, 8, 0}, 12, random);
    std::vector<float> xs;
    for (int i = 0; i < 30; ++i) {
      world.Step();
      xs.push_back(pivot.transform().localPosition().x);
    }
    return xs;
  };
  EXPECT_EQ(trace(3), trace(3));
  EXPECT_NE(trace(3), trace(4));
}

TEST(Tween, DiesWithItsObjectWithoutCompleting) {
  World world;
  GameObject& mover = world.CreateObject("mover");
  bool completed = false;
  Tween tween = Tween::Move(mover, {100, 0, 0}, 0.5f, Curve::Linear(), [&] { completed = true; });
  world.StepFrames(5);
  world.Destroy(mover);
  world.StepFrames(60);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(tween.isActive());
  tween.Kill(true);  // the handle outlives the object safely
  EXPECT_FALSE(completed);
}

TEST(Tween, KillStopsWhereItIsOrCompletesAtTheEnd) {
  World world;
  GameObject& a = world.CreateObject("a");
  GameObject& b = world.CreateObject("b");
  int completions = 0;
  Tween ta = Tween::LocalMove(a, {60, 0, 0}, 1, Curve::Linear(), [&] { ++completions; });
  Tween tb = Tween::LocalMove(b, {60, 0, 0}, 1, Curve::Linear(), [&] { ++completions; });
  world.StepFrames(10);

  ta.Kill();
  EXPECT_FALSE(ta.isActive());
  tb.Kill(true);
  world.StepFrames(60);
  EXPECT_EQ(completions, 1);
  // Ten of 60 linear steps over 60 units leave a at 10, and the 60 steps after its kill must not
  // move it; b jumped to its end, firing the one completion.
  ExpectVec3Near(a.transform().localPosition(), {10, 0, 0});
  ExpectVec3Near(b.transform().localPosition(), {60, 0, 0}, 0);
}

TEST(Tween, KillAllEndsEveryTweenOfOneObjectOnly) {
  World world;
  GameObject& pivot = world.CreateObject("pivot");
  GameObject& other = world.CreateObject("other");
  Random random(1);
  Tween::ShakePosition(pivot, 1, {5, 5, 0}, 10, random);
  Tween::ShakeScale(pivot, 1, {0.2f, 0.2f, 0}, 10, random);
  Tween::LocalMove(other, {1, 1, 0}, 1);
  world.StepFrames(7);

  // Completing a shake puts its object back at rest, hence the exact position and scale below.
  EXPECT_EQ(Tween::KillAll(pivot, true), 2);
  EXPECT_FALSE(Tween::IsTweening(pivot));
  EXPECT_EQ(pivot.transform().localPosition(), (Vec3{0, 0, 0}));
  EXPECT_EQ(pivot.transform().localScale(), (Vec3{1, 1, 1}));
  EXPECT_TRUE(Tween::IsTweening(other));
}

TEST(Tween, CopiesOfATweenedTemplateCarryNoTweens) {
  World world;
  GameObject& original = world.CreateObject("template");
  Tween::LocalMove(original, {10, 0, 0}, 1);
  GameObject& copy = world.Instantiate(original, nullptr);
  EXPECT_FALSE(Tween::IsTweening(copy));
  world.StepFrames(60);
  // By now the template's own move has run its 60 steps, so a tween shared with the copy would
  // show here.
  EXPECT_EQ(copy.transform().localPosition(), (Vec3{0, 0, 0}));
}
