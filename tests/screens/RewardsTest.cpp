// The reward popup, the breeder licence and the experience bar, driven by taps on the main scene.
#include <string>
#include <utility>
#include <vector>

#include "engine/Button.h"
#include "screens/rewards/BreederExpSliderLayout.h"
#include "screens/rewards/BreederLicenseLayout.h"
#include "screens/rewards/MainScene_BreederExpSlider.h"
#include "screens/rewards/Popup_BreederLicense.h"
#include "screens/rewards/RewardItem.h"
#include "screens/rewards/RewardPopup.h"
#include "screens/rewards/RewardPopupLayout.h"
#include "shell/AdServiceHelper.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/GaugeFill.h"

using Global::Grade;

namespace {

using Entry = std::pair<std::string, int>;  // picture, count

// The tests open the main scene, reach the licence through the experience bar or build a gift
// popup of their own, and compare what is shown with what the inventory holds. A popup fills its
// entries some time after it opens, so the tests step 1.5 seconds before reading them. Inventory
// gains are measured against a count taken beforehand, which keeps showing a reward apart from
// granting it. Some tests also call a method directly, to prove that a hidden or disabled button
// is not the only guard.
class RewardsTest : public ScreensTest {
 protected:
  engine::GameObject& Bar() { return Named(BreederExpBar::kPath); }
  Popup_BreederLicense& Licence() { return *Named(BreederExpBar::kLicencePath).GetComponent<Popup_BreederLicense>(); }
  RewardPopup& LicenceRewards() { return *Licence().rewardPopup.get(); }
  engine::GameObject& InPanel(UI_PopupBehaviour& popup, const char* path) {
    return *popup.popupPanel->gameObject().Find(path);
  }
  // A reward popup of its own over the main scene, as the room's gifts have.
  RewardPopup& GiftPopup() { return BuildRewardPopup(Named("Canvas"), "GiftPopup"); }
  MainScene_BreederExpSlider& Slider() { return *Bar().GetComponent<MainScene_BreederExpSlider>(); }
  std::string ExpText() { return Slider().expText->text; }

  // The pairs keep the order of the popup's entries, so comparing the whole list also catches an
  // extra, missing or misplaced entry.
  static std::vector<Entry> Shown(const RewardPopup& popup) {
    std::vector<Entry> shown;
    for (RewardItem* item : popup.entries()) shown.emplace_back(item->itemImage->picture, item->itemCount);
    return shown;
  }
  // Fills the experience of each level in turn and raises it, up to `level`.
  static void RaiseTo(Global::BreederLevel level) {
    // The loop ends only on an exact match, so the wanted level must not lie below the current
    // one. Adding the full demand is enough whatever experience is already there. A failed
    // assertion leaves this helper but not the test that called it.
    while (Inventory::breederLevel() != level) {
      Inventory::AddBreederExp(Inventory::demandBreederExp());
      ASSERT_EQ(Inventory::LevelUp(), 0);
    }
  }
};

}  // namespace

TEST_F(RewardsTest, ALevelUpFromTheLicenceShowsExactlyTheNewLevelsRewardsEachWithItsOwnPicture) {
  OpenMainScene();
  const int gems = Inventory::gemRemain();
  StepSeconds(0.2);
  EXPECT_EQ(ExpText(), "0 / 100");

  Tap(Bar());
  StepSeconds(0.6);
  ASSERT_TRUE(Licence().isOpend());
  engine::GameObject& levelUp = InPanel(Licence(), LicenceLayout::kLevelUpButton);
  EXPECT_FALSE(levelUp.GetComponent<engine::Button>()->interactable) << "no experience yet";
  EXPECT_FALSE(Licence().levelupHighlight->enabled());
  EXPECT_EQ(Licence().levelLabel->text, "Beginner");
  EXPECT_EQ(Licence().registrationText->text, "2026-12-23");
  // A tap on the disabled button must not reach the level-up.
  Tap(levelUp);
  EXPECT_EQ(Inventory::breederLevel(), Global::BreederLevel::Beginner);

  Inventory::AddBreederExp(100);
  EXPECT_EQ(ExpText(), "100 / 100") << "the bar follows the experience while it is shown";
  // The experience was added straight to the inventory, not through the licence, so the open
  // licence is refreshed by hand before its button is read.
  Licence().Refresh();
  EXPECT_TRUE(levelUp.GetComponent<engine::Button>()->interactable);
  EXPECT_TRUE(Licence().levelupHighlight->enabled());
  Tap(levelUp);

  EXPECT_EQ(Inventory::breederLevel(), Global::BreederLevel::Junior);
  EXPECT_EQ(Licence().levelLabel->text, "Junior");
  EXPECT_EQ(Licence().backgroundImage->picture, "UI/Licence/Background Junior");
  EXPECT_EQ(Slider().levelIcon->picture, "UI/ExpBar/Level Junior");
  // The level-up used the 100 experience and the bar now counts towards the next level's 300.
  EXPECT_EQ(ExpText(), "0 / 300");
  // The fixture's Junior row: 10 gems, 2 Common and 1 Rare egg, one each of milk, bomb, drink, shoes.
  EXPECT_EQ(Inventory::gemRemain(), gems + 10);
  EXPECT_EQ(Inventory::GetEggCount(Grade::Rare), 1);
  ASSERT_TRUE(LicenceRewards().isOpend());
  EXPECT_TRUE(Shown(LicenceRewards()).empty()) << "the entries wait for the gift box";
  StepSeconds(1.5);
  EXPECT_EQ(Shown(LicenceRewards()), (std::vector<Entry>{{"Gift/Gem", 10},
                                                         {"Gift/Common", 2},
                                                         {"Gift/Rare", 1},
                                                         {"Gift/Milk", 1},
                                                         {"Gift/Bomb", 1},
                                                         {"Gift/Drink", 1},
                                                         {"Gift/Shoes", 1}}));
  EXPECT_EQ(LicenceRewards().entries().front()->itemCountText->text, "x10");
  EXPECT_FALSE(InPanel(LicenceRewards(), RewardLayout::kAdButton).activeInHierarchy()) << "no double of a level";
  EXPECT_FALSE(levelUp.GetComponent<engine::Button>()->interactable);

  Tap(InPanel(LicenceRewards(), RewardLayout::kOkButton));
  EXPECT_FALSE(LicenceRewards().isOpend());
  // The 10 gems were already in the inventory before the gift box opened, so a second grant on
  // closing would show here as a gain of 20.
  EXPECT_EQ(Inventory::gemRemain(), gems + 10) << "showing grants nothing more";
}

// The gains in the table are the advert's extra copy alone, since opening the popup adds nothing
// by itself: a gift of 3 gems gives 3 more after a finished advert and 0 after a skipped one.
TEST_F(RewardsTest, TheAdvertDoublesASingleGiftOfItsOwnKindOnlyWhenWatchedToTheEnd) {
  struct Case {
    RewardGift gift;
    engine::AdResult result;
    int gemsGained, legendEggsGained, drinksGained;
  };
  const Case cases[] = {
      {RewardGift::Of(RewardKind::Gem, 3), engine::AdResult::Finished, 3, 0, 0},
      {RewardGift::Of(RewardKind::LegendEgg, 1), engine::AdResult::Finished, 0, 1, 0},
      {RewardGift::Of(RewardKind::HealthDrink, 1), engine::AdResult::Finished, 0, 0, 1},
      {RewardGift::Of(RewardKind::Gem, 3), engine::AdResult::Skipped, 0, 0, 0},
      {RewardGift::Of(RewardKind::LegendEgg, 1), engine::AdResult::Failed, 0, 0, 0},
  };
  auto drinks = [] {
    // An item that was never owned has no entry in the map, so a missing entry counts as zero.
    auto it = Inventory::itemRemain().find(Global::ItemType::HealthDrink);
    return it == Inventory::itemRemain().end() ? 0 : it->second;
  };
  // The start scene's advert helper, which survives into the main scene.
  world.CreateObject("AdServiceHelper").AddComponent<AdServiceHelper>();
  OpenMainScene();
  RewardPopup& popup = GiftPopup();
  for (const Case& c : cases) {
    // All rows run in one scene and the inventory carries over, so each row takes its own starting
    // counts.
    const int gems = Inventory::gemRemain(), legend = Inventory::GetEggCount(Grade::Legend), drink = drinks();
    popup.OpenRewardPopup(c.gift);
    StepSeconds(1.5);
    EXPECT_EQ(Shown(popup), (std::vector<Entry>{{c.gift.picture(), c.gift.count}}));
    engine::GameObject& ad = InPanel(popup, RewardLayout::kAdButton);
    ASSERT_TRUE(ad.activeInHierarchy());
    // The outcome has to be queued before the tap that starts the advert.
    ads.Queue(c.result);
    Tap(ad);
    EXPECT_FALSE(popup.isOpend()) << "whatever the advert's outcome";
    EXPECT_EQ(Inventory::gemRemain() - gems, c.gemsGained);
    EXPECT_EQ(Inventory::GetEggCount(Grade::Legend) - legend, c.legendEggsGained);
    EXPECT_EQ(drinks() - drink, c.drinksGained);
    // Gives the popup time to finish closing before the next row opens it again.
    StepSeconds(0.5);
  }
}

TEST_F(RewardsTest, NoOldGiftIsDoubledAfterALevelRewardAndFurnitureIsNeverDoubled) {
  OpenMainScene();
  RewardPopup& popup = GiftPopup();
  // A gift that can be doubled goes first, so that there is an old gift which the level reward
  // could wrongly double.
  popup.OpenRewardPopup(RewardGift::Of(RewardKind::Gem, 5));
  StepSeconds(1.5);
  Tap(InPanel(popup, RewardLayout::kOkButton));
  StepSeconds(0.5);

  popup.OpenRewardPopup(DB::RewardBundle{.rewardMilk = 2});
  EXPECT_FALSE(popup.lastGift()) << "each opening forgets the last gift";
  StepSeconds(1.5);
  EXPECT_EQ(Shown(popup), (std::vector<Entry>{{"Gift/Milk", 2}})) << "the last opening's entries are gone";
  EXPECT_FALSE(InPanel(popup, RewardLayout::kAdButton).activeInHierarchy());
  const int gems = Inventory::gemRemain();
  // Called directly because the button is hidden: even so, the 5 gems of the earlier gift must not
  // be given again.
  popup.ShowAds();
  EXPECT_EQ(Inventory::gemRemain(), gems);
  Tap(InPanel(popup, RewardLayout::kOkButton));
  StepSeconds(0.5);

  // A piece is only furniture, whatever its id reads like, and the room hears of it on closing.
  const DB::Furniture& piece = **DB::furniture.Find("Patch Sofa");
  const DB::Furniture* told = nullptr;
  // Only the address is stored, and it stays null until the event fires, so the last check proves
  // both that the room was told and of which piece.
  popup.onGiftFurniture.AddListener([&told](const DB::Furniture& f) { told = &f; });
  popup.OpenRewardPopup(RewardGift::OfFurniture(piece));
  StepSeconds(1.5);
  EXPECT_EQ(Shown(popup), (std::vector<Entry>{{"Furniture/Patch Sofa", 1}}));
  EXPECT_FALSE(InPanel(popup, RewardLayout::kAdButton).activeInHierarchy());
  popup.ShowAds();
  EXPECT_EQ(Inventory::gemRemain(), gems);
  // The new save holds only Common eggs, so a Rare egg here could only have come from treating the
  // furniture as an egg.
  EXPECT_EQ(Inventory::GetEggCount(Grade::Rare), 0);
  Tap(InPanel(popup, RewardLayout::kOkButton));
  EXPECT_EQ(told, &piece);
}

TEST_F(RewardsTest, TheTopLevelShowsAFullBarReadingMaxAndNoLevelUp) {
  OpenMainScene();
  RaiseTo(Global::BreederLevel::Master);
  StepSeconds(0.2);
  EXPECT_EQ(ExpText(), "MAX");
  // The fill is full although no demand is left to divide by.
  EXPECT_EQ(Slider().sliderMaterial->value(), 1.0f);
  EXPECT_EQ(Slider().levelIcon->picture, "UI/ExpBar/Level Master");

  Tap(Bar());
  StepSeconds(0.6);
  ASSERT_TRUE(Licence().isOpend());
  engine::GameObject& levelUp = InPanel(Licence(), LicenceLayout::kLevelUpButton);
  EXPECT_FALSE(levelUp.GetComponent<engine::Button>()->interactable) << "the top level needs no experience";
  EXPECT_FALSE(Licence().levelupHighlight->enabled());
  // Goes past the disabled button: even a direct call at the top level must give no reward and
  // leave the level alone.
  Licence().LevelUp();
  EXPECT_FALSE(LicenceRewards().isOpend());
  EXPECT_EQ(Licence().levelLabel->text, "Master");
}

TEST_F(RewardsTest, TheBarReadsTheExperienceAsACountOrAWholePercent) {
  OpenMainScene();
  struct Case {
    bool percent;
    int exp, demand;
    const char* text;
    float fill;
  };
  // 149 of 300 is 49.67 percent and reads 49%, so the percent is cut, not rounded. 400 of 300
  // would be 133 percent, but both the text and the fill stop at full.
  for (const Case& c : {Case{true, 149, 300, "49%", 149.0f / 300}, Case{false, 149, 300, "149 / 300", 149.0f / 300},
                        Case{true, 400, 300, "100%", 1}}) {
    // The text mode is set before the update that writes the text. No frame runs between the
    // update and the checks, so what is read comes from the numbers of the row and not from the
    // inventory.
    Slider().textIsPercentage = c.percent;
    Slider().UpdateExpSlider(Global::BreederLevel::Junior, c.exp, c.demand);
    EXPECT_EQ(ExpText(), c.text);
    EXPECT_FLOAT_EQ(Slider().sliderMaterial->value(), c.fill);
  }
}
