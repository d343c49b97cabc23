#include "ui/ControlLook.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/HitTest.h"
#include "engine/Toggle.h"
#include "engine/Visuals.h"
#include "ui/Theme.h"

bool ControlLook::ControlInteractable() const {
  if (const auto* button = gameObject().GetComponent<engine::Button>()) return button->interactable;
  if (const auto* toggle = gameObject().GetComponent<engine::Toggle>()) return toggle->interactable;
  return true;
}

bool ControlLook::looksAble() const { return ControlInteractable() && (!canAct || canAct()); }

void ControlLook::OnPointerDown(const engine::PointerEventData&) { ableAtPress_ = looksAble(); }

void ControlLook::OnPointerClick(const engine::PointerEventData&) {
  // A popup still opening (or closing) takes no taps at all, refused ones included.
  if (ableAtPress_ || !engine::GroupsAllowInteraction(gameObject())) return;
  if (whyNot) whyNot();
}

void ControlLook::Start() {
  if (const auto* image = gameObject().GetComponent<engine::Image>()) ablePicture_ = image->picture;
  Show(looksAble());
}

void ControlLook::LateUpdate() {
  const bool able = looksAble();
  if (able == shownAble_) {
    FoundNothingToDo();
    return;
  }
  Show(able);
}

std::string ControlLook::DisabledPicture(const std::string& ablePicture) {
  if (ablePicture.rfind("UI/Button/", 0) != 0 || ablePicture == Theme::kCloseButtonPicture) return {};
  return Theme::kDisabledButtonPicture;
}

void ControlLook::Show(bool able) {
  shownAble_ = able;
  auto* image = gameObject().GetComponent<engine::Image>();
  if (!image) return;
  // A rounded button turns into the grey button; any other picture (a check box, an icon button)
  // fades to grey, so the two kinds read alike.
  if (const std::string disabled = DisabledPicture(ablePicture_); !disabled.empty()) {
    image->picture = able ? ablePicture_ : disabled;
  } else {
    image->tint = able ? Theme::kWhite : Theme::kDisabledTint;
  }
  // The label and icons on it fade with it.
  for (engine::Image* child : gameObject().GetComponentsInChildren<engine::Image>(true))
    if (child != image) child->tint = able ? Theme::kWhite : Theme::kDisabledTint;
  for (engine::Label* label : gameObject().GetComponentsInChildren<engine::Label>(true))
    label->color.a = able ? 1.0f : 0.6f;
}
