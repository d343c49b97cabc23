#pragma once
#include <map>
#include <string>

#include "engine/Component.h"

namespace engine {

// Drawing parameters of the graphic on the same object, by name, for graphics the renderer draws
// with code of its own (a switch's knob) rather than as a plain picture.
class Material : public ClonableComponent<Material> {
 public:
  // The sliding switch: a rounded track blending from grey to the accent colour and a knob moving
  // from left (0) to right (1) with "_Value".
  static constexpr const char* kToggleSliderShader = "UI/ToggleSlider";

  std::string shader;
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(const std::string& name, float fallback = 0) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
  }

 private:
  std::map<std::string, float> floats_;
};

}  // namespace engine
