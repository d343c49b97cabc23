/*
 * Builds the experience bar from code and hands its parts to the MainScene_BreederExpSlider on it:
 * a level badge on the left, and a gauge with its text above on the right. It also builds the
 * licence popup and makes the whole bar a button that opens it.
 */
#include "screens/rewards/BreederExpSliderLayout.h"

#include "engine/Button.h"
#include "engine/LayoutGroup.h"
#include "engine/Visuals.h"
#include "screens/rewards/BreederLevelPictures.h"
#include "screens/rewards/BreederLicenseLayout.h"
#include "screens/rewards/MainScene_BreederExpSlider.h"
#include "screens/rewards/Popup_BreederLicense.h"
#include "shell/ButtonSound.h"
#include "ui/GaugeFill.h"
#include "ui/UiBuild.h"

using engine::GameObject;
using engine::Vec2;

namespace {

constexpr float kBarWidth = 900;  // the badge, and "1500 / 1500" over a gauge long enough to read
constexpr float kGaugeHeight = 44;

}  // namespace

void AddBreederExpBar(GameObject& topBar, GameObject& canvas) {
  // The counters fill the bar's width, so the experience hangs just under them, outside their flow.
  GameObject& bar = UiBuild::Rect(topBar, "BreederExp", {0.5f, 0}, {0, -(Theme::kCounterHeight / 2 + Theme::kGapSmall)},
                                  {kBarWidth, Theme::kCounterHeight});
  bar.AddComponent<engine::LayoutIgnored>();
  UiBuild::AddPanel(bar);  // the panel takes the tap
  auto& slider = bar.AddComponent<MainScene_BreederExpSlider>();

  GameObject& badge = UiBuild::Rect(bar, "LevelIcon", {0, 0.5f}, {Theme::kIconSize / 2 + Theme::kGapSmall, 0},
                                    {Theme::kIconSize, Theme::kIconSize});
  auto& icon = UiBuild::AddImage(badge, Theme::kWhite,
                                 ContentNames::BreederLevelPicture(ContentNames::expBarLevelPictures, "Beginner"));
  icon.preserveAspect = true;
  // The badge and gauge images let touches through, so a tap on them still reaches the bar's
  // panel.
  icon.raycastTarget = false;
  slider.levelIcon = &icon;
  slider.levelSprites = BreederLevelPictures(ContentNames::expBarLevelPictures);

  // The three gaps are left of the badge, between badge and gauge, and right of the gauge. The
  // gauge's centre therefore lies half an icon and half a gap right of the bar's centre, which is
  // gaugeX.
  const float gaugeWidth = kBarWidth - Theme::kIconSize - 3 * Theme::kGapSmall;
  const float gaugeX = (Theme::kIconSize + Theme::kGapSmall) / 2;
  GameObject& track = UiBuild::Rect(bar, "Gauge", {0.5f, 0.5f}, {gaugeX, -30}, {gaugeWidth, kGaugeHeight});
  UiBuild::AddImage(track, Theme::kCreamShade).raycastTarget = false;
  GameObject& fill = UiBuild::Stretch(track, "Fill");
  UiBuild::AddImage(fill, Theme::kMint).raycastTarget = false;
  slider.sliderMaterial = &fill.AddComponent<GaugeFill>();
  // The text spans -5 to 61 around the bar's middle and the gauge -52 to -8, so they stay 3 units
  // apart; a change to either height or offset must keep that.
  GameObject& count = UiBuild::Rect(bar, "ExpText", {0.5f, 0.5f}, {gaugeX, 28}, {gaugeWidth, 66});
  slider.expText = &UiBuild::AddLabel(count, Theme::Text::Caption);

  Popup_BreederLicense& licence = BuildBreederLicense(canvas);
  auto& open = bar.AddComponent<engine::Button>();
  // The listener holds the popup by reference, so the licence must live as long as this button can
  // be tapped.
  open.onClick.AddListener([&licence] { licence.OpenPopup(); });
  bar.AddComponent<ButtonSound>().soundName = {std::string(ContentNames::buttonClickSound.file)};
}
