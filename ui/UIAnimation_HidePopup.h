#pragma once
#include "ui/UIAnimation_ShowPopup.h"

// A popup's closing animation: the same blend with its own values; it may switch the popup's object
// off at its end so closed popups stop their per-frame work.
class UIAnimation_HidePopup : public UIAnimation_ShowPopup {
 public:
  bool deactiveAfterAnim = true;

 protected:
  engine::Routine PlayRoutine() override;
};
