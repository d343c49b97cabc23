#pragma once
#include "engine/Curve.h"
#include "engine/Event.h"
#include "engine/Component.h"
#include "engine/PointerEvents.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

// A sliding on/off switch. Its knob position `_value` (0 off … 1 on) is written into the material
// parameter "_Value" of its graphic, which the renderer's switch drawing reads.
class ToggleSlider : public engine::ClonableComponent<ToggleSlider>, public engine::PointerClickHandler {
 public:
  engine::Ref<engine::Image> targetGraphic;
  bool interactable = true;
  engine::Curve transitionCurve = engine::Curve::EaseInOutCubic();
  float transitionDuration = 0.18f;
  engine::Event<bool> onValueChanged;

  bool isOn() const { return _isOn; }
  void SetIsOn(bool value) { ChangeValue(value); }
  // Sets the state only (no transition, no event); used before the slider starts.
  void Init(bool isOn) { _isOn = isOn; }
  void ChangeValue(bool value);
  void PlayTransition(bool isOn);
  float value() const { return _value; }
  engine::Material* material() const { return material_.get(); }

  void OnPointerClick(const engine::PointerEventData&) override;

 protected:
  void Start() override;

 private:
  engine::Routine Transition(float to);
  void WriteValue();
  bool _isOn = false;
  float _value = 0;
  engine::Ref<engine::Material> material_;
  engine::RoutineHandle transitionRoutine;
};
