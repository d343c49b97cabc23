#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/ShopItem.h"
#include "engine/AdService.h"
#include "ui/UI_PopupBehaviour.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class ShopPopup_Panel;
class ShopPopup_Slot;

// Asks before an offer is bought: its name, amount, what the player holds of it and its price. The
// same popup warns before a second care service replaces the running one; reached from an advert
// offer, confirming shows the advert, and a skipped or failed advert leaves the popup open.
class ShopConfirmPopup : public UI_PopupBehaviour {
 public:
  engine::Ref<engine::Button> buyButton;
  engine::Ref<engine::Label> stockLabel;  // optional: "현재 보유: {0}"
  engine::Ref<engine::Label> itemCount;
  engine::Ref<engine::Label> title;
  engine::Ref<engine::Label> comment;
  std::vector<engine::Ref<engine::Label>> priceLabels;
  engine::Ref<ShopPopup_Slot> targetSlot;
  engine::Ref<ShopPopup_Panel> panel;  // the list it buys for: its egg result popup

  // The title's and comment's heights (anchored), without and with a stock line.
  static constexpr float kTitleY = 158, kTitleYWithStock = 208;
  static constexpr float kCommentY = -364, kCommentYWithStock = -314;

  void Open(ShopPopup_Slot& slot);
  void Purchase();
  void HandleShowResult(engine::AdResult result, const DB::ShopItem& item);

  // What the player holds of what the offer adds to; none for services, boosts and packages.
  static std::optional<int> Stock(const DB::ShopItem& item);
  static std::string StockText(int stock);

 private:
  void Place(engine::Label* label, float y);
  // The offer this popup was opened for; it stays with the popup while an advert plays.
  std::optional<DB::ShopItem> item_;
};
