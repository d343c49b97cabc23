// The care panel, its result and the boost badge on the main scene: a service advanced by the wall
// clock while the scene runs, its babysitter in the room, the result it leaves, and the boost an
// advert gives only when watched to the end.
#include <chrono>
#include <filesystem>
#include <string>

#include "data/Nubling.h"
#include "engine/Button.h"
#include "player/InventoryNubling.h"
#include "screens/care/CareResultPopup.h"
#include "screens/care/CareResult_GiftItem.h"
#include "screens/care/CareResult_NublingItem.h"
#include "screens/care/CareScreensLayout.h"
#include "screens/care/Resource_Boost.h"
#include "screens/care/Resource_Care.h"
#include "screens/room/Room_Babysitter.h"
#include "shell/AdServiceHelper.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/UI_Confirm.h"

namespace {

// Drives the care panel, its result popup and the boost badge by taps and passing time, and checks
// the inventory behind them as well as what they show. The state a scene starts from is set in the
// callback given to OpenMainSceneAfter, so the first ticks already see it. The helpers look their
// component up in the scene at each call, so they are of use once the scene is open. Two clocks
// matter: LiveSeconds also moves the wall clock that care time is measured on, while StepSeconds
// alone runs the scene with that clock standing still.
class CareScreensTest : public ScreensTest {
 protected:
  Resource_Care& Care() { return *Named(CareScreens::kCarePanelPath).GetComponent<Resource_Care>(); }
  Resource_Boost& Boost() { return *Named(CareScreens::kBoostBadgePath).GetComponent<Resource_Boost>(); }
  CareResultPopup& Result() { return *Named(CareScreens::kResultPopupPath).GetComponent<CareResultPopup>(); }
  UI_Confirm& Confirm(const char* name) {
    return *Named((std::string("Canvas/") + name).c_str()).GetComponent<UI_Confirm>();
  }
  // Asks for the state in the hierarchy, so a babysitter under a switched-off parent counts as
  // absent too.
  bool BabysitterInRoom() { return RoomManager::instance->babysitter->gameObject().activeInHierarchy(); }
  // Game time and the wall clock move on together, a second at a time.
  void LiveSeconds(int seconds) {
    // The clock moves before the frames do, so each second's ticks already read the new time. One
    // large jump would give the scene a single late tick instead of one for every second lived.
    for (int s = 0; s < seconds; ++s) {
      engine::WallClock::Advance(std::chrono::seconds(1));
      StepSeconds(1);
    }
  }
  // Static, because the setup lambdas capture nothing and so have no fixture object to call it on.
  static DB::Nubling& Nubling(const char* id) { return *DB::nubling.Get(id); }
};

}  // namespace

TEST_F(CareScreensTest, AServiceRunsForAnHourOnScreenAndLeavesItsResult) {
  WithShipped({"Babysitter"});
  OpenMainSceneAfter([] {
    Inventory::Nubling::Collect("Dustbun");
    Inventory::Nubling::Collect("Cushimo");
    // A day since Cushimo's last gift, and its chance already won: the babysitter takes the gift.
    Nubling("Cushimo").UpdateGiftTime(AddSeconds(engine::WallClock::NowUtc(), -86401));
    Nubling("Cushimo").giftReady = true;
    Inventory::SetCare("Nanny Owl", 3600);
  });
  LiveSeconds(1);
  EXPECT_EQ(Care().careGroup->alpha, 1);
  EXPECT_TRUE(Care().doImage->gameObject().activeSelf());
  EXPECT_EQ(Care().doImage->picture, "Shop/Nanny Owl");
  EXPECT_EQ(Care().textTitle->text, "남은 시간");
  // The label reads hours and minutes with the seconds cut off: 3600 - 1 leaves 3599 seconds,
  // which is 59 minutes and 59 seconds.
  EXPECT_EQ(Care().textRemain->text, "00:59");
  EXPECT_TRUE(BabysitterInRoom());
  EXPECT_FALSE(Nubling("Cushimo").giftReady) << "the gift was made at the first tick";
  // While it runs a tap on the panel opens nothing.
  Tap(Care().gameObject());
  EXPECT_FALSE(Result().isOpend());

  LiveSeconds(10 * 60);
  // 601 seconds have gone by, so 2999 are left: 49 minutes and 59 seconds, again rounded down.
  EXPECT_EQ(Care().textRemain->text, "00:49");
  EXPECT_EQ(Inventory::careNubling().at("Dustbun"), 10) << "two cares of 5 in the first ten minutes";
  // This brings the total to 3601 seconds, one past the hour, so the next check also shows that
  // the remaining time stops at 0 and does not go negative.
  LiveSeconds(50 * 60);
  EXPECT_EQ(Inventory::careRemainTime(), 0);
  StepSeconds(1);
  EXPECT_TRUE(Care().endImage->gameObject().activeSelf());
  EXPECT_FALSE(Care().doImage->gameObject().activeSelf());
  EXPECT_EQ(Care().textRemain->text, "결과 보기");
  EXPECT_FALSE(BabysitterInRoom()) << "the babysitter leaves when the time is up";
  EXPECT_TRUE(Resource_Care::IsResultWaiting());

  Tap(Care().gameObject());
  StepSeconds(0.5);
  ASSERT_TRUE(Result().isOpend());
  // Both collected Nublings are listed, Dustbun as well as the gift's giver. The size is asserted
  // first because a loop over an empty list would pass without checking a thing.
  ASSERT_EQ(Result().nublingItems().size(), 2u);
  for (const CareResult_NublingItem* item : Result().nublingItems()) {
    SCOPED_TRACE(item->targetNubling->id);
    // The fixture's first level asks 30: six cares of 5, then full.
    EXPECT_EQ(item->affectLabel->text, "+30");
    EXPECT_EQ(item->slotImage->picture, "UI/Care/Grade " + std::string(Global::EnumName(item->targetNubling->grade)));
    EXPECT_EQ(item->icon->picture, "Nubling/" + item->targetNubling->id);
  }
  // An assertion and not an expectation, since front() on an empty list is undefined.
  ASSERT_EQ(Result().giftItems().size(), 1u) << "Cushimo's gift";
  const CareResult_GiftItem& gift = *Result().giftItems().front();
  // Either picture folder will do, as the test does not fix which gift was made.
  EXPECT_TRUE(gift.icon->picture.starts_with("Gift/") || gift.icon->picture.starts_with("Furniture/"))
      << gift.icon->picture;

  // Closing the result is what ends a finished service: the care is still held while the popup is
  // open, and the panel fades and stops taking taps after it.
  Tap(Result().backButton->gameObject());
  StepSeconds(1.5);
  EXPECT_FALSE(Result().isOpend());
  EXPECT_FALSE(Inventory::careExist()) << "seen, the service is over";
  EXPECT_EQ(Care().careGroup->alpha, 0);
  EXPECT_FALSE(Care().careGroup->blocksRaycasts);
}

TEST_F(CareScreensTest, WithoutAServiceTheTickRunsTheNeglectRuleOncePerWeekLeftAlone) {
  OpenMainSceneAfter([] {
    Inventory::Nubling::Collect("Dustbun");
    Nubling("Dustbun").affectionExp = 25;
    // Eight days is one full week and a day, so the rule is due once and not twice: 25 - 20 leaves
    // 5.
    Nubling("Dustbun").UpdateNeglectTime(AddSeconds(engine::WallClock::NowUtc(), -8 * 86400));
  });
  LiveSeconds(1);
  EXPECT_EQ(Nubling("Dustbun").affectionExp, 5) << "the fixture's neglect takes 20";
  // The new start is the clock as it stood before LiveSeconds added its second. It is not the old
  // start plus a week, which would lie a day back and bring the next loss a day early.
  EXPECT_EQ(Nubling("Dustbun").neglectStartTime, AddSeconds(engine::WallClock::NowUtc(), -1));
  // Read after the loss has been saved, so any later change of the file's time would come from the
  // sixty idle ticks below.
  const auto saved = std::filesystem::last_write_time(saveDir->path() / "Inventory_Nubling.json");
  LiveSeconds(60);
  EXPECT_EQ(Nubling("Dustbun").affectionExp, 5) << "the week starts again";
  EXPECT_EQ(std::filesystem::last_write_time(saveDir->path() / "Inventory_Nubling.json"), saved)
      << "a tick that changes nothing writes nothing";
  EXPECT_EQ(Care().careGroup->alpha, 0) << "no service, no panel";
}

TEST_F(CareScreensTest, TheResultClosedWhileTimeIsLeftKeepsTheService) {
  OpenMainSceneAfter([] { Inventory::SetCare("Nanny Owl", 3600); });
  // The shop shows a waiting or running result before it replaces a care.
  Result().OpenPopup();
  StepSeconds(0.5);
  // The same closing ends a service whose time is up, as the first test shows. Here the full 3600
  // seconds are left, so it must leave the care in place.
  Result().OnClose();
  EXPECT_TRUE(Inventory::careExist());
  EXPECT_FALSE(Resource_Care::IsResultWaiting());
}

TEST_F(CareScreensTest, TheBadgeTakesTheCarePanelsPlaceWhileNoCareRuns) {
  OpenMainSceneAfter([] {});
  StepSeconds(1);
  EXPECT_EQ(Boost().gameObject().transform().anchoredPosition().y, Resource_Boost::kParkedY);
  EXPECT_LT(Boost().canvasGroup->alpha, 0.01f) << "idle: all but invisible";
  Inventory::SetCare("Nanny Owl", 3600);
  StepSeconds(1);
  EXPECT_EQ(Boost().gameObject().transform().anchoredPosition().y, Boost().startPosY);
  // Makes sure the two heights differ; if they were equal, both position checks would pass with a
  // badge that does not move.
  EXPECT_NE(Boost().startPosY, Resource_Boost::kParkedY);
}

TEST_F(CareScreensTest, TheAdvertBoostIsGivenAndToldOnlyWhenTheAdvertIsWatchedToItsEnd) {
  OpenMainSceneAfter([] {});
  world.CreateObject("AdServiceHelper").AddComponent<AdServiceHelper>();
  struct Case {
    const char* name;
    engine::AdResult outcome;
    bool boosted;
  };
  // In this order: a boost, once given, is not offered again.
  for (const Case& c :
       {Case{"skipped", engine::AdResult::Skipped, false}, Case{"failed", engine::AdResult::Failed, false},
        Case{"finished", engine::AdResult::Finished, true}}) {
    SCOPED_TRACE(c.name);
    // The outcome has to be queued before OK is tapped, because that tap is what starts the
    // advert.
    ads.Queue(c.outcome);
    Tap(Boost().gameObject());
    ASSERT_TRUE(Confirm("BoostAdPop").isOpend()) << "the idle badge still takes the tap";
    TapIn(Confirm("BoostAdPop"), "OK");
    StepSeconds(1);
    EXPECT_EQ(Inventory::GetBoostMagnification(), c.boosted ? 2 : 1);
    EXPECT_EQ(Confirm("BoostedResultPop").isOpend(), c.boosted);
    EXPECT_EQ(Confirm("AdvertUnavailablePop").isOpend(), !c.boosted);
    // Closes whichever notice this outcome opened, so the next case's tap reaches the badge and
    // its checks start with no popup left over.
    TapIn(Confirm(c.boosted ? "BoostedResultPop" : "AdvertUnavailablePop"), "OK");
  }
  // StepSeconds has not moved the wall clock since the boost was given, so all 600 seconds remain:
  // 10 minutes, in the same hours and minutes form as the care panel.
  EXPECT_EQ(Boost().textRemain->text, "00:10") << "600 seconds on the pinned clock";
  EXPECT_EQ(Boost().onImage->picture, "Shop/Boostx2");
  EXPECT_EQ(Boost().canvasGroup->alpha, 1);
  Tap(Boost().gameObject());
  StepSeconds(0.5);
  EXPECT_FALSE(Confirm("BoostAdPop").isOpend()) << "a running boost is not offered again";
}
