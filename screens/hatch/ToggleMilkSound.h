#pragma once
#include "engine/Component.h"
#include "engine/PointerEvents.h"

// The milk toggle's press sound, chosen by its state as the press begins (code "ToggleMilk").
class ToggleMilkSound : public engine::Component, public engine::PointerDownHandler {
 public:
  void OnPointerDown(const engine::PointerEventData&) override;
};
