#pragma once

namespace engine {
class GameObject;
}
class Popup_BreederLicense;

// A closed breeder licence over `host`, with its own reward popup for level-ups.
Popup_BreederLicense& BuildBreederLicense(engine::GameObject& host);

namespace LicenceLayout {
// The level-up button, under the licence's panel.
inline constexpr const char* kLevelUpButton = "LevelUpRow/LevelUpButton";
}  // namespace LicenceLayout
