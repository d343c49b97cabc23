#pragma once
#include <functional>

#include "screens/shop/ShopTab.h"
#include "ui/UI_PopupBehaviour.h"

class TabUI;
class UI_Confirm;

// The shop: four tabs of offers (items, gems, eggs, care services), each a list of its own.
class ShopPopup : public UI_PopupBehaviour {
 public:
  engine::Ref<TabUI> shopTab;
  // Too few gems for an offer: the notice that offers the Gem tab.
  engine::Ref<UI_Confirm> notEnoughGemsPop;
  // Asked before a running care service is replaced: shows the result of a service that has ended
  // but whose result the player has not seen yet, and answers true when it did (the shop then stops,
  // and the player buys again once the result is closed). Unset, the shop only warns.
  std::function<bool()> showWaitingCareResult;

  // Opens on the first tab.
  void OpenPopup() override;
  // Opens on the given tab; an open shop switches to it.
  void OpenPopup(int initIndex);
  void OpenPopup(ShopTab tab) { OpenPopup(static_cast<int>(tab)); }
  // The gem shortage notice; its OK brings the Gem tab.
  void OfferGems();
};
