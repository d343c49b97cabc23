#include "engine/Toggle.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/HitTest.h"

namespace engine {

bool Toggle::IsInteractable() const { return interactable && GroupsAllowInteraction(gameObject()); }

void Toggle::ShowState() {
  if (GameObject* mark = checkmark.get()) mark->SetActive(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  if (on && group_) group_->NotifyOn(*this);
  ShowState();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
  if (group_) group_->Unregister(*this);
  group_ = newGroup;
  if (group_) group_->Register(*this);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  // The one toggle left on in a group that needs one stays on.
  if (isOn_ && group_ && !group_->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::OnCloned(const CloneMap&) {
  // The copy's group (the copied one, or the template's own when it lies outside the copy) does not
  // know the copy yet.
  ToggleGroup* copiedGroup = group_.get();
  group_ = nullptr;
  SetGroup(copiedGroup);
}

void ToggleGroup::Register(Toggle& toggle) {
  if (std::find(members_.begin(), members_.end(), &toggle) == members_.end()) members_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(members_, &toggle); }

void ToggleGroup::NotifyOn(Toggle& toggle) {
  auto others = members_;
  for (Toggle* t : others)
    if (t != &toggle && t->isOn()) t->SetIsOn(false);
}

bool ToggleGroup::AnyOn() const {
  return std::any_of(members_.begin(), members_.end(), [](Toggle* t) { return t->isOn(); });
}

}  // namespace engine
