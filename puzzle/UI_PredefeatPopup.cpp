#include "puzzle/UI_PredefeatPopup.h"

#include <algorithm>

#include "data/EnumNames.h"
#include "engine/World.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzlePlayerState.h"
#include "shell/AdServiceHelper.h"

UI_PredefeatPopup::UI_PredefeatPopup() { animation_Countdown.targetObject = this; }

void UI_PredefeatPopup::SetShown(engine::Group* group, float alpha, bool takesInput) {
  if (!group) return;
  group->alpha = alpha;
  group->interactable = takesInput;
  group->blocksRaycasts = takesInput;
}

void UI_PredefeatPopup::OnEnable() {
  if (isOpened) return;
  isOpened = true;
  PuzzleManager::PlaySfx("PreDefeat", "62. Predefeat");
  const std::string_view grade = Global::EnumName(PuzzleManager::eggGrade);
  if (eggAnimator) eggAnimator->gameObject().SetActive(true);
  for (engine::Animator* broken : {defeatEggAnimator, defeatDustAnimator})
    if (broken) broken->gameObject().SetActive(false);
  SetShown(predefeatGroup, 1, true);
  SetShown(defeatGroup, 0, false);
  if (eggAnimator) eggAnimator->Play(grade);
  if (countdownText) countdownText->text.clear();
  countdown_ = StartRoutine(Countdown());
}

engine::Routine UI_PredefeatPopup::Countdown() {
  co_await engine::WaitSeconds(countdownDelay);
  for (int i = countTime; i >= 1; --i) {
    // An advert being watched holds the count where it is.
    while (isAdsPlaying) co_await engine::WaitSeconds(0.1);
    PuzzleManager::PlaySfx("PreDefeat Count", "63. Predefeat Count2");
    if (countdownBgImage) countdownBgImage->picture = countDownBg[static_cast<size_t>(std::min(i - 1, 4))];
    if (countdownText) countdownText->text = std::to_string(i);
    animation_Countdown.Play(0);
    co_await engine::WaitSeconds(1);
  }
  // An advert started during the last second decides before the egg breaks.
  while (isAdsPlaying) co_await engine::WaitSeconds(0.1);
  co_await BreakEgg();
}

engine::Routine UI_PredefeatPopup::BreakEgg() {
  float t = 0;
  while (t < 1) {
    t = fadeDuration > 0 ? std::min(1.0f, t + static_cast<float>(world().deltaTime()) / fadeDuration) : 1.0f;
    if (predefeatGroup) predefeatGroup->alpha = 1 - t;
    if (defeatGroup) defeatGroup->alpha = t;
    if (t < 1) co_await engine::WaitFrame{};
  }
  SetShown(predefeatGroup, 0, false);
  SetShown(defeatGroup, 1, true);
  // A tap meant for the advert button a moment ago must not land on a way out: the choices catch
  // taps at once but act on them only a little later.
  if (defeatGroup) defeatGroup->interactable = false;
  // The continue was not taken: the stage is lost.
  PuzzleManager::playerState().StageEnded();
  PuzzleManager::PlaySfx("PreDefeat BrokenEgg", "64. Broken Egg");
  if (eggAnimator) eggAnimator->gameObject().SetActive(false);
  if (defeatEggAnimator) {
    defeatEggAnimator->gameObject().SetActive(true);
    defeatEggAnimator->Play(Global::EnumName(PuzzleManager::eggGrade));
  }
  if (defeatDustAnimator) {
    defeatDustAnimator->gameObject().SetActive(true);
    defeatDustAnimator->Play("Dust");
  }
  co_await engine::WaitSeconds(kDefeatInputDelay);
  if (defeatGroup) defeatGroup->interactable = true;
}

void UI_PredefeatPopup::WatchAdsAndRevive() {
  isAdsPlaying = true;
  engine::Ref<UI_PredefeatPopup> self(this);
  AdServiceHelper::ShowRewardedAd([self](AdResult result) {
    UI_PredefeatPopup* popup = self.get();
    if (!popup) return;
    popup->isAdsPlaying = false;
    if (result != AdResult::Finished) return;  // the countdown goes on
    if (PuzzleManager* board = PuzzleManager::instance) board->OnContinueByWatchAds();
    popup->StopRoutine(popup->countdown_);
    popup->ClosePopup();
    popup->isOpened = false;
    if (UI_PopupBehaviour* shown = popup->continuedAdsResultPop) shown->OpenPopup();
  });
}
