/*
 * Keeps the value in the object's material and copies it to the image's fill amount on each late
 * update, so a value written straight into the material shows too.
 */
#include "ui/GaugeFill.h"

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Visuals.h"

void GaugeFill::Awake() {
  // Without a material SetValue would have nowhere to store its value.
  if (!gameObject().GetComponent<engine::Material>()) gameObject().AddComponent<engine::Material>();
  if (auto* image = gameObject().GetComponent<engine::Image>())
    image->fillMethod = engine::Image::FillMethod::Horizontal;
  LateUpdate();
}

// Clamped on reading as well, because others write the material directly: 1.4 there reads as 1.
float GaugeFill::value() const {
  const auto* material = gameObject().GetComponent<engine::Material>();
  return material ? engine::Clamp01(material->GetFloat(kValue)) : 0;
}

void GaugeFill::SetValue(float value) {
  if (auto* material = gameObject().GetComponent<engine::Material>())
    material->SetFloat(kValue, engine::Clamp01(value));
  LateUpdate();
}

void GaugeFill::LateUpdate() {
  if (auto* image = gameObject().GetComponent<engine::Image>()) image->SetFillAmount(value());
}
