/*
 * Slides a switch's knob between 0 and 1 whenever its state changes. A tap or SetIsOn goes through
 * ChangeValue, which stores the state, starts the transition and tells the listeners; each step of
 * the transition writes the position to the material that Start prepared.
 */
#include "ui/ToggleSlider.h"

#include "engine/AnimationBase.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Visuals.h"

void ToggleSlider::Start() {
  // The graphic gets its own material, so two switches sharing a look never move each other's knob.
  if (engine::Image* graphic = targetGraphic.get()) {
    engine::GameObject& o = graphic->gameObject();
    material_ = o.GetComponent<engine::Material>();
    if (!material_) material_ = &o.AddComponent<engine::Material>();
  }
  if (engine::Material* m = material_.get()) m->shader = engine::Material::kToggleSliderShader;
  // The knob jumps straight to the state given by Init, without a slide.
  _value = _isOn ? 1.0f : 0.0f;
  WriteValue();
  onValueChanged.AddListener([this](bool on) { PlayTransition(on); });
}

void ToggleSlider::ChangeValue(bool value) {
  if (!interactable || value == _isOn) return;
  _isOn = value;
  PlayTransition(value);
  onValueChanged.Invoke(value);
}

void ToggleSlider::OnPointerClick(const engine::PointerEventData&) { ChangeValue(!_isOn); }

void ToggleSlider::PlayTransition(bool isOn) {
  StopRoutine(transitionRoutine);
  transitionRoutine = StartRoutine(Transition(isOn ? 1.0f : 0.0f));
}

engine::Routine ToggleSlider::Transition(float to) {
  // Starting from the current position lets a switch flipped midway turn back smoothly, say from
  // 0.6 to 0.
  float from = _value;
  co_await engine::RunProgress(transitionDuration, [this, from, to](float p) {
    // Clamped, so an overshooting curve cannot push the knob past its ends.
    _value = engine::Clamp01(engine::Lerp(from, to, transitionCurve.Evaluate(p)));
    WriteValue();
  });
  transitionRoutine = {};
}

void ToggleSlider::WriteValue() {
  if (engine::Material* m = material_.get()) m->SetFloat("_Value", _value);
}

