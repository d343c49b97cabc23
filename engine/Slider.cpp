/*
 * Turns pointer positions into a value and shows that value by moving the anchors of two optional
 * rectangles. Presses and drags go through SetFromPointer to SetValue, which limits the value,
 * redraws and then notifies listeners; SetValueWithoutNotify stops after the redraw.
 */
#include "engine/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/HitTest.h"

namespace engine {

bool Slider::IsInteractable() const { return interactable && GroupsAllowInteraction(gameObject()); }

float Slider::Clean(float v) const {
  // Sorting the limits first keeps std::clamp defined when minValue is above maxValue.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  return maxValue == minValue ? 0 : Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clean(v);
  ShowValue();
}

void Slider::SetValue(float v) {
  float cleaned = Clean(v);
  // Comparing after cleaning means a drag that stays on the same whole number raises no event.
  if (cleaned == value_) return;
  SetValueWithoutNotify(cleaned);
  onValueChanged.Invoke(value_);
}

void Slider::ShowValue() {
  float t = normalizedValue();
  if (GameObject* fill = fillRect.get()) {
    fill->transform().SetAnchors({0, fill->transform().anchorMin().y}, {t, fill->transform().anchorMax().y});
    fill->transform().SetAnchoredPosition({0, fill->transform().anchoredPosition().y});
  }
  if (GameObject* handle = handleRect.get()) {
    handle->transform().SetAnchors({t, handle->transform().anchorMin().y}, {t, handle->transform().anchorMax().y});
    handle->transform().SetAnchoredPosition({0, handle->transform().anchoredPosition().y});
  }
}

void Slider::SetFromPointer(Vec2 canvas) {
  if (!IsInteractable()) return;
  Vec2 corners[4];
  WorldCorners(gameObject(), corners);
  // Projecting onto the edge between the first two corners makes a turned slider work too. On an
  // edge 200 long, a pointer 50 along it gives t = 0.25; limits 0 and 10 then give 2.5.
  Vec2 axis = corners[1] - corners[0];
  float lengthSq = axis.x * axis.x + axis.y * axis.y;
  if (lengthSq <= 0) return;
  Vec2 rel = canvas - corners[0];
  float t = Clamp01((rel.x * axis.x + rel.y * axis.y) / lengthSq);
  SetValue(Lerp(minValue, maxValue, t));
}

void Slider::OnPointerDown(const PointerEventData& e) { SetFromPointer(e.position); }
void Slider::OnDrag(const PointerEventData& e) { SetFromPointer(e.position); }

}  // namespace engine
