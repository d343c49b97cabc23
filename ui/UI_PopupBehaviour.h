#pragma once
#include "engine/Component.h"
#include "ui/UIAnimation_HidePopup.h"
#include "ui/UIAnimation_ShowPopup.h"

namespace engine {
class Button;
class Group;
}

// The base of every window shown over a screen. Opening a child hides its parent completely and
// closing the child shows the parent again, so a chain of popups set up in the layout behaves as a
// stack; there is no global list of popups.
class UI_PopupBehaviour : public engine::Component {
 public:
  engine::Ref<engine::Group> popupGroup;   // the whole popup, dimming included
  engine::Ref<engine::Group> popupPanel;   // the window inside it
  engine::Ref<UI_PopupBehaviour> parentPopup;  // set on the layout, never at run time
  // The button a back press taps: the close button or the way out. A popup without one (a stage's
  // result, which must be answered) stays open on a back press.
  engine::Ref<engine::Button> backButton;
  UIAnimation_ShowPopup animation_ShowPopup;
  UIAnimation_HidePopup animation_HidePopup;

  bool isOpend() const { return isOpend_; }
  // Later openings have larger numbers: the open popup with the largest is the front-most.
  unsigned long long openedOrder() const { return openedOrder_; }

  virtual void OpenPopup();
  virtual void ClosePopup();
  void OpenChildPopup();
  void CloseChildPopup();

 protected:
  UI_PopupBehaviour();
  void SetOpend(bool open) { isOpend_ = open; }
  // Lets pointer input reach the popup (true) or pass through it.
  void SetCatchesInput(bool catches);
  void DisableTabs();

 private:
  engine::Routine TakeTapsWhenShown();
  bool isOpend_ = false;
  unsigned long long openedOrder_ = 0;
};

// The plain popup for layouts that need nothing more.
class UI_Popup : public UI_PopupBehaviour {};
