/*
 * Shows an offer taken from a shop slot and buys it once confirmed. Open keeps its own copy of the
 * offer and fills the labels from it and the slot. Purchase works from that copy: a gem price is
 * settled at once, and other offers play an advert first, whose result comes back through
 * HandleShowResult. Both ways end in ShopPopup_Panel::PurchaseItem. Without an earlier Open there
 * is no offer, and Purchase does nothing.
 */
#include "screens/shop/ShopConfirmPopup.h"

#include "data/ContentNames.h"
#include "data/Utility.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/LabelSprites.h"
#include "engine/Transform.h"
#include "engine/Visuals.h"
#include "player/Inventory.h"
#include "screens/shop/ShopPopup_Panel.h"
#include "screens/shop/ShopPopup_Slot.h"
#include "shell/AdServiceHelper.h"

namespace {

using Type = DB::ShopItem::Type;

int ItemStock(Global::ItemType kind) {
  // Looks the kind up with find, so asking about an item the player has never had counts as 0 and
  // adds no entry to the map.
  auto it = Inventory::itemRemain().find(kind);
  return it == Inventory::itemRemain().end() ? 0 : it->second;
}

// For these types the popup repeats the title shown on the slot; the rest get a detail phrase
// looked up by item ID.
bool CopiesSlotTitle(Type type) {
  switch (type) {
    case Type::Care:
    case Type::RandomEgg:
    case Type::Common:
    case Type::Rare:
    case Type::Epic:
    case Type::Legend:
      return true;
    default:
      return false;
  }
}

// A price label takes the slot's price text and the pictures its inline tags show.
void CopyLabel(engine::Label& to, const engine::Label* from) {
  to.text = from ? from->text : "";
  const auto* fromSprites = from ? from->gameObject().GetComponent<engine::LabelSprites>() : nullptr;
  auto* sprites = to.gameObject().GetComponent<engine::LabelSprites>();
  // With no pictures on either side there is nothing to do. If just the target has some, they are
  // left from an earlier offer, and the code below empties the list so they don't stay beside the
  // new price.
  if (!fromSprites && !sprites) return;
  if (!sprites) sprites = &to.gameObject().AddComponent<engine::LabelSprites>();
  sprites->pictures = fromSprites ? fromSprites->pictures : std::vector<std::string>{};
}

}  // namespace

// An empty result and 0 mean different things to Open: 0 is shown as "현재 보유: 0", while an empty
// result leaves the stock line blank and the title and comment at their plain heights.
std::optional<int> ShopConfirmPopup::Stock(const DB::ShopItem& item) {
  switch (item.itemType) {
    case Type::RandomEgg:
      return Inventory::eggRemain();
    case Type::Common:
      return Inventory::GetEggCount(Global::Grade::Common);
    case Type::Rare:
      return Inventory::GetEggCount(Global::Grade::Rare);
    case Type::Epic:
      return Inventory::GetEggCount(Global::Grade::Epic);
    case Type::Legend:
      return Inventory::GetEggCount(Global::Grade::Legend);
    case Type::Gem:
      return Inventory::gemRemain();
    case Type::Milk:
      return ItemStock(Global::ItemType::Milk);
    case Type::Bomb:
      return ItemStock(Global::ItemType::Bomb);
    case Type::HealthDrink:
      return ItemStock(Global::ItemType::HealthDrink);
    case Type::AddMoveCount:
      return ItemStock(Global::ItemType::AddMoveCount);
    case Type::Care:
    case Type::AffectionBoost:
    case Type::ExpBoost:
    case Type::ItemPackage:
      return std::nullopt;
  }
  // Reached for a value with no case above. The switch has no default, which lets compilers warn
  // when a new type is left out.
  return std::nullopt;
}

std::string ShopConfirmPopup::StockText(int stock) { return "현재 보유: " + std::to_string(stock); }

void ShopConfirmPopup::Place(engine::Label* label, float y) {
  if (!label) return;
  engine::Transform& t = label->transform();
  t.SetAnchoredPosition({t.anchoredPosition().x, y});
}

void ShopConfirmPopup::Open(ShopPopup_Slot& slot) {
  targetSlot = &slot;
  item_ = slot.targetItem;
  const DB::ShopItem& item = *item_;
  OpenPopup();
  if (engine::Button* buy = buyButton.get()) buy->gameObject().SetActive(true);

  bool showsStock = false;
  if (engine::Label* stock = stockLabel.get()) {
    const std::optional<int> held = Stock(item);
    stock->text = held ? StockText(*held) : "";
    showsStock = held.has_value();
  }
  // A stock line moves both labels up by 50: the title from 158 to 208, the comment from -364 to
  // -314. Without a stock label they keep the lower heights, even for an offer that has a stock.
  Place(title.get(), showsStock ? kTitleYWithStock : kTitleY);
  Place(comment.get(), showsStock ? kCommentYWithStock : kCommentY);

  if (engine::Label* name = title.get()) {
    const engine::Label* slotTitle = slot.showTitle.get();
    name->text = CopiesSlotTitle(item.itemType)
                     ? (slotTitle ? slotTitle->text : "")
                     : Utility::GetLocalizedText(ContentNames::ShopDetailPhrase(item.itemID), "", "");
  }
  if (engine::Label* count = itemCount.get())
    count->text = item.itemCount > 1 && item.itemType != Type::Care ? "x" + std::to_string(item.itemCount) : "";
  for (const engine::Ref<engine::Label>& price : priceLabels)
    if (engine::Label* label = price.get()) CopyLabel(*label, slot.showPrice.get());
}

void ShopConfirmPopup::Purchase() {
  if (!item_) return;
  EggResult_PopSetter* eggPop = nullptr;
  if (ShopPopup_Panel* list = panel.get()) eggPop = list->eggAdResultPop.get();
  if (item_->priceType == DB::ShopItem::PriceType::Gem) {
    // A local copy carries the offer past ClosePopup, so the purchase does not depend on the
    // member.
    const DB::ShopItem item = *item_;
    ClosePopup();
    // The gems may have gone elsewhere since the popup opened: then nothing is bought.
    if (!ShopPopup_Panel::PurchaseItem(item, eggPop))
      if (ShopPopup_Panel* list = panel.get()) list->OfferGems();
    return;
  }
  engine::Ref<ShopConfirmPopup> self = this;
  engine::Ref<EggResult_PopSetter> eggRef = eggPop;
  // The advert can outlast this popup, so the callback owns a copy of the offer and testable
  // references. If the popup is gone, a finished advert still grants the goods, and other results
  // grant nothing.
  AdServiceHelper::ShowRewardedAd([self, eggRef, item = *item_](engine::AdResult result) {
    if (ShopConfirmPopup* popup = self.get())
      popup->HandleShowResult(result, item);
    else if (result == engine::AdResult::Finished)
      ShopPopup_Panel::PurchaseItem(item, eggRef.get());
  });
}

void ShopConfirmPopup::HandleShowResult(engine::AdResult result, const DB::ShopItem& item) {
  if (!ShopPopup_Panel::AdvertFinished(result)) return;  // the popup stays open for another try
  EggResult_PopSetter* eggPop = nullptr;
  if (ShopPopup_Panel* list = panel.get()) eggPop = list->eggAdResultPop.get();
  // Buys the offer the advert was started for, passed in by the callback, rather than item_, which
  // another Open may have replaced.
  ShopPopup_Panel::PurchaseItem(item, eggPop);
  ClosePopup();
}
