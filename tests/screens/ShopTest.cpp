// The shop as a player uses it: the main scene's shop control, its tabs, an offer's buttons and the
// confirm popup, with the stock, the gems and the save agreeing after each purchase.
#include <string>

#include "data/ContentNames.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/SaveCodec.h"
#include "engine/SaveStore.h"
#include "player/SaveIdentifiers.h"
#include "screens/MainSceneControls.h"
#include "screens/care/CareScreensLayout.h"
#include "screens/rewards/EggResult_PopSetter.h"
#include "screens/shop/ShopConfirmPopup.h"
#include "screens/shop/ShopPopup.h"
#include "screens/shop/ShopPopup_Panel.h"
#include "screens/shop/ShopPopup_Slot.h"
#include "screens/towns/MainScene_Town_Room.h"
#include "screens/towns/MainScene_Town_RoomSlot.h"
#include "screens/towns/TownScreensLayout.h"
#include "shell/AdServiceHelper.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/ControlLook.h"
#include "ui/UI_Confirm.h"

namespace {

using Global::Grade;
using Global::ItemType;
using Type = DB::ShopItem::Type;

// Fixture for tests that drive the shop through its real controls. The helpers turn a tab and an
// offer id into object paths in the open main scene, while Saved and SavedEggs look at the save
// instead of the live inventory, so a test can compare the two after a purchase.
class ShopTest : public ScreensTest {
 protected:
  // The sink and the scripted advert service are in place before the main scene opens, so whatever
  // the scene logs or asks of the service as it starts already reaches them.
  void SetUp() override {
    ScreensTest::SetUp();
    engine::Log::SetSink([this](engine::Log::Level, std::string_view line) { log += std::string(line) + "\n"; });
    // The start scene's advert helper, which survives into the main scene.
    world.CreateObject("AdServiceHelper").AddComponent<AdServiceHelper>();
    adverts = &engine::Services::Install<engine::ScriptedAdService>();  // a new one for each restart
    OpenMainScene();
  }
  // Undoes what outlives the fixture. The egg draw is a static hook that would fix the draws of
  // later tests, and the log sink holds this fixture's address, so both are cleared before the
  // base class tears down.
  void TearDown() override {
    ShopPopup_Panel::randomEggDraw = {};
    engine::Log::SetSink({});
    ScreensTest::TearDown();
  }
  // Gives each row of a table a new game inside one test. It goes through TearDown, so the egg
  // draw hook is cleared and adverts points to a new service: set hooks and queue results after
  // this call, not before.
  void Restart() {
    TearDown();
    SetUp();
  }

  ShopPopup& shop() { return *Named("Canvas/ShopPop").GetComponent<ShopPopup>(); }
  void OpenShop() {
    Tap(Named(MainScene::ControlPath(MainSceneControl::Shop).c_str()));
    StepSeconds(1);  // shown and taking taps
  }
  // The enum value is the index into the names, so the order of ShopTab and of
  // ContentNames::shopTabs must agree.
  static std::string Tab(ShopTab tab) { return std::string(ContentNames::shopTabs[static_cast<size_t>(tab)]); }
  // Needs the shop open already, as it taps the tab's own control rather than switching the page
  // directly.
  void ShowTab(ShopTab tab) {
    Tap(Named(("Canvas/ShopPop/Panel/Tabs/" + Tab(tab) + "Tab").c_str()));
    StepSeconds(0.1);
  }
  engine::GameObject& Page(ShopTab tab) { return Named(("Canvas/ShopPop/Panel/Pages/" + Tab(tab)).c_str()); }
  // The id must be an offer listed on that tab's page, because the result of Find is dereferenced
  // as it is.
  engine::GameObject& Offer(ShopTab tab, const std::string& id) { return *Page(tab).Find("List/Content/" + id); }
  engine::GameObject& OfferButton(ShopTab tab, const std::string& id, const char* button) {
    return *Offer(tab, id).Find(std::string("Row/") + button);
  }
  // Every tab has confirm popups of its own, named by the tab followed by the kind. The default
  // kind is the ordinary confirmation; the care tests pass CareDuplicatedPop for the warning about
  // a running service.
  ShopConfirmPopup& Confirm(ShopTab tab, const char* kind = "ConfirmPop") {
    return *Named(("Canvas/ShopPop/" + Tab(tab) + kind).c_str()).GetComponent<ShopConfirmPopup>();
  }
  UI_Confirm& GemShortage() { return *Named("Canvas/GemShortagePop").GetComponent<UI_Confirm>(); }
  // An item that was never owned has no entry in the map and counts as 0. Using find leaves the
  // inventory unchanged by the question.
  static int Item(ItemType kind) {
    auto it = Inventory::itemRemain().find(kind);
    return it == Inventory::itemRemain().end() ? 0 : it->second;
  }
  // A value as the next run reads it from the save.
  static int Saved(const std::string& identifier) {
    // A new store on the same folder is opened for each read, so the answer does not come from the
    // shared store's own state. The default of -1 tells a value that was never saved from a saved
    // 0.
    return engine::SaveStore(engine::SaveStore::Shared().Folder()).Load<int>(identifier, -1, engine::codec::ToInt);
  }
  // The eggs are saved as one object keyed by grade name, not as a number per grade. Both a
  // missing record and a grade missing from it give -1.
  static int SavedEggs(Grade grade) {
    auto saved = engine::SaveStore(engine::SaveStore::Shared().Folder()).Read(Inventory::ids::eggRemain);
    return saved ? saved->value(std::string(Global::EnumName(grade)), -1) : -1;
  }

  std::string log;
  engine::ScriptedAdService* adverts = nullptr;
};

}  // namespace

// Pins the text rules by example. A single Milk reads x1 in a title and nothing elsewhere, while
// three bombs read x3 even without the title. A package of 5 still reads x1, and a bonus is worded
// for the gems but not for the Milk or the package that also carry one.
TEST(ShopSlotTexts, AmountsAndBonusesShowWhatTheyMean) {
  struct Case {
    Type type;
    int count, bonus;
    bool isCountTitle;
    const char* amount;
    const char* bonusText;
  };
  for (const Case& c : {Case{Type::Gem, 10, 5, true, "x10", "(+5 Bonus)"}, Case{Type::Milk, 1, 0, true, "x1", ""},
                        Case{Type::Milk, 1, 1, false, "", ""}, Case{Type::Bomb, 3, 0, false, "x3", ""},
                        Case{Type::ItemPackage, 5, 1, true, "x1", ""},
                        // A service's and a boost's numbers are seconds and a factor: no count, no bonus.
                        Case{Type::Care, 1800, 600, false, "", ""}, Case{Type::ExpBoost, 2, 1800, true, "", ""}}) {
    DB::ShopItem item;
    item.itemType = c.type;
    item.itemCount = c.count;
    item.bonusCount = c.bonus;
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + std::to_string(c.count));
    EXPECT_EQ(ShopPopup_Slot::CountText(item, c.isCountTitle), c.amount);
    EXPECT_EQ(ShopPopup_Slot::BonusText(item), c.bonusText);
  }
}

// Tests both sides of each threshold: 64 and 65, 89 and 90, 98 and 99. Of the draws 0 to 99 that
// leaves 65 for Common, 25 for Rare, 9 for Epic and 1 for Legend.
TEST(ShopRandomEgg, TheDrawSplitsAtSixtyFiveNinetyAndNinetyNine) {
  for (auto [draw, grade] : {std::pair{0, Grade::Common},
                             {64, Grade::Common},
                             {65, Grade::Rare},
                             {89, Grade::Rare},
                             {90, Grade::Epic},
                             {98, Grade::Epic},
                             {99, Grade::Legend}})
    EXPECT_EQ(ShopPopup_Panel::RandomEggGrade(draw), grade) << draw;
}

TEST_F(ShopTest, AGemOfferIsConfirmedThenPaidAndGrantedWithTheSaveAgreeing) {
  // The goods are read through plain function pointers, so that one loop can check bombs, eggs and
  // boost seconds. Only lambdas without captures convert to these, which is why Item, Saved and
  // SavedEggs are static.
  struct Case {
    ShopTab tab;
    const char* id;
    int price;
    const char* title;  // on the confirm popup
    const char* stock;
    int (*goods)();
    int goodsAfter;
    int (*savedGoods)();
  };
  const Case cases[] = {
      {ShopTab::Item, "Boom Ball Pack", 9, "폭탄 묶음 · 폭탄 3개", "현재 보유: 0", [] { return Item(ItemType::Bomb); },
       3, [] { return Saved(Inventory::ids::ItemRemain(ItemType::Bomb)); }},
      // Five Common eggs to start with; the basket's bonus egg comes with it.
      {ShopTab::Egg, "Speckled Egg Basket", 12, "일반 알 바구니", "현재 보유: 5",
       [] { return Inventory::GetEggCount(Grade::Common); }, 9, [] { return SavedEggs(Grade::Common); }},
      // A boost: ×2 for 1800 seconds, no stock line.
      {ShopTab::Item, "Boost Pack", 20, "2배 부스트 · 30분", "", [] { return Inventory::GetBoostRemainTime(); }, 1800,
       [] { return Inventory::GetBoostMagnification() == 2 ? 1800 : 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Restart();
    // One gem more than the price makes the payment exact to check. With a price of 9 the player
    // has 10 and must end with 1; a double charge or an emptied purse would not leave that.
    Inventory::AddGem(c.price + 1);
    OpenShop();
    ShowTab(c.tab);
    ASSERT_TRUE(Page(c.tab).activeInHierarchy());
    Tap(OfferButton(c.tab, c.id, "BuyButton"));
    ShopConfirmPopup& confirm = Confirm(c.tab);
    ASSERT_TRUE(confirm.isOpend());
    EXPECT_EQ(confirm.title->text, c.title);
    EXPECT_EQ(confirm.stockLabel->text, c.stock);
    // The title stands at another height when a stock line is shown with it. The condition looks
    // at the first character of the expected text, which is zero when no line is expected.
    EXPECT_EQ(confirm.title->transform().anchoredPosition().y,
              *c.stock ? ShopConfirmPopup::kTitleYWithStock : ShopConfirmPopup::kTitleY);
    EXPECT_EQ(confirm.priceLabels[0]->text, "<sprite=0>" + std::to_string(c.price));
    EXPECT_EQ(Inventory::gemRemain(), c.price + 1) << "nothing is paid before the confirmation";

    // Gives the popup time to open before its button is tapped, as OpenShop does for the shop.
    StepSeconds(1);
    Tap(confirm.buyButton->gameObject());
    EXPECT_FALSE(confirm.isOpend());
    EXPECT_EQ(Inventory::gemRemain(), 1);
    EXPECT_EQ(c.goods(), c.goodsAfter);
    // Only the tap lies between the purchase and these reads, so the purchase itself has to write
    // both the gems and the goods.
    EXPECT_EQ(Saved(Inventory::ids::gemRemain), 1);
    EXPECT_EQ(c.savedGoods(), c.goodsAfter);
  }
}

// Taps an Item offer without choosing a tab, relying on the shop opening on the Item page. The
// sounds are switched on before the purchase, since the mixer has to be listening when the effect
// starts.
TEST_F(ShopTest, APurchaseIsHeard) {
  HearTheGamesSounds();
  adverts->Queue(engine::AdResult::Finished);
  OpenShop();
  Tap(OfferButton(ShopTab::Item, "Cow Bottle Ad", "ViewAdButton"));
  EXPECT_EQ(Milk(), 1);
  EXPECT_TRUE(Played(std::string(ContentNames::buyItemSound.file)));
}

TEST_F(ShopTest, AnAdvertOfferIsGrantedOnlyForAFinishedAdvert) {
  struct Case {
    ShopTab tab;
    const char* id;
    engine::AdResult result;
    int milk, gems;
    const char* logged;
  };
  for (const Case& c :
       {Case{ShopTab::Gem, "Sparkle Pouch", engine::AdResult::Skipped, 0, 0,
             "The ad was skipped before reaching the end."},
        Case{ShopTab::Gem, "Sparkle Pouch", engine::AdResult::Failed, 0, 0, "The ad failed to be shown."},
        Case{ShopTab::Gem, "Sparkle Pouch", engine::AdResult::Finished, 0, 3, "The ad was successfully shown."},
        Case{ShopTab::Item, "Cow Bottle Ad", engine::AdResult::Finished, 1, 0, "The ad was successfully shown."}}) {
    SCOPED_TRACE(std::string(c.id) + " " + c.logged);
    Restart();
    OpenShop();
    ShowTab(c.tab);
    // Read before the advert because the save may hold no value yet, which reads as -1. A row that
    // grants nothing must leave exactly this reading, not necessarily a 0.
    const int savedMilk = Saved(Inventory::ids::ItemRemain(ItemType::Milk));
    const int savedGems = Saved(Inventory::ids::gemRemain);
    // The result is queued before the tap, as the tap shows the advert and takes it.
    adverts->Queue(c.result);
    Tap(OfferButton(c.tab, c.id, "ViewAdButton"));
    EXPECT_EQ(Milk(), c.milk);
    EXPECT_EQ(Inventory::gemRemain(), c.gems);
    EXPECT_EQ(Saved(Inventory::ids::ItemRemain(ItemType::Milk)), c.milk > 0 ? c.milk : savedMilk);
    EXPECT_EQ(Saved(Inventory::ids::gemRemain), c.gems > 0 ? c.gems : savedGems);
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
  }
}

// No advert result is queued here, so the test relies on the scripted service finishing an advert
// by default.
TEST_F(ShopTest, ARandomEggForAnAdvertIsDrawnAnnouncedAndSaved) {
  for (auto [draw, grade] : {std::pair{65, Grade::Rare}, {99, Grade::Legend}, {64, Grade::Common}}) {
    SCOPED_TRACE(draw);
    Restart();
    // Set after Restart, which clears the hook. The init capture gives the lambda its own copy of
    // the structured binding.
    ShopPopup_Panel::randomEggDraw = [draw = draw] { return draw; };
    const int before = Inventory::GetEggCount(grade);
    OpenShop();
    ShowTab(ShopTab::Egg);
    Tap(OfferButton(ShopTab::Egg, "Mystery Egg", "ViewAdButton"));
    EXPECT_EQ(Inventory::GetEggCount(grade), before + 1);
    // The five Common eggs of a new game and the one drawn make 6, whatever its grade. For a draw
    // of 64 the Common count itself goes from 5 to 6.
    EXPECT_EQ(Inventory::eggRemain(), 6);
    EXPECT_EQ(SavedEggs(grade), before + 1);
    auto* result = Named("Canvas/ShopPop/EggEggResultPop").GetComponent<UI_Confirm>();
    EXPECT_TRUE(result->isOpend());
    EXPECT_EQ(Named("Canvas/ShopPop/EggEggResultPop").GetComponent<EggResult_PopSetter>()->eggImage->picture,
              "Egg/" + std::string(Global::EnumName(grade)));
  }
}

// One gem short of the price of 9. The button looks disabled but still takes the tap, which leads
// to the shortage notice instead of the confirmation.
TEST_F(ShopTest, TooFewGemsSpendNothingAndOfferTheGemTab) {
  Inventory::AddGem(8);
  OpenShop();
  engine::GameObject& buy = OfferButton(ShopTab::Item, "Boom Ball Pack", "BuyButton");
  EXPECT_FALSE(buy.GetComponent<ControlLook>()->looksAble()) << "a price out of reach looks it";
  Tap(buy);
  EXPECT_FALSE(Confirm(ShopTab::Item).isOpend());
  ASSERT_TRUE(GemShortage().isOpend());
  EXPECT_EQ(Inventory::gemRemain(), 8);
  EXPECT_EQ(Item(ItemType::Bomb), 0);

  StepSeconds(1);
  Tap(*GemShortage().gameObject().Find("Panel/Buttons/OK"));
  EXPECT_TRUE(shop().isOpend());
  EXPECT_TRUE(Page(ShopTab::Gem).activeInHierarchy());
  EXPECT_FALSE(Page(ShopTab::Item).activeInHierarchy());
}

// The gems are enough when the popup opens and one short when it is confirmed: 9 less 1 leaves 8.
// The price therefore has to be checked again at the confirmation, and a failure there closes the
// popup and opens the shortage notice.
TEST_F(ShopTest, GemsSpentElsewhereBeforeTheConfirmationBuyNothing) {
  Inventory::AddGem(9);
  OpenShop();
  Tap(OfferButton(ShopTab::Item, "Boom Ball Pack", "BuyButton"));
  ASSERT_TRUE(Confirm(ShopTab::Item).isOpend());
  ASSERT_TRUE(Inventory::UsingGem(1));
  StepSeconds(1);
  Tap(Confirm(ShopTab::Item).buyButton->gameObject());
  EXPECT_FALSE(Confirm(ShopTab::Item).isOpend());
  EXPECT_EQ(Inventory::gemRemain(), 8);
  EXPECT_EQ(Item(ItemType::Bomb), 0);
  EXPECT_TRUE(GemShortage().isOpend());
}

// The warning takes the place of the ordinary confirmation, and nothing is paid until it is
// accepted. The remaining time ends at 3600, not 3700, because the new service replaces the 100
// seconds left and does not add to them.
TEST_F(ShopTest, ASecondCareServiceIsWarnedOfAndThenReplacesTheRunningOne) {
  Inventory::SetCare(std::string("Nanny Owl"), 100);
  Inventory::AddGem(15);
  OpenShop();
  ShowTab(ShopTab::Care);
  Tap(OfferButton(ShopTab::Care, "Nanny Owl", "BuyButton"));
  EXPECT_FALSE(Confirm(ShopTab::Care).isOpend());
  ShopConfirmPopup& warning = Confirm(ShopTab::Care, "CareDuplicatedPop");
  ASSERT_TRUE(warning.isOpend());
  EXPECT_EQ(warning.stockLabel->text, "");
  EXPECT_EQ(warning.itemCount->text, "") << "a service's seconds are no amount";
  EXPECT_EQ(Inventory::gemRemain(), 15);

  StepSeconds(1);
  Tap(warning.buyButton->gameObject());
  EXPECT_FALSE(warning.isOpend());
  EXPECT_EQ(Inventory::gemRemain(), 0);
  EXPECT_EQ(Inventory::careRemainTime(), 3600);
  EXPECT_EQ(Saved(Inventory::ids::gemRemain), 0);
}

TEST_F(ShopTest, AnAdvertCareWarningStaysOpenUntilAnAdvertIsWatchedToTheEnd) {
  // Turned into an advert offer before the shop opens, so that the offer is taken through its
  // ViewAdButton.
  DB::shopItems.Find("Care")->at(0).priceType = DB::ShopItem::PriceType::Ad;
  Inventory::SetCare(std::string("Nanny Owl"), 100);
  OpenShop();
  ShowTab(ShopTab::Care);
  Tap(OfferButton(ShopTab::Care, "Nanny Owl", "ViewAdButton"));
  ShopConfirmPopup& warning = Confirm(ShopTab::Care, "CareDuplicatedPop");
  ASSERT_TRUE(warning.isOpend());
  EXPECT_TRUE(adverts->shownPlacements().empty()) << "the warning comes before the advert";
  // One warning goes through all three results. Finished comes last because it closes the popup,
  // while the other two must leave it open for another try. The care still has its 100 seconds
  // after the steps between, so stepping the game does not use them up.
  for (engine::AdResult result : {engine::AdResult::Skipped, engine::AdResult::Failed, engine::AdResult::Finished}) {
    adverts->Queue(result);
    StepSeconds(1);
    Tap(warning.buyButton->gameObject());
    const bool finished = result == engine::AdResult::Finished;
    EXPECT_EQ(warning.isOpend(), !finished);
    EXPECT_EQ(Inventory::careRemainTime(), finished ? 3600 : 100);
  }
}

// The wall clock jumps 200 seconds past a service of 100. Buying another one then opens the
// waiting result in place of the shop, with neither the warning nor the confirmation, and without
// payment.
TEST_F(ShopTest, AFinishedCareWhoseResultWaitsIsShownBeforeItIsReplaced) {
  Inventory::SetCare(std::string("Nanny Owl"), 100);
  engine::WallClock::Set(AddSeconds(engine::WallClock::NowUtc(), 200));  // ended, its result unseen
  Inventory::AddGem(15);
  OpenShop();
  ShowTab(ShopTab::Care);
  Tap(OfferButton(ShopTab::Care, "Nanny Owl", "BuyButton"));
  EXPECT_TRUE(Named(CareScreens::kResultPopupPath).GetComponent<UI_PopupBehaviour>()->isOpend());
  EXPECT_FALSE(shop().isOpend()) << "the result shows in the shop's place";
  EXPECT_FALSE(Confirm(ShopTab::Care, "CareDuplicatedPop").isOpend());
  EXPECT_FALSE(Confirm(ShopTab::Care).isOpend());
  EXPECT_EQ(Inventory::gemRemain(), 15);
  EXPECT_EQ(Inventory::careCharacterID(), std::optional<std::string>("Nanny Owl")) << "the service stays until seen";
}

// Each row leaves the hatch screen through a different notice: missing milk leads to the Item tab,
// where milk is offered, and missing gems to the Gem tab. The way there costs nothing.
TEST_F(ShopTest, TheHatchScreensNoticesLeadToTheShopsTabs) {
  struct Case {
    const char* name;
    int gems;
    const char* control;  // tapped on the hatch screen
    const char* notice;
    ShopTab tab;
  };
  for (const Case& c : {Case{"no milk", 0, "Canvas/HatchPop/PopupPanel/MilkRow/MilkToggle",
                             "Canvas/HatchPop/MilkEmptyPop", ShopTab::Item},
                        Case{"too few gems for milk", 2, "Canvas/HatchPop/PopupPanel/BuyMilk/BuyMilkButton",
                             "Canvas/HatchPop/NotEnoughGemsPop", ShopTab::Gem}}) {
    SCOPED_TRACE(c.name);
    Restart();
    Inventory::AddGem(c.gems);
    OpenHatchScreen();
    Tap(Named(c.control));
    auto* notice = Named(c.notice).GetComponent<UI_Confirm>();
    ASSERT_TRUE(notice->isOpend());
    StepSeconds(1);
    Tap(*notice->gameObject().Find("Panel/Buttons/OK"));
    EXPECT_TRUE(shop().isOpend());
    EXPECT_TRUE(Page(c.tab).activeInHierarchy());
    EXPECT_EQ(Inventory::gemRemain(), c.gems);
  }
}

// Besides the boost itself, this checks the result popup that follows an advert boost. The offer
// is changed before the shop opens, as in the advert care test.
TEST_F(ShopTest, ABoostTakenForAnAdvertIsAnnounced) {
  DB::shopItems.Find("Item")->at(1).priceType = DB::ShopItem::PriceType::Ad;  // the boost pack, ×2 for 1800 s
  OpenShop();
  adverts->Queue(engine::AdResult::Finished);
  Tap(OfferButton(ShopTab::Item, "Boost Pack", "ViewAdButton"));
  EXPECT_EQ(Inventory::GetBoostMagnification(), 2);
  EXPECT_EQ(Inventory::GetBoostRemainTime(), 1800);
  EXPECT_TRUE(Named("Canvas/ShopPop/ItemBoostAdResultPop").GetComponent<UI_Confirm>()->isOpend());
}

// Goes through two popups: the room's alert asks first, and only its OK finds the 29 gems too few
// and opens the notice. The notice's OK then leads to the shop.
TEST_F(ShopTest, TheRoomListsGemShortageLeadsToTheGemTab) {
  Inventory::AddGem(29);  // a room opens for 30
  Tap(Named(MainScene::ControlPath(MainSceneControl::Rooms).c_str()));
  StepSeconds(1);
  auto& list = *Named(TownScreens::kRoomListPath).GetComponent<MainScene_Town_Room>();
  Tap(list.roomSlots[1]->gameObject());
  TapIn(*Named("Canvas/RoomAlert").GetComponent<UI_Confirm>(), "OK");
  auto& notice = *Named("Canvas/NotEnoughGemsPop").GetComponent<UI_Confirm>();
  ASSERT_TRUE(notice.isOpend());
  TapIn(notice, "OK");
  EXPECT_TRUE(shop().isOpend());
  EXPECT_TRUE(Page(ShopTab::Gem).activeInHierarchy());
  EXPECT_EQ(Inventory::gemRemain(), 29);
}
