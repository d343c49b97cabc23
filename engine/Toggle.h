#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/PointerEvents.h"

namespace engine {

class ToggleGroup;

// An on/off control. A click flips it (a toggle of a group that must keep one on stays on); every
// change of state raises onValueChanged. `checkmark`, when set, is shown exactly while it is on.
class Toggle : public ClonableComponent<Toggle>, public PointerClickHandler {
 public:
  bool interactable = true;
  Event<bool> onValueChanged;
  Ref<GameObject> checkmark;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  // Changes the state and its picture without raising onValueChanged.
  void SetIsOnWithoutNotify(bool on);
  void SetGroup(ToggleGroup* newGroup);
  ToggleGroup* group() const { return group_.get(); }
  bool IsInteractable() const;

  void OnPointerClick(const PointerEventData&) override;
  void OnCloned(const CloneMap& map) override;

 protected:
  void OnEnable() override { ShowState(); }
  void OnDestroy() override { SetGroup(nullptr); }

 private:
  void ShowState();
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

// Keeps at most one toggle of its members on (tabs, language choices).
class ToggleGroup : public ClonableComponent<ToggleGroup> {
 public:
  ToggleGroup() = default;
  // A copied group starts empty; its copied members join it as they are copied.
  ToggleGroup(const ToggleGroup& o) : ClonableComponent<ToggleGroup>(o), allowSwitchOff(o.allowSwitchOff) {}

  bool allowSwitchOff = false;

  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  // A member was switched on: every other member goes off.
  void NotifyOn(Toggle& toggle);
  bool AnyOn() const;

 private:
  std::vector<Toggle*> members_;
};

}  // namespace engine
