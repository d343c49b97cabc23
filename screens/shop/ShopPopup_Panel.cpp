/*
 * Fills one shop list with offers and takes the player from a tap to the goods. Start copies the
 * hidden slot once per table row and wires its buttons to ViewAd or BuyItem, which turn back when
 * a care service is in the way. An advert offer then goes through HandleShowResult to
 * PurchaseItem, while a gem offer stops at the confirm popup. PurchaseItem pays and TakeItem
 * grants; both are static and work from the offer passed in, so they need neither the panel nor
 * its slots to be alive.
 */
#include "screens/shop/ShopPopup_Panel.h"

#include "data/DB.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Saturating.h"
#include "engine/World.h"
#include "player/Inventory.h"
#include "player/SaveScope.h"
#include "screens/rewards/EggResult_PopSetter.h"
#include "screens/shop/ShopConfirmPopup.h"
#include "screens/shop/ShopPopup.h"
#include "screens/shop/ShopPopup_Slot.h"
#include "shell/AdServiceHelper.h"
#include "shell/SoundManager.h"
#include "ui/ControlLook.h"
#include "ui/UI_Confirm.h"

namespace {

using Type = DB::ShopItem::Type;
using Global::ItemType;

bool IsGemPriced(const DB::ShopItem& item) { return item.priceType == DB::ShopItem::PriceType::Gem; }

void LogDebug(const std::string& line) {
  if (Global::isDebug) engine::Log::Info("shop: " + line);
}

}  // namespace

// The template is hidden before the table lookup, so a panelID without offers leaves an empty list
// and not a blank slot.
void ShopPopup_Panel::Start() {
  ShopPopup_Slot* model = popupSlot.get();
  if (!model) return;
  model->gameObject().SetActive(false);
  const std::vector<DB::ShopItem>* items = DB::shopItems.Find(panelID);
  if (!items) return;
  // The listeners hold references that turn null when their target goes, so a late tap or callback
  // does nothing instead of reaching a dead panel or slot.
  engine::Ref<ShopPopup_Panel> self = this;
  for (const DB::ShopItem& item : *items) {
    engine::GameObject& copy = world().Instantiate(model->gameObject(), model->gameObject().parent());
    copy.SetName(item.itemID);
    auto* slot = copy.GetComponent<ShopPopup_Slot>();
    engine::Ref<ShopPopup_Slot> slotRef = slot;
    if (engine::Button* ad = slot->viewAdBtn.get())
      ad->onClick.AddListener([self, slotRef] {
        if (self && slotRef) self->ViewAd(*slotRef.get());
      });
    if (engine::Button* buy = slot->buyBtn.get()) {
      buy->onClick.AddListener([self, slotRef] {
        if (self && slotRef) self->BuyItem(*slotRef.get());
      });
      // Too few gems: the button looks disabled, and a tap offers the Gem tab instead of nothing.
      if (auto* look = buy->gameObject().GetComponent<ControlLook>()) {
        // The price is copied into the check, which runs long after this loop and asks for the gem
        // balance anew on each call.
        const int price = item.price;
        look->canAct = [price] { return Inventory::IsGemEnough(price); };
        look->whyNot = [self] {
          if (self) self->OfferGems();
        };
      }
    }
    copy.SetActive(true);
    slot->SetItem(item);
  }
}

void ShopPopup_Panel::OfferGems() {
  if (ShopPopup* s = shop.get()) s->OfferGems();
}

// Stops a care offer while a service exists, even when neither popup is wired. A waiting result
// takes precedence; the warning gets the slot, so it knows which offer was asked for.
bool ShopPopup_Panel::StopsForRunningCare(ShopPopup_Slot& slot) {
  if (slot.targetItem.itemType != Type::Care || !Inventory::careExist()) return false;
  ShopPopup* s = shop.get();
  if (s && s->showWaitingCareResult && s->showWaitingCareResult()) return true;
  if (ShopConfirmPopup* warning = careDuplicatedPopup.get()) warning->Open(slot);
  return true;
}

// The care check comes before the advert, so the player doesn't watch one for an offer that is
// then held back.
void ShopPopup_Panel::ViewAd(ShopPopup_Slot& slot) {
  LogDebug("advert offer " + slot.targetItem.itemID);
  if (StopsForRunningCare(slot)) return;
  engine::Ref<ShopPopup_Panel> self = this;
  engine::Ref<EggResult_PopSetter> eggPop = eggAdResultPop;
  // The offer is copied into the callback because the slot may be gone by the time the advert
  // ends. The egg popup is captured on its own for the same reason: it can't be read from a panel
  // that no longer exists.
  AdServiceHelper::ShowRewardedAd([self, eggPop, item = slot.targetItem](engine::AdResult result) {
    if (ShopPopup_Panel* panel = self.get()) {
      panel->HandleShowResult(result, item);
    } else if (result == engine::AdResult::Finished) {
      // The shop went while the advert played; what it paid for is still the player's.
      PurchaseItem(item, eggPop.get());
    }
  });
}

bool ShopPopup_Panel::AdvertFinished(engine::AdResult result) {
  switch (result) {
    case engine::AdResult::Failed:
      engine::Log::Error("The ad failed to be shown.");
      return false;
    case engine::AdResult::Skipped:
      engine::Log::Info("The ad was skipped before reaching the end.");
      return false;
    case engine::AdResult::Finished:
      engine::Log::Info("The ad was successfully shown.");
      return true;
  }
  // Reached only by a value that matches none of the cases above; it counts as not finished, so
  // nothing is granted.
  return false;
}

void ShopPopup_Panel::HandleShowResult(engine::AdResult result, const DB::ShopItem& item) {
  if (!AdvertFinished(result)) return;
  PurchaseItem(item, eggAdResultPop.get());
  if (item.itemType == Type::ExpBoost)
    if (UI_Confirm* pop = boostAdResultPop.get()) pop->OpenPopup();
}

// Nothing is spent here. The gem check comes first, so a player short of gems sees the shortage
// notice and not the care warning; the payment itself is checked again in PurchaseItem.
void ShopPopup_Panel::BuyItem(ShopPopup_Slot& slot) {
  LogDebug("gem offer " + slot.targetItem.itemID);
  if (!Inventory::IsGemEnough(slot.targetItem.price)) {
    OfferGems();
    return;
  }
  if (StopsForRunningCare(slot)) return;
  if (ShopConfirmPopup* confirm = confirmPopup.get()) confirm->Open(slot);
}

bool ShopPopup_Panel::PurchaseItem(const DB::ShopItem& item, EggResult_PopSetter* eggResultPop) {
  // The gems spent and the goods are one change of the save: a kill leaves both or neither.
  Inventory::SaveScope purchase;
  // An advert offer skips the payment through the short circuit. For a gem offer a failed payment
  // returns before TakeItem, so no sound plays and nothing is granted.
  if (IsGemPriced(item) && !Inventory::UsingGem(item.price)) {
    LogDebug("too few gems for " + item.itemID);
    return false;
  }
  TakeItem(item, eggResultPop);
  return true;
}

// The bands are 65, 25, 9 and 1 draws wide out of 100: 64 is still Common, 65 is Rare, 98 is Epic
// and only 99 gives Legend.
Global::Grade ShopPopup_Panel::RandomEggGrade(int r) {
  if (r < 65) return Global::Grade::Common;
  if (r < 90) return Global::Grade::Rare;
  if (r < 99) return Global::Grade::Epic;
  return Global::Grade::Legend;
}

void ShopPopup_Panel::TakeItem(const DB::ShopItem& item, EggResult_PopSetter* eggResultPop) {
  SoundManager::Instance().PlaySound(SoundManager::SoundType::SFX, ContentNames::buyItemSound);
  // Amount and bonus are granted as one sum, so 10 with a bonus of 2 gives 12.
  const int n = engine::SaturatingAdd(item.itemCount, item.bonusCount);
  LogDebug("taking " + item.itemID + " x" + std::to_string(n));
  switch (item.itemType) {
    case Type::Care:
      Inventory::SetCare(item.itemID, n);
      break;
    // A random egg is a single egg whatever n says. The grade is drawn once and used for both the
    // grant and the popup, so the two agree.
    case Type::RandomEgg: {
      const int r = randomEggDraw ? randomEggDraw() : engine::Random::Shared().Range(0, kRandomEggRange);
      const Global::Grade grade = RandomEggGrade(r);
      Inventory::AddEgg(grade, 1);
      if (eggResultPop) eggResultPop->OpenPopup(grade);
      break;
    }
    case Type::Common:
      Inventory::AddEgg(Global::Grade::Common, n);
      break;
    case Type::Rare:
      Inventory::AddEgg(Global::Grade::Rare, n);
      break;
    case Type::Epic:
      Inventory::AddEgg(Global::Grade::Epic, n);
      break;
    case Type::Legend:
      Inventory::AddEgg(Global::Grade::Legend, n);
      break;
    case Type::Gem:
      Inventory::AddGem(n);
      break;
    case Type::AffectionBoost:
      break;  // the tables carry none (the content checker refuses them)
    // A boost takes its two numbers apart, since they are a factor and seconds and their sum would
    // mean nothing.
    case Type::ExpBoost:
      Inventory::AddBoost(item.itemCount, item.bonusCount);
      break;
    case Type::Milk:
      Inventory::AddItem(ItemType::Milk, n);
      break;
    case Type::Bomb:
      Inventory::AddItem(ItemType::Bomb, n);
      break;
    case Type::HealthDrink:
      Inventory::AddItem(ItemType::HealthDrink, n);
      break;
    case Type::AddMoveCount:
      Inventory::AddItem(ItemType::AddMoveCount, n);
      break;
    // A package gives n of each of the three kinds, so n = 2 adds six items.
    case Type::ItemPackage:
      for (ItemType kind : {ItemType::Bomb, ItemType::HealthDrink, ItemType::AddMoveCount}) Inventory::AddItem(kind, n);
      break;
  }
}
