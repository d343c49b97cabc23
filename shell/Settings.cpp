#include "shell/Settings.h"

#include "engine/GameObject.h"
#include "shell/DataLoader.h"
#include "shell/SoundManager.h"
#include "ui/ToggleSlider.h"

namespace {
struct Name {
  Settings::Type type;
  const char* name;
};
constexpr Name kNames[] = {{Settings::Type::BGM, "BGM"}, {Settings::Type::SFX, "SFX"}, {Settings::Type::Alarm, "Alarm"}};
}  // namespace

std::map<Settings::Type, float> Settings::Defaults() { return {{Type::BGM, 1}, {Type::SFX, 1}, {Type::Alarm, 1}}; }

nlohmann::json Settings::ToJson(const std::map<Type, float>& map) {
  nlohmann::json j = nlohmann::json::object();
  for (const Name& n : kNames)
    if (auto it = map.find(n.type); it != map.end()) j[n.name] = it->second;
  return j;
}

std::map<Settings::Type, float> Settings::FromJson(const std::optional<nlohmann::json>& json) {
  std::map<Type, float> map;
  if (!json || !json->is_object()) return map;
  for (const Name& n : kNames)
    if (auto it = json->find(n.name); it != json->end() && it->is_number()) map[n.type] = it->get<float>();
  return map;
}

// A switch is kept as soon as it is flipped: a kill before the next background save would otherwise
// bring the music back.
void Settings::SetBGM(bool isOn) {
  settings[Type::BGM] = isOn ? 1.0f : 0.0f;
  SoundManager::Instance().SetVolume(SoundManager::SoundType::BGM, settings[Type::BGM]);
  DataLoader::SaveSetting();
}

void Settings::SetSFX(bool isOn) {
  settings[Type::SFX] = isOn ? 1.0f : 0.0f;
  SoundManager::Instance().SetVolume(SoundManager::SoundType::SFX, settings[Type::SFX]);
  DataLoader::SaveSetting();
}

void Settings::SetAlarm(bool isOn) {
  settings[Type::Alarm] = isOn ? 1.0f : 0.0f;
  DataLoader::SaveSetting();
}

void Settings::Awake() {
  // Before the slider's own start, so it begins in the stored position without a transition.
  ToggleSlider* slider = toggleSlider.get();
  if (optionType == Type::NONE || !slider) return;
  auto it = settings.find(optionType);
  slider->Init(it != settings.end() && it->second > 0);
  Type type = optionType;
  slider->onValueChanged.AddListener([type](bool on) {
    if (type == Type::BGM) SetBGM(on);
    if (type == Type::SFX) SetSFX(on);
    if (type == Type::Alarm) SetAlarm(on);
  });
}

