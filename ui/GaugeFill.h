#pragma once
#include <string>

#include "engine/Component.h"

// A bar filled from the left by a value from 0 to 1, read from the material parameter "_Value" of
// its graphic (the experience bar writes it there), and shown as the picture's fill amount.
class GaugeFill : public engine::ClonableComponent<GaugeFill> {
 public:
  static constexpr const char* kValue = "_Value";

  // Writes the value into the material and shows it at once.
  void SetValue(float value);
  float value() const;

 protected:
  void Awake() override;
  void LateUpdate() override;
};
