#include "ui/UI_PopupBehaviour.h"

#include "data/Global.h"
#include "engine/GameObject.h"
#include "engine/Visuals.h"
#include "ui/TabUI.h"

UI_PopupBehaviour::UI_PopupBehaviour() {
  animation_ShowPopup.targetObject = this;
  animation_HidePopup.targetObject = this;
}

void UI_PopupBehaviour::SetCatchesInput(bool catches) {
  if (engine::Group* group = popupGroup.get()) {
    group->interactable = catches;
    group->blocksRaycasts = catches;
  }
}

void UI_PopupBehaviour::OpenPopup() {
  if (isOpend_) return;
  isOpend_ = true;
  static unsigned long long openings = 0;
  openedOrder_ = ++openings;
  animation_HidePopup.Stop();
  animation_ShowPopup.Play(0);
  SetCatchesInput(true);
  // A tap meant for what stood here a moment ago must not land on the window that appears: it
  // catches taps at once (nothing below gets them) but acts on them once it has finished opening.
  if (engine::Group* group = popupGroup.get()) {
    group->interactable = false;
    StartRoutine(TakeTapsWhenShown());
  }
  if (UI_PopupBehaviour* parent = parentPopup.get()) {
    if (engine::Group* group = popupGroup.get()) group->alpha = 1;
    parent->OpenChildPopup();
  }
  // Enabling a tab switcher selects its default tab, so a popup always opens on it.
  for (TabUI* tabs : gameObject().GetComponentsInChildren<TabUI>(false)) tabs->SetEnabled(true);
}

engine::Routine UI_PopupBehaviour::TakeTapsWhenShown() {
  while (animation_ShowPopup.isPlay()) co_await engine::WaitFrame{};
  if (engine::Group* group = popupGroup.get(); group && isOpend_) group->interactable = true;
}

void UI_PopupBehaviour::ClosePopup() {
  engine::Log::Debug("-----ClosePopup");
  if (!isOpend_) {
    engine::Log::Debug("-----Closed break");
    return;
  }
  isOpend_ = false;
  animation_ShowPopup.Stop();
  animation_HidePopup.Play(0);
  SetCatchesInput(false);
  if (UI_PopupBehaviour* parent = parentPopup.get()) {
    if (engine::Group* group = popupGroup.get()) group->alpha = 0;
    parent->CloseChildPopup();
  }
  DisableTabs();
}

void UI_PopupBehaviour::DisableTabs() {
  auto tabs = gameObject().GetComponentsInChildren<TabUI>(true);
  for (TabUI* t : tabs) t->SetEnabled(false);
  engine::Log::Debug("-----tabUIList c = " + std::to_string(tabs.size()));
}

void UI_PopupBehaviour::OpenChildPopup() {
  if (engine::Group* group = popupGroup.get()) group->alpha = 0;
}

void UI_PopupBehaviour::CloseChildPopup() {
  if (engine::Group* group = popupGroup.get()) group->alpha = 1;
}
