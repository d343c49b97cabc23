/*
 * Opens a confirmation with or without callbacks and runs the chosen one before closing, so a
 * callback still finds the popup open.
 */
#include "ui/UI_Confirm.h"

void UI_Confirm::OpenPopup() {
  okCallback = nullptr;
  cancelCallback = nullptr;
  UI_PopupBehaviour::OpenPopup();
}

void UI_Confirm::OpenPopup(std::function<void()> ok, std::function<void()> cancel) {
  // Named with its class, so the override that clears the callbacks is not run.
  UI_PopupBehaviour::OpenPopup();
  okCallback = std::move(ok);
  cancelCallback = std::move(cancel);
}

void UI_Confirm::OnOK() {
  if (okCallback) okCallback();
  ClosePopup();
}

void UI_Confirm::OnCancel() {
  if (cancelCallback) cancelCallback();
  ClosePopup();
}
