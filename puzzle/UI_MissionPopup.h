#pragma once
#include "engine/Animator.h"
#include "engine/Visuals.h"
#include "ui/UI_PopupBehaviour.h"

// The missions of the stage, shown as it opens: it plays "MissionPopup" and, when that ends, shows
// the mission bar and closes.
class UI_MissionPopup : public UI_PopupBehaviour {
 public:
  static constexpr const char* kState = "MissionPopup";

  engine::Animator* animator = nullptr;
  engine::Group* missionBubbleCanvasGroup = nullptr;

  // The animation's end event.
  void OnAnimFinished();

 protected:
  void Awake() override;
  void OnEnable() override;
};
