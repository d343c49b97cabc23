// The small moving parts of the stage's look: effect parts, the moves counter's pulse, the defeat
// letters' drop and the egg's milk.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "data/EnumNames.h"
#include "data/Global.h"
#include "engine/Curve.h"
#include "engine/GameTime.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/objects/PuzzleEffect.h"
#include "puzzle/objects/PuzzleEffect_ImageAlpha.h"
#include "puzzle/objects/PuzzleEffect_Scale.h"
#include "puzzle/objects/PuzzleEgg.h"
#include "puzzle/objects/RemainAnimation_Count.h"
#include "puzzle/objects/WordFalldownAnimation.h"

using engine::Curve;

namespace {

// World time moves in whole frames, 60 to the second, so a span in seconds is turned into frames
// before stepping.
void StepSeconds(engine::World& world, double seconds) { world.StepFrames(engine::SecondsToFrames(seconds)); }

}  // namespace

TEST(PuzzleEffectParts, ACopiedEffectFadesAndGrowsByItselfAndThenGoes) {
  engine::World world;
  engine::GameObject& templ = world.CreateObject("Burst");
  // Switched off before any part is added, so nothing plays on the template itself. The last
  // check, that its alpha is still 1, rests on this.
  templ.SetActive(false);
  engine::Image& image = templ.AddComponent<engine::Image>();
  auto& fade = templ.AddComponent<PuzzleEffect_ImageAlpha>();
  fade.duration = 0.5f;
  fade.start = 1;
  fade.end = 0;
  auto& grow = templ.AddComponent<PuzzleEffect_Scale>();
  // Half the fade's length, so a quarter of a second in, the growth is finished while the fade is
  // only half way.
  grow.duration = 0.25f;
  grow.start = {0.5f, 0.5f, 1};
  grow.end = {1.5f, 1.5f, 1};
  auto& effect = templ.AddComponent<PuzzleEffect>();
  effect.destroyAfterPlay = true;
  (void)image;

  engine::GameObject& copy = world.Instantiate(templ, nullptr);
  // The template is off, so its copy is switched on by hand.
  copy.SetActive(true);
  // The effect destroys its own object, after which the plain reference must not be used. The Ref
  // reads null once the object is gone, so it is what the later checks ask.
  engine::Ref<engine::GameObject> alive(&copy);
  StepSeconds(world, 0.25);
  // 0.25 s of 0.5 s is half way from 1 to 0. One frame moves the alpha by 1/30, about 0.033, so
  // the tolerance of 0.05 allows for a frame either way.
  EXPECT_NEAR(copy.GetComponent<engine::Image>()->alpha(), 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(copy.transform().localScale().x, 1.5f) << "the shorter part is done";
  // The first step of a part is made as it is copied, so it is fully transparent on the frame that
  // ends 0.5 s after it was made.
  world.StepFrames(14);
  // Has to stop the test on failure, because the next line reads through the copy.
  ASSERT_NE(alive.get(), nullptr);
  EXPECT_FLOAT_EQ(copy.GetComponent<engine::Image>()->alpha(), 0) << "fully transparent 0.5 s after it was made";
  world.StepFrames(3);
  EXPECT_EQ(alive.get(), nullptr) << "a spent copy removes itself";
  EXPECT_FLOAT_EQ(templ.GetComponent<engine::Image>()->alpha(), 1) << "the template never played";
}

TEST(RemainCountPulse, ASecondChangeRestartsThePulseAndTheLabelComesBackToRest) {
  engine::World world;
  engine::GameObject& moves = world.CreateObject("Moves");
  engine::Label& label = moves.AddComponent<engine::Label>();
  // A plain local object rather than a component: it reaches the label through the pointers set
  // below, and stepping the world moves the label's scale.
  RemainAnimation_Count pulse;
  pulse.targetObject = &label;
  pulse.countdownText = &label;
  pulse.duration = 0.3f;
  pulse.scaleTo = {1.35f, 1.35f, 1};
  // The bump peaks at 0.3 of the duration: 0.3 of 0.3 s is 0.09 s, the moment the test first looks
  // at the scale.
  pulse.scaleXCurve = pulse.scaleYCurve = Curve::Bump(0.3f);
  pulse.Play(0);
  StepSeconds(world, 0.09);  // at the peak
  EXPECT_NEAR(moves.transform().localScale().x, 1.35f, 0.02f);
  pulse.Play(0);  // the next move
  world.Step();
  // One frame is about 0.017 s, far short of the peak at 0.09 s, so a restarted pulse is still
  // small. One that ran on from the first would be near 1.35.
  EXPECT_LT(moves.transform().localScale().x, 1.2f) << "started again, not stacked on the first";
  // Longer than the whole 0.3 s pulse, so the scale must be back at exactly 1 and not merely close
  // to it.
  StepSeconds(world, 0.4);
  EXPECT_FLOAT_EQ(moves.transform().localScale().x, 1);
  EXPECT_FALSE(pulse.isPlay());
}

TEST(WordFalldown, ABouncingDropPassesBelowItsRestBeforeItSettles) {
  engine::World world;
  engine::GameObject& letter = world.CreateObject("Letter");
  engine::Image& word = letter.AddComponent<engine::Image>();
  WordFalldownAnimation drop;
  drop.targetObject = &word;
  drop.duration = 0.5f;
  drop.from = {0, 360, 0};
  drop.to = {0, 0, 0};
  // The value 1.2 at 0.6 of the time carries the letter past its goal: 360 - 360 * 1.2 = -72,
  // reached 0.3 s into the drop.
  drop.translateCurve = Curve::Piecewise({{0, 0}, {0.6f, 1.2f}, {1, 1}});  // overshoots
  drop.alphaCurve = Curve::Piecewise({{0, 0}, {0.35f, 1}, {1, 1}});
  drop.Play(0);
  float lowest = 1e9f;
  // 40 frames are about 0.67 s, enough for the 0.5 s drop to finish. The height is sampled on
  // every frame because the lowest point comes midway and is gone by the end.
  for (int frame = 0; frame < 40; ++frame) {
    world.Step();
    lowest = std::min(lowest, letter.transform().localPosition().y);
  }
  EXPECT_LT(lowest, -50) << "carried below its resting place";
  EXPECT_FLOAT_EQ(letter.transform().localPosition().y, 0);
  EXPECT_FLOAT_EQ(word.alpha(), 1);
}

// Pairs the grade the egg starts with and the picture it must show once the milk has run its
// course.
class EggMilk : public ::testing::TestWithParam<std::pair<Global::Grade, const char*>> {};

TEST_P(EggMilk, TheMilkShowsTheNextGradesEggButALegendStaysLegend) {
  const auto [grade, shownAfter] = GetParam();
  // Both values are static, so they are set before the egg exists and put back at the end of the
  // test.
  PuzzleManager::eggGrade = grade;
  PuzzleManager::useMilk = true;
  engine::World world;
  engine::GameObject& object = world.CreateObject("Egg");
  // Kept off while its image, effect objects and delays are assigned, so the egg does not start
  // with them half set.
  object.SetActive(false);
  PuzzleEgg& egg = object.AddComponent<PuzzleEgg>();
  egg.eggImage = &object.AddComponent<engine::Image>();
  engine::GameObject& root = world.CreateObject("MilkRoot");
  engine::GameObject& step = world.CreateObject("Step1");
  egg.milkEffectRoot = &root;
  egg.step1 = &step;
  egg.step1Delay = 0.5f;
  egg.step2Delay = egg.step3Delay = 0.5f;
  object.SetActive(true);
  world.Step();
  EXPECT_EQ(egg.eggImage->picture, std::string("Egg/") + std::string(Global::EnumName(grade)));
  EXPECT_FALSE(root.activeSelf());
  // Just past the start delay: the effect has begun, but the first step's 0.5 s has not run out,
  // so its object is still on.
  StepSeconds(world, PuzzleEgg::kMilkStartDelay + 0.1);
  EXPECT_TRUE(root.activeSelf());
  EXPECT_TRUE(step.activeSelf());
  // Three delays of 0.5 s make 1.5 s, and the 0.1 s already passed is the margin.
  StepSeconds(world, 1.5);
  EXPECT_FALSE(step.activeSelf());
  EXPECT_TRUE(root.activeSelf()) << "the milk's mark stays";
  EXPECT_EQ(egg.eggImage->picture, shownAfter);
  // Restores the statics for the tests that follow in this process. The checks above are all
  // EXPECTs, which carry on after a failure, so this is reached either way.
  PuzzleManager::useMilk = false;
  PuzzleManager::eggGrade = Global::Grade::Common;
}

// Two grades that move up by one, and the highest, which has nowhere to go.
INSTANTIATE_TEST_SUITE_P(Grades, EggMilk,
                         ::testing::Values(std::pair{Global::Grade::Common, "Egg/Rare"},
                                           std::pair{Global::Grade::Epic, "Egg/Legend"},
                                           std::pair{Global::Grade::Legend, "Egg/Legend"}));
