/*
 * Turns pointer events into a pressed state and a click, asking anew at each press and click
 * whether interaction is allowed.
 */
#include "engine/Button.h"

#include "engine/GameObject.h"
#include "engine/HitTest.h"

namespace engine {

bool Button::IsInteractable() const { return interactable && GroupsAllowInteraction(gameObject()); }

void Button::OnPointerDown(const PointerEventData&) { pressed_ = IsInteractable(); }

void Button::OnPointerUp(const PointerEventData&) { pressed_ = false; }

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
