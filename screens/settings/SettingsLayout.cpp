#include "screens/settings/SettingsLayout.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/Toggle.h"
#include "engine/Visuals.h"
#include "shell/Settings.h"
#include "ui/ChangeLanguage.h"
#include "ui/ToggleSlider.h"
#include "ui/UI_PopupBehaviour.h"
#include "ui/UiBuild.h"

using ContentNames::Layout;
using ContentNames::LayoutPhrase;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr float kRowHeight = 150;     // a switch or a check box with air
constexpr float kCaptionWidth = 640;  // "알 충전 알림" at the heading style
const Vec2 kSwitchSize{240, 110};     // the sliding switch's track

struct SwitchSpec {
  Settings::Type type;
  const char* name;
  LayoutPhrase caption;
};
constexpr std::array<SwitchSpec, 3> kSwitches{{{Settings::Type::BGM, "BGM", Layout::settingsBGM},
                                               {Settings::Type::SFX, "SFX", Layout::settingsSFX},
                                               {Settings::Type::Alarm, "Alarm", Layout::settingsAlarm}}};

void BuildSwitch(GameObject& panel, const SwitchSpec& spec) {
  GameObject& row = UiBuild::Line(panel, spec.name, kRowHeight);
  UiBuild::Text(row, "Caption", Theme::Text::Heading, spec.caption, {kCaptionWidth, kRowHeight});
  GameObject& track = UiBuild::Box(row, "ToggleSlider", kSwitchSize);
  auto& graphic = UiBuild::AddImage(track, Theme::kWhite);
  auto& slider = track.AddComponent<ToggleSlider>();
  slider.targetGraphic = &graphic;
  // The switch shows the stored choice as it wakes and applies and keeps each change at once.
  auto& option = track.AddComponent<Settings>();
  option.optionType = spec.type;
  option.toggleSlider = &slider;
}

void BuildLanguage(GameObject& panel) {
  GameObject& row = UiBuild::Line(panel, "Language", kRowHeight);
  UiBuild::Text(row, "Caption", Theme::Text::Heading, Layout::settingsLanguage, {kCaptionWidth / 2, kRowHeight});
  // The toggle's name is the language it chooses; Korean is the one shipped.
  engine::Toggle& korean = UiBuild::CheckBox(row, std::string(ContentNames::korean));
  korean.gameObject().AddComponent<ChangeLanguage>();
  UiBuild::Text(row, "KoreanCaption", Theme::Text::Heading, Layout::settingsKorean, {kCaptionWidth / 2, kRowHeight});
}

}  // namespace

UI_PopupBehaviour& BuildSettingsScreen(GameObject& canvas) {
  auto& screen = UiBuild::MakePopup<UI_Popup>(
      canvas, "SettingsPop", {.size = Theme::PopupSize::Stage, .title = Layout::settingsTitle, .closeButton = true});
  GameObject& panel = UiBuild::PanelOf(screen);
  for (const SwitchSpec& spec : kSwitches) BuildSwitch(panel, spec);
  BuildLanguage(panel);
  return screen;
}
