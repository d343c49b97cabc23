#pragma once
#include <functional>
#include <string>

#include "data/Global.h"
#include "data/ShopItem.h"
#include "engine/AdService.h"
#include "engine/Component.h"
// Whole, not declared: the panel's references to its egg popup are made wherever a panel is.
#include "screens/rewards/EggResult_PopSetter.h"

class ShopConfirmPopup;
class ShopPopup;
class ShopPopup_Slot;
class UI_Confirm;

// One shop list (a tab's offers) and how they are bought: an advert offer starts its advert at once,
// a gem offer asks in the confirm popup first, and a second care service warns before it replaces
// the running one. Each request carries its own offer and result popup, so a late advert result
// grants what its own button offered, whatever was pressed since.
class ShopPopup_Panel : public engine::Component {
 public:
  engine::Ref<ShopPopup_Slot> popupSlot;  // hidden; its parent receives the offers
  std::string panelID;
  engine::Ref<ShopConfirmPopup> confirmPopup;
  engine::Ref<ShopConfirmPopup> careDuplicatedPopup;
  engine::Ref<UI_Confirm> boostAdResultPop;         // after a boost taken for an advert
  engine::Ref<EggResult_PopSetter> eggAdResultPop;  // announces the egg a random egg gave
  engine::Ref<ShopPopup> shop;                      // offers its Gem tab when gems are short

  void ViewAd(ShopPopup_Slot& slot);
  void BuyItem(ShopPopup_Slot& slot);
  void HandleShowResult(engine::AdResult result, const DB::ShopItem& item);

  // Pays for an offer and grants it, both written to the save together: an advert offer is taken
  // at once (the advert was watched), a gem offer only when its gems could be spent. False when the
  // gems were short and nothing changed.
  static bool PurchaseItem(const DB::ShopItem& item, EggResult_PopSetter* eggResultPop);
  // Grants an offer by its type, with the purchase sound; a random egg is announced in
  // eggResultPop when there is one.
  static void TakeItem(const DB::ShopItem& item, EggResult_PopSetter* eggResultPop);
  // The grade of a random egg for a draw r in [0, 100): Common below 65, Rare below 90, Epic below
  // 99, Legend otherwise.
  static Global::Grade RandomEggGrade(int r);
  // Where a random egg's draw comes from; unset, the game's random source. Tests script it.
  static inline std::function<int()> randomEggDraw;

  static constexpr int kRandomEggRange = 100;

  // Logs an advert's outcome (always, each in its own line); true when it finished.
  static bool AdvertFinished(engine::AdResult result);
  // The gem shortage notice, which offers the Gem tab.
  void OfferGems();

 protected:
  void Start() override;

 private:
  // A care offer while a service exists: the result waiting to be seen first, else the warning.
  // True when the purchase stops here.
  bool StopsForRunningCare(ShopPopup_Slot& slot);
};
