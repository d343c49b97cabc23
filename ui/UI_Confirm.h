#pragma once
#include <functional>

#include "ui/UI_PopupBehaviour.h"

// A yes/no confirmation: OK and Cancel each run their callback, if any, then close.
class UI_Confirm : public UI_PopupBehaviour {
 public:
  std::function<void()> okCallback;
  std::function<void()> cancelCallback;

  // Opening without callbacks forgets the previous ones, so a confirm reused by another screen never
  // runs the last screen's actions.
  void OpenPopup() override;
  void OpenPopup(std::function<void()> ok, std::function<void()> cancel);
  void OnOK();
  void OnCancel();
};
