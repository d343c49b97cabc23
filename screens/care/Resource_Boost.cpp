/*
 * Keeps the boost badge in step with the inventory and offers a boost for an advert. A routine
 * begun in Start redraws it every kRefreshSeconds from the time left, the factor and whether a
 * care exists. A tap leads through the offer popup to the advert, whose result comes back to
 * OnAdResult while the badge still exists.
 */
#include "screens/care/Resource_Boost.h"

#include "data/ContentNames.h"
#include "data/Global.h"
#include "data/Utility.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Visuals.h"
#include "player/Inventory.h"
#include "screens/care/RemainTimeText.h"
#include "shell/AdServiceHelper.h"
#include "ui/UI_Confirm.h"

void Resource_Boost::Start() {
  // The height must be read before the first Redraw, which may move the badge to kParkedY; read
  // later, the parked place would pass for its own.
  startPosY = gameObject().transform().anchoredPosition().y;
  StartRoutine(Refresh());
}

engine::Routine Resource_Boost::Refresh() {
  while (true) {
    Redraw();
    co_await engine::WaitSeconds(kRefreshSeconds);
  }
}

void Resource_Boost::Redraw() {
  const int remain = Inventory::GetBoostRemainTime();
  engine::Group* group = canvasGroup.get();
  if (remain != 0) {
    if (group) group->alpha = 1;
    const int factor = Inventory::GetBoostMagnification();
    if (engine::Image* on = onImage.get()) {
      on->gameObject().SetActive(true);
      // The picture is set only when the factor changes. The memo starts at -1, so a first factor
      // of 2 differs from it and is drawn.
      if (factor != 1 && factor != memoManification) {
        on->picture = ContentNames::BoostBadgePicture(factor);
        memoManification = factor;
      }
    }
    if (offImage) offImage->SetActive(false);
    if (textTitle) textTitle->text = Utility::GetLocalizedText(std::string(ContentNames::restTimePhrase), "", "");
    if (textRemain) textRemain->text = RemainTimeText(remain);
  } else {
    if (group) group->alpha = kIdleAlpha;
    if (onImage) onImage->gameObject().SetActive(false);
    if (offImage) offImage->SetActive(true);
  }
  engine::Transform& place = gameObject().transform();
  const engine::Vec2 at = place.anchoredPosition();
  place.SetAnchoredPosition({at.x, Inventory::careExist() ? startPosY : kParkedY});
}

void Resource_Boost::OpenBoostPop() {
  // A factor of 1 means no boost; during a ×2 boost the tap does nothing.
  if (Inventory::GetBoostMagnification() != 1) return;
  // The answer may come after the badge is destroyed, so the callbacks hold a Ref and test it
  // instead of capturing this.
  engine::Ref<Resource_Boost> self = this;
  if (UI_Confirm* offer = boostAdPopup.get())
    offer->OpenPopup(
        [self] {
          if (auto* panel = self.get()) panel->ShowAdForCareNubling();
        },
        [self] {
          if (auto* panel = self.get()) panel->CancelShowAd();
        });
}

void Resource_Boost::ShowAdForCareNubling() {
  engine::Ref<Resource_Boost> self = this;
  AdServiceHelper::ShowRewardedAd([self](engine::AdResult result) {
    if (Resource_Boost* panel = self.get())
      panel->OnAdResult(result);
    else if (result == engine::AdResult::Finished)
      // The scene went while the advert played; the boost it paid for is still the player's.
      Inventory::AddBoost(ContentNames::advertBoostFactor, kAdvertBoostSeconds);
  });
}

void Resource_Boost::CancelShowAd() {
  if (Global::isDebug) engine::Log::Debug("----boost advert declined");
}

void Resource_Boost::OnAdResult(engine::AdResult result) {
  // The boost is told only once the advert was watched to its end.
  if (result != engine::AdResult::Finished) {
    if (UI_Confirm* notice = advertUnavailablePop.get()) notice->OpenPopup();
    return;
  }
  Inventory::AddBoost(ContentNames::advertBoostFactor, kAdvertBoostSeconds);
  // The badge changes at once instead of at the routine's next turn, up to a second later.
  Redraw();
  if (UI_Confirm* told = boostedResultPop.get()) told->OpenPopup();
}
