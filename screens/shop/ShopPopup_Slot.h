#pragma once
#include <string>

#include "data/ShopItem.h"
#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

// One offer of a shop list: its picture, amount and bonus, title and comment, the advert or buy
// button with the price, and the sale mark. The panel copies a hidden template per offer.
class ShopPopup_Slot : public engine::ClonableComponent<ShopPopup_Slot> {
 public:
  engine::Ref<engine::Image> itemIcon;
  engine::Ref<engine::Label> itemCount;
  bool isCountTitle = true;  // "x1" too: informative for goods
  engine::Ref<engine::Label> bonusCount;
  engine::Ref<engine::Label> title;
  engine::Ref<engine::Label> comment;
  engine::Ref<engine::Button> viewAdBtn;
  engine::Ref<engine::Button> buyBtn;
  engine::Ref<engine::Label> buyLabel;
  engine::Ref<engine::GameObject> saleImg;
  // The texts the confirm popup copies as the offer's name and price.
  engine::Ref<engine::Label> showTitle;
  engine::Ref<engine::Label> showPrice;

  DB::ShopItem targetItem;

  // Gives the slot its offer and shows it.
  void SetItem(const DB::ShopItem& item);

  // "x{0}" for the amount, "x1" for a package; empty for a care service or a boost, whose numbers
  // are seconds and a factor.
  static std::string CountText(const DB::ShopItem& item, bool isCountTitle);
  // "(+{0} Bonus)" from a bonus of 2; a bonus of 1 or none shows nothing, nor a service's or a
  // boost's seconds.
  static std::string BonusText(const DB::ShopItem& item);
  // Services and items have long names; their titles are set smaller.
  static bool HasLongTitle(DB::ShopItem::Type type);
};
