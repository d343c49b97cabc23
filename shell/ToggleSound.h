#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/PointerEvents.h"
#include "shell/SoundManager.h"

// Plays its sound when the toggle on its object is pressed while it is on; a press on a toggle
// that is off plays nothing.
class ToggleSound : public engine::ClonableComponent<ToggleSound>, public engine::PointerDownHandler {
 public:
  std::string soundCode = "Toggle";
  std::vector<std::string> soundName;

  void OnPointerDown(const engine::PointerEventData&) override;
};
