/*
 * Gives one milk for gems or for a finished advert, then plays that way's effect and opens the
 * result popup. The gem button's state is polled for as long as the panel is shown. The advert's
 * result comes through a callback that may outlive the panel, so the callback holds a Ref and adds
 * the milk itself when the panel is gone.
 */
#include "screens/hatch/BuyMilkItem.h"

#include "engine/Button.h"
#include "engine/Visuals.h"
#include "player/Inventory.h"
#include "shell/AdServiceHelper.h"
#include "ui/UI_Confirm.h"
#include "ui/UI_PopupBehaviour.h"

void BuyMilkItem::OnEnable() {
  for (UIAnimation_DecreaseEffect* effect : {&buyItemEffect, &showAdsEffect})
    if (engine::Group* group = effect->target.get()) group->alpha = 0;
  // Routines stop while the panel is hidden; it polls again each time it is shown.
  StartRoutine(UpdateInteractable());
}

engine::Routine BuyMilkItem::UpdateInteractable() {
  while (engine::Button* button = buyMilk.get()) {
    const bool affordable = Inventory::gemRemain() > 0;
    if (button->interactable != affordable) button->interactable = affordable;
    co_await engine::WaitSeconds(kPollSeconds);
  }
}

void BuyMilkItem::ShowGain(UIAnimation_DecreaseEffect& effect) {
  effect.Play(0);
  if (UI_Confirm* pop = buyMilkResultPop.get()) pop->OpenPopup();
}

bool BuyMilkItem::CanAfford() { return Inventory::gemRemain() >= kGemPrice; }

void BuyMilkItem::BuyMilk() {
  // Pays first: when the gems can't be taken, no milk is added and nothing is shown.
  if (!Inventory::UsingGem(kGemPrice)) return;
  Inventory::AddItem(Global::ItemType::Milk, 1);
  ShowGain(buyItemEffect);
}

void BuyMilkItem::ShowAdForMilk() {
  engine::Ref<BuyMilkItem> self = this;
  AdServiceHelper::ShowRewardedAd([self](engine::AdResult result) {
    if (BuyMilkItem* panel = self.get()) {
      panel->OnAdResult(result);
    } else if (result == engine::AdResult::Finished) {
      // The screen went while the advert played; the milk it paid for is still the player's.
      Inventory::AddItem(Global::ItemType::Milk, 1);
    }
  });
}

void BuyMilkItem::OnAdResult(engine::AdResult result) {
  // An advert that was not finished gives nothing and shows nothing.
  if (result != engine::AdResult::Finished) return;
  Inventory::AddItem(Global::ItemType::Milk, 1);
  ShowGain(showAdsEffect);
}

