/*
 * Checks that a request for a rewarded advert gets one answer, whether the advert service
 * delivers, stays unready, answers twice or loses its helper. The fixture puts a helper into an
 * empty world over a scripted service; Show() asks through the static entry point and notes each
 * answer with its frame. The tests set the service's behaviour, step the world and compare the
 * answers. The installed service outlives a test, so the teardown puts the headless ones back.
 */
#include "shell/AdServiceHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ScriptedAdService.h"
#include "engine/Services.h"
#include "engine/World.h"

using namespace engine;
using Outcome = ScriptedAdService::Outcome;

namespace {

class AdServiceHelperTest : public testing::Test {
 protected:
  void TearDown() override { Services::ResetToHeadless(); }

  // Asks for an advert and records every answer with the frame it came on.
  void Show() {
    AdServiceHelper::ShowRewardedAd([this](AdResult r) { answers.push_back({r, world.frame()}); });
  }

  struct Answer {
    AdResult result;
    int64_t frame;
  };
  World world;
  // Members are built in the order declared, so the scripted service is in place before the helper
  // is added and receives its game id.
  ScriptedAdService& ads = Services::Install<ScriptedAdService>();
  AdServiceHelper& helper = world.CreateObject("AdServiceHelper").AddComponent<AdServiceHelper>();
  std::vector<Answer> answers;
};

// Reports twice, as a misbehaving advert SDK might.
class StutteringAds : public AdService {
 public:
  void Initialize(const std::string&) override {}
  bool IsReady(const std::string&) const override { return true; }
  void Show(const std::string&, std::function<void(AdResult)> onResult) override {
    onResult(AdResult::Finished);
    onResult(AdResult::Finished);
  }
};

}  // namespace

TEST_F(AdServiceHelperTest, StartsTheServiceOnceWithTheRunningPlatformsId) {
  // A second helper must neither start the service again nor stay: one step later its object is
  // gone and a single id has been recorded.
  world.CreateObject("Duplicate").AddComponent<AdServiceHelper>();
  world.Step();
  EXPECT_EQ(ads.gameIds(), std::vector<std::string>{AdServiceHelper::GameIdFor(AdServiceHelper::RunningPlatform())});
  EXPECT_EQ(world.FindByName("Duplicate"), nullptr);
  EXPECT_STRNE(AdServiceHelper::GameIdFor(AdServiceHelper::Platform::Android),
               AdServiceHelper::GameIdFor(AdServiceHelper::Platform::IOS));
}

TEST_F(AdServiceHelperTest, PassesOnTheAdvertsOutcome) {
  for (AdResult outcome : {AdResult::Finished, AdResult::Skipped, AdResult::Failed}) {
    answers.clear();
    ads.Queue(outcome);
    Show();
    // No frame is stepped after asking, so a ready advert is shown and answered within the call
    // itself.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].result, outcome);
  }
  EXPECT_EQ(ads.shownPlacements(), std::vector<std::string>(3, "rewardedVideo"));
}

TEST_F(AdServiceHelperTest, AnAdvertNeverReadyFailsAfterOneSecond) {
  ads.SetFixed(Outcome::NeverReady);
  Show();
  // The wait is 60 frames, one second: frame 59 is still silent and the answer carries frame 60.
  // The further 200 frames would reveal a second answer.
  world.StepFrames(59);
  EXPECT_TRUE(answers.empty());
  world.StepFrames(200);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].result, AdResult::Failed);
  EXPECT_EQ(answers[0].frame, 60);
  EXPECT_TRUE(ads.shownPlacements().empty());
}

TEST_F(AdServiceHelperTest, AnAdvertReadyWithinTheSecondIsShown) {
  ads.SetFixed(Outcome::NeverReady);
  Show();
  world.StepFrames(30);
  ads.SetFixed(Outcome::Finished);
  world.StepFrames(40);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].result, AdResult::Finished);
  // The service is ready from frame 30, yet the answer comes on frame 60: readiness is not acted
  // on until the second is up.
  EXPECT_EQ(answers[0].frame, 60);
}

TEST_F(AdServiceHelperTest, WithoutAHelperTheAdvertFailsAtOnce) {
  world.Destroy(helper.gameObject());
  world.Step();
  Show();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].result, AdResult::Failed);
}

TEST_F(AdServiceHelperTest, AHelperDestroyedWhileWaitingStillAnswers) {
  ads.SetFixed(Outcome::NeverReady);
  Show();
  world.StepFrames(10);
  world.Destroy(helper.gameObject());
  // The answer comes from the helper's destruction at frame 10, well before its wait ends. The 100
  // frames after it run past that end and must add nothing.
  world.Step();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].result, AdResult::Failed);
  world.StepFrames(100);
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AdServiceHelperTest, AServiceReportingTwiceIsHeardOnce) {
  Services::Install<StutteringAds>();
  Show();
  // Both reports arrive inside Show(), and the second is dropped.
  EXPECT_EQ(answers.size(), 1u);
}
