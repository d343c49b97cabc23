#pragma once
#include "engine/Component.h"
#include "engine/PointerEvents.h"

// A language toggle of the settings screen; its object's name is the language it chooses.
class ChangeLanguage : public engine::ClonableComponent<ChangeLanguage>, public engine::PointerClickHandler {
 public:
  void OnPointerClick(const engine::PointerEventData&) override;

 protected:
  void Start() override;
};
