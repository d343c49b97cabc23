/*
 * Opens the shop on a chosen tab, through the switcher's default when closed and by a direct
 * switch when open, and lets the gem shortage notice lead back to the Gem tab.
 */
#include "screens/shop/ShopPopup.h"

#include "ui/TabUI.h"
#include "ui/UI_Confirm.h"

void ShopPopup::OpenPopup() { OpenPopup(ShopTab::Item); }

void ShopPopup::OpenPopup(int initIndex) {
  TabUI* tabs = shopTab.get();
  // A missing switcher or an index out of range falls back to 0: with four tabs, both -1 and 4 do.
  if (!tabs || initIndex < 0 || initIndex >= static_cast<int>(tabs->tabs.size())) initIndex = 0;
  if (!isOpend()) {
    // The switcher selects its default tab as the opening enables it.
    if (tabs) tabs->defaultTabIndex = initIndex;
    UI_PopupBehaviour::OpenPopup();
    return;
  }
  if (!tabs) return;
  TabUI::TabData& tab = tabs->tabs[static_cast<size_t>(initIndex)];
  if (tab.button) tabs->OnTabSwitching(tab.button.get());
  if (tab.toggle) tabs->OnTabSwitching(tab.toggle.get());
}

void ShopPopup::OfferGems() {
  UI_Confirm* notice = notEnoughGemsPop.get();
  if (!notice) return;
  engine::Ref<ShopPopup> self = this;
  notice->OpenPopup(
      [self] {
        if (self) self->OpenPopup(ShopTab::Gem);
      },
      {});
}
