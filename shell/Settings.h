#pragma once
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Component.h"

class ToggleSlider;

// The player's switches for music, sound effects and the egg-full reminder: the map `settings`
// (1 on, 0 off), saved as "Settings" at each change and at every background save; and the switch component of the settings screen, one per
// option, which shows its slider from the map and writes the map when the slider changes.
class Settings : public engine::Component {
 public:
  enum class Type { NONE = 0, BGM = 1, SFX = 2, Alarm = 3 };

  static inline std::map<Type, float> settings;

  Type optionType = Type::NONE;
  engine::Ref<ToggleSlider> toggleSlider;

  static void SetBGM(bool isOn);
  static void SetSFX(bool isOn);
  static void SetAlarm(bool isOn);

  // Everything on: the first run's settings.
  static std::map<Type, float> Defaults();
  // The saved form, {"BGM": 1, "SFX": 0, "Alarm": 1}; entries that are not a known switch with a
  // number are dropped.
  static nlohmann::json ToJson(const std::map<Type, float>& map);
  static std::map<Type, float> FromJson(const std::optional<nlohmann::json>& json);

 protected:
  void Awake() override;
};
