/*
 * Assembles the egg-result popup in code: a confirm popup from UiBuild gets an
 * EggResult_PopSetter, which is handed the title and egg picture to fill later. The OK button
 * calls the confirm component, not the setter.
 */
#include "screens/rewards/EggResultLayout.h"

#include "engine/Button.h"
#include "engine/Visuals.h"
#include "screens/rewards/EggResult_PopSetter.h"
#include "shell/ButtonSound.h"
#include "ui/UI_Confirm.h"
#include "ui/UiBuild.h"

using ContentNames::Layout;

EggResult_PopSetter& BuildEggResultPopup(engine::GameObject& host, const std::string& name) {
  auto& confirm = UiBuild::MakePopup<UI_Confirm>(host, name, {.size = Theme::PopupSize::Result});
  engine::GameObject& panel = UiBuild::PanelOf(confirm);
  // Added to the confirm popup's own object, because the setter's OpenPopup looks for UI_Confirm
  // there.
  auto& setter = confirm.gameObject().AddComponent<EggResult_PopSetter>();
  setter.title = &UiBuild::Text(panel, "Title", Theme::Text::Heading);
  setter.eggImage = &UiBuild::Picture(panel, "Egg", "Egg/Common", {360, 360});
  engine::GameObject& buttons = UiBuild::Line(panel, "Buttons", Theme::Look(Theme::ButtonSize::Regular).size.y);
  engine::Button& ok =
      UiBuild::Button(buttons, "OK", {Theme::Tone::Mint}, Layout::buttonOK, [&confirm] { confirm.OnOK(); });
  ok.gameObject().AddComponent<ButtonSound>().soundName = {std::string(ContentNames::buttonClickSound.file)};
  confirm.backButton = &ok;
  return setter;
}
