// The on-screen advert stand-in through the game's door to adverts, AdServiceHelper::ShowRewardedAd,
// with taps at its skip button where a player would tap.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Button.h"
#include "engine/HitTest.h"
#include "engine/PointerInput.h"
#include "engine/Services.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "shell/AdServiceHelper.h"
#include "shell/OnScreenAdService.h"
#include "shell/RewardedAdvert.h"
#include "tests/ui/PointerDriver.h"
#include "ui/UiBuild.h"

using engine::AdResult;
using engine::GameObject;
using Forced = OnScreenAdService::Forced;

namespace {

// Leaves the choice of service to each test, since the forced outcome is given when the service is
// installed.
class RewardedAdvertTest : public testing::Test {
 protected:
  void TearDown() override { engine::Services::ResetToHeadless(); }

  // The step after adding the helper lets it get going before the first advert is asked for.
  void Start(Forced forced) {
    engine::Services::Install<OnScreenAdService>(forced);
    world.CreateObject("AdServiceHelper").AddComponent<AdServiceHelper>();
    world.Step();
  }
  void Ask() {
    AdServiceHelper::ShowRewardedAd([this](AdResult r) { results.push_back(r); });
  }
  void StepSeconds(double seconds) { world.StepFrames(engine::SecondsToFrames(seconds)); }
  // Null while no advert is on screen, which the tests use to tell whether one is shown.
  GameObject* Advert() const { return world.Find(RewardedAdvert::kObjectName); }
  // Goes through pointer input at the object's middle rather than calling the button, so whatever
  // lies on top there receives the tap.
  void TapAt(const std::string& path) {
    engine::Vec2 c[4];
    engine::WorldCorners(*world.Find(path), c);
    input.PointerDown(0, (c[0] + c[2]) * 0.5f);
    input.PointerUp(0, (c[0] + c[2]) * 0.5f);
    world.Step();
  }

  engine::World world;
  engine::PointerInput input{world};
  std::vector<AdResult> results;
};

}  // namespace

TEST_F(RewardedAdvertTest, AnAdvertWatchedToTheEndCountsDownAndFinishes) {
  Start(Forced::None);
  Ask();
  world.Step();
  ASSERT_NE(Advert(), nullptr);
  auto* advert = Advert()->GetComponent<RewardedAdvert>();
  EXPECT_EQ(advert->secondsLeft(), 5);
  StepSeconds(2.5);
  // The remaining time is rounded up: 5 less 2.5 leaves 2.5 seconds, shown as 3.
  EXPECT_EQ(advert->secondsLeft(), 3);
  EXPECT_EQ(Advert()->Find("Countdown")->GetComponent<engine::Label>()->text, "3");
  EXPECT_TRUE(results.empty());

  // Brings the total to 5.1 seconds, just past the advert's five.
  StepSeconds(2.6);
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Finished});
  EXPECT_EQ(Advert(), nullptr);
}

TEST_F(RewardedAdvertTest, TheSkipButtonEndsItSkippedAndTouchesNeverReachTheGameBehind) {
  Start(Forced::None);
  int behind = 0;
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.transform().MakeRect();
  canvas.transform().SetPivot({0, 0});
  canvas.transform().SetSizeDelta({1440, 2560});
  uitest::PlacedButton(canvas, "Continue", {0.5f, 0.5f}, {0, 0},
                      [&behind] { ++behind; });
  Ask();
  world.Step();
  TapAt("Canvas/Continue");
  // The button lies under the advert, which must swallow the tap.
  EXPECT_EQ(behind, 0);

  StepSeconds(1);
  TapAt(std::string(RewardedAdvert::kObjectName) + "/Dock/Skip");
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Skipped});
  // Longer than the whole advert, so a countdown still running after the skip would give itself
  // away by a second answer.
  StepSeconds(6);
  EXPECT_EQ(results.size(), 1u) << "one answer only";
  TapAt("Canvas/Continue");
  // The same tap now gets through, which shows that it was the advert that held it back before.
  EXPECT_EQ(behind, 1);
}

TEST_F(RewardedAdvertTest, AnAdvertTakenAwayByASceneChangeCountsAsSkipped) {
  Start(Forced::None);
  Ask();
  world.Step();
  // Replaces the scene with an empty one while the advert is still running; whoever asked must be
  // answered all the same.
  world.LoadScene([](engine::World&) {});
  world.Step();
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Skipped});
}

TEST_F(RewardedAdvertTest, ForcedOutcomesEndEveryAdvertTheSameWayAndAlwaysAnswer) {
  struct Case {
    Forced forced;
    // Lies a tenth of a second past the expected moment: five seconds for a full advert, one for a
    // forced skip or for the helper's wait on an advert that is never ready, and none for a
    // failure.
    double answeredBy;  // seconds
    AdResult result;
    bool shown;
  } cases[] = {{Forced::Finish, 5.1, AdResult::Finished, true},
               {Forced::Skip, 1.1, AdResult::Skipped, true},
               {Forced::Fail, 0.1, AdResult::Failed, false},
               {Forced::Never, 1.1, AdResult::Failed, false}};
  for (const Case& c : cases) {
    results.clear();
    Start(c.forced);
    Ask();
    world.Step();
    EXPECT_EQ(Advert() != nullptr, c.shown) << static_cast<int>(c.forced);
    // One step after asking, the slow cases must still be waiting. Fail, at 0.1, is the one case
    // allowed to have answered already.
    EXPECT_TRUE(results.empty() || c.answeredBy < 0.5) << static_cast<int>(c.forced);
    StepSeconds(c.answeredBy);
    EXPECT_EQ(results, std::vector<AdResult>{c.result}) << static_cast<int>(c.forced);
    EXPECT_EQ(Advert(), nullptr);
    // Also removes this case's helper, so the next Start() does not add a duplicate beside it.
    world.LoadScene([](engine::World&) {});  // the next case starts afresh
    world.Step();
  }
}
