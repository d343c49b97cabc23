/*
 * Plays an animation on enabling and lets its end event, bound once in Awake, close the popup.
 */
#include "puzzle/UI_MissionPopup.h"

void UI_MissionPopup::Awake() {
  if (animator) animator->BindEvent("OnAnimFinished", [this] { OnAnimFinished(); });
}

void UI_MissionPopup::OnEnable() {
  if (animator) animator->Play(kState);
}

void UI_MissionPopup::OnAnimFinished() {
  if (missionBubbleCanvasGroup) missionBubbleCanvasGroup->alpha = 1;
  ClosePopup();
}
