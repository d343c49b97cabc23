#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

// Plays a click sound (one of soundName, under soundCode) whenever the button on its object is clicked.
class ButtonSound : public engine::ClonableComponent<ButtonSound> {
 public:
  std::string soundCode = "Button";
  std::vector<std::string> soundName;

 protected:
  void Start() override;
};
