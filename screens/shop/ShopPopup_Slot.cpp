/*
 * Turns a shop offer into what its slot shows. SetItem is the entry point: it stores the offer,
 * then fills in whichever parts are wired, taking the amount and bonus texts from static helpers
 * that depend on nothing but their arguments. The stored offer is also what the panel reads when a
 * button is pressed, so picture and purchase come from the same data.
 */
#include "screens/shop/ShopPopup_Slot.h"

#include "data/ContentNames.h"
#include "data/Utility.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/LabelSprites.h"
#include "engine/Visuals.h"
#include "ui/Theme.h"
#include "ui/UiBuild.h"

namespace {

using Type = DB::ShopItem::Type;

// The sprite component is added on the first call and reused later, so setting a slot again
// doesn't stack another one. The tag's 0 is the index of the gem in `pictures`: a price of 120
// becomes "<sprite=0>120".
void ShowPrice(engine::Label& label, int price) {
  auto* sprites = label.gameObject().GetComponent<engine::LabelSprites>();
  if (!sprites) sprites = &label.gameObject().AddComponent<engine::LabelSprites>();
  sprites->pictures = {std::string(ContentNames::priceGemPicture)};
  label.text = "<sprite=0>" + std::to_string(price);
}

}  // namespace

std::string ShopPopup_Slot::CountText(const DB::ShopItem& item, bool isCountTitle) {
  if (item.itemType == Type::ItemPackage) return "x1";
  // A service's and a boost's numbers are seconds and a factor, which their titles state.
  if (item.itemType == Type::ExpBoost || item.itemType == Type::Care) return "";
  // A single piece shows "x1" when isCountTitle is set and nothing otherwise; from 2 up the amount
  // shows either way.
  if (item.itemCount > 1 || isCountTitle) return "x" + std::to_string(item.itemCount);
  return "";
}

std::string ShopPopup_Slot::BonusText(const DB::ShopItem& item) {
  if (item.itemType == Type::ExpBoost || item.itemType == Type::Care) return "";  // seconds, no bonus
  return item.bonusCount >= 2 ? "(+" + std::to_string(item.bonusCount) + " Bonus)" : "";
}

// A type not listed here falls to the default and gets the large heading size, so a new type with
// a long name has to be added.
bool ShopPopup_Slot::HasLongTitle(Type type) {
  switch (type) {
    case Type::Care:
    case Type::ExpBoost:
    case Type::Milk:
    case Type::Bomb:
    case Type::HealthDrink:
    case Type::AddMoveCount:
    case Type::ItemPackage:
      return true;
    default:
      return false;
  }
}

void ShopPopup_Slot::SetItem(const DB::ShopItem& item) {
  // The slot keeps its own copy, so it doesn't depend on the caller's offer staying in place.
  targetItem = item;
  if (engine::Image* icon = itemIcon.get()) icon->picture = item.GetItemSprite();
  if (engine::Label* count = itemCount.get()) count->text = CountText(item, isCountTitle);
  if (engine::Label* bonus = bonusCount.get()) bonus->text = BonusText(item);
  if (engine::Label* name = title.get()) {
    name->text = Utility::GetLocalizedText(ContentNames::ShopListPhrase(item.itemID), "", "");
    const Theme::TextStyle& style = HasLongTitle(item.itemType) ? Theme::Text::Caption : Theme::Text::Heading;
    name->fontSize = style.size;
  }
  // Exactly one of the two buttons is shown: the advert button for the Ad price type, the buy
  // button for any other. The price is written only in the second case.
  const bool byAdvert = item.priceType == DB::ShopItem::PriceType::Ad;
  if (engine::Label* note = comment.get())
    note->text = UiBuild::Phrase(byAdvert ? ContentNames::Layout::shopCommentAd : ContentNames::Layout::shopCommentGem);
  if (engine::Button* ad = viewAdBtn.get()) ad->gameObject().SetActive(byAdvert);
  if (engine::Button* buy = buyBtn.get()) buy->gameObject().SetActive(!byAdvert);
  if (engine::Label* price = buyLabel.get(); price && !byAdvert) ShowPrice(*price, item.price);
  if (engine::GameObject* sale = saleImg.get()) sale->SetActive(item.isSale);
}
