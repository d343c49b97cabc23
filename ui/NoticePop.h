#pragma once
#include <functional>
#include <string>

#include "ui/UI_PopupBehaviour.h"

// A notice with one button, or two, that calls methods by name on a target object. Its layout holds,
// under the panel, a label "Title" and the button rows "SingleButton" and "DoubleButton".
class NoticePop : public UI_PopupBehaviour {
 public:
  std::function<void()> okCallback;
  std::function<void()> cancelCallback;
  bool isDouble = false;
  engine::Ref<engine::GameObject> target;
  std::string stringMethodLeftOrSingle;
  std::string stringMethodRight;

  void Init(const std::string& text, engine::GameObject* target, const std::string& stringMethod);
  void Init(const std::string& text, engine::GameObject* target, const std::string& stringMethodLeft,
            const std::string& stringMethodRight);
  using UI_PopupBehaviour::OpenPopup;
  void OpenPopup(std::function<void()> ok, std::function<void()> cancel);
  // The single button, or the right one of two.
  void OnOK();
  // The left button of two.
  void OnCancel();

  static constexpr double kDestroyDelay = 1.0;

 private:
  void SetTitleAndRows(const std::string& text);
  void CallOnTarget(const std::string& method);
};
