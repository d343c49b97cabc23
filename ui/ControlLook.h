#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/PointerEvents.h"

namespace engine {
class Image;
}

// Shows a button or toggle that cannot act in the disabled look — the grey button picture, or a
// grey tint on other pictures — so it never looks like one that will do something. A tap on it
// while it cannot act still answers: `whyNot` runs (a notice saying why), and the control's own
// action does not. Selected tabs, whose buttons the tab switcher makes non-interactable, show it too.
class ControlLook : public engine::ClonableComponent<ControlLook>,
                    public engine::PointerDownHandler,
                    public engine::PointerClickHandler {
 public:
  // Whether the control can act now. Unset, it is the control's own interactable flag; set, it can
  // say no earlier (too few gems for the price while the button itself stays usable).
  std::function<bool()> canAct;
  std::function<void()> whyNot;

  // The state shown: false while the control cannot act. Groups above it (a popup still opening)
  // do not grey it.
  bool looksAble() const;
  // The picture an image showing `ablePicture` while able shows while not, when the disabled look
  // changes its picture (a rounded button turns grey) and not only its tint; empty otherwise.
  static std::string DisabledPicture(const std::string& ablePicture);

  void OnPointerDown(const engine::PointerEventData&) override;
  void OnPointerClick(const engine::PointerEventData&) override;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  bool ControlInteractable() const;
  void Show(bool able);

  std::string ablePicture_;  // the picture it shows while able
  bool shownAble_ = true;
  // Judged as the press begins: the control's own action may change what it can do (the last gems
  // spent), and that tap was not a refused one.
  bool ableAtPress_ = true;
};
