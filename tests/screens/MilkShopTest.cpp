// The hatch screen's milk shop: 3 gems or a finished advert for one milk.
#include "engine/Button.h"
#include "screens/hatch/BuyMilkItem.h"
#include "shell/AdServiceHelper.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/ControlLook.h"
#include "ui/UI_Confirm.h"

namespace {

// Each test sets the gem balance or queues an advert result, opens the hatch screen, taps a shop
// button and reads milk, gems and popups back. The advert helper is created before the main scene
// is opened, as it would be in play. The shop is looked up inside the hatch popup on each call, so
// the lookups stay right after a restart rebuilds the scene.
class MilkShopTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    // The start scene's advert helper, which survives into the main scene.
    world.CreateObject("AdServiceHelper").AddComponent<AdServiceHelper>();
    OpenMainScene();
  }
  BuyMilkItem& shop() { return *world.Find("Canvas/HatchPop/PopupPanel/BuyMilk")->GetComponent<BuyMilkItem>(); }
  engine::GameObject& Button(const char* name) { return *shop().gameObject().Find(name); }
};

}  // namespace

TEST_F(MilkShopTest, ThreeGemsBuyOneMilkAndFewerBuyNothing) {
  struct Case {
    int gems;
    int milkAfter, gemsAfter;
    bool bought;
  };
  // The price is 3: a balance of 5 leaves 2, exactly 3 leaves 0, and 2 is the nearest balance that
  // falls short.
  for (const Case& c : {Case{5, 1, 2, true}, Case{3, 1, 0, true}, Case{2, 0, 2, false}, Case{1, 0, 1, false}}) {
    SCOPED_TRACE(c.gems);
    Restart();
    // Adding the difference sets the balance exactly, whatever it was; from 10 gems, a row of 3
    // would add -7.
    Inventory::AddGem(c.gems - Inventory::gemRemain());
    OpenHatchScreen();
    EXPECT_TRUE(shop().buyMilk->interactable) << "enabled while there is any gem";
    // Short of the price it shows the disabled look, and a tap says why instead of doing nothing.
    EXPECT_EQ(Button("BuyMilkButton").GetComponent<ControlLook>()->looksAble(), c.bought);
    Tap(Button("BuyMilkButton"));
    EXPECT_EQ(Milk(), c.milkAfter);
    EXPECT_EQ(Inventory::gemRemain(), c.gemsAfter);
    EXPECT_EQ(shop().buyMilkResultPop->isOpend(), c.bought);
    // Exactly one of the two popups answers the tap, the result or the shortage.
    EXPECT_EQ(world.Find("Canvas/HatchPop/NotEnoughGemsPop")->GetComponent<UI_Confirm>()->isOpend(), !c.bought);
  }
}

TEST_F(MilkShopTest, TheGemButtonIsDisabledWithinATenthOfASecondOfTheLastGem) {
  Inventory::AddGem(3 - Inventory::gemRemain());
  OpenHatchScreen();
  Tap(Button("BuyMilkButton"));
  ASSERT_EQ(Inventory::gemRemain(), 0);
  // A sixtieth of a second beyond the poll interval, so a poll has passed since the balance
  // changed.
  StepSeconds(BuyMilkItem::kPollSeconds + 1.0 / 60);
  EXPECT_FALSE(shop().buyMilk->interactable);
  Inventory::AddGem(1);
  StepSeconds(BuyMilkItem::kPollSeconds + 1.0 / 60);
  EXPECT_TRUE(shop().buyMilk->interactable);
}

TEST_F(MilkShopTest, OnlyAFinishedAdvertGivesMilk) {
  struct Case {
    engine::AdResult result;
    int milk;
  };
  OpenHatchScreen();
  int expected = 0;
  // The finished advert comes last because the rows share one scene: the result popup it opens
  // would otherwise still be up in a row that expects it closed.
  for (const Case& c : {Case{engine::AdResult::Skipped, 0}, Case{engine::AdResult::Failed, 0},
                        Case{engine::AdResult::Finished, 1}}) {
    ads.Queue(c.result);
    Tap(Button("AdMilkButton"));
    StepSeconds(0.1);
    expected += c.milk;
    EXPECT_EQ(Milk(), expected) << static_cast<int>(c.result);
    EXPECT_EQ(shop().buyMilkResultPop->isOpend(), c.milk > 0);
  }
}
