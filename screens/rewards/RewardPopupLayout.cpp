/*
 * Builds the reward popup as a tree of objects under a host and gives the popup references to the
 * parts it works with. BuildRewardPopup makes the popup first, because the stage, the entry row
 * and the buttons all go into its panel and are wired into its fields. Counts, delays and scales
 * are only stored here, on the popup and on the entry template; nothing is played. The small
 * arrays at the top decide how many lights, waves and stars are made.
 */
#include "screens/rewards/RewardPopupLayout.h"

#include <array>

#include "engine/Button.h"
#include "engine/LayoutGroup.h"
#include "engine/Visuals.h"
#include "screens/rewards/RewardItem.h"
#include "screens/rewards/RewardPopup.h"
#include "shell/ButtonSound.h"
#include "ui/ParticleBurst.h"
#include "ui/UiBuild.h"

using ContentNames::Layout;
using engine::GameObject;
using engine::Vec2;

namespace {

// The lights are 560 high against 420 here, so around the shared centre they reach 70 units past
// the stage at top and bottom.
constexpr Vec2 kStage{1100, 420};  // the box and its halo, above the entries
constexpr float kGiftBoxSize = 300;
constexpr float kEntryHeight = 300;
constexpr Vec2 kEntry{200, kEntryHeight};
constexpr float kItemSize = 170;

// Two rays turning against each other behind the box.
constexpr std::array<float, 2> kLightSpeeds{30, -20};
// Stars around the box, each twinkling on its own beat.
struct Star {
  // Offset from the stage's centre: the star at (320, 150) with its 90-unit picture reaches 365
  // and 195, inside the half size of 550 by 210.
  Vec2 at;
  float delay;
};
// The extra pair of braces belongs to the plain array inside std::array. Adding a star here is
// enough to have it built.
constexpr std::array<Star, 4> kStars{
    {{{-330, 120}, 0}, {{320, 150}, 0.35f}, {{-260, -130}, 0.7f}, {{290, -110}, 0.2f}}};
constexpr std::array<float, 2> kWaveDelays{0, 0.5f};

// Adds a picture centred on an offset from the parent's middle. The returned image also leads to
// its object, which is how the sparkle is attached to the box.
engine::Image& Art(GameObject& parent, const std::string& name, const std::string& picture, Vec2 at, Vec2 size) {
  GameObject& o = UiBuild::Rect(parent, name, {0.5f, 0.5f}, at, size);
  auto& image = UiBuild::AddImage(o, Theme::kWhite, picture);
  image.preserveAspect = true;
  // Decoration must not take taps meant for the controls.
  image.raycastTarget = false;
  return image;
}

// Children added later are drawn in front, so the order here is the depth: lights, waves, stars,
// then the gift box on top of them all.
void BuildStage(GameObject& panel, RewardPopup& popup) {
  GameObject& stage = UiBuild::Box(panel, "Stage", kStage);
  GameObject& lights = UiBuild::Stretch(stage, "Lights");
  popup.lightRoot = &lights;
  for (size_t i = 0; i < kLightSpeeds.size(); ++i) {
    popup.lightImages.push_back(&Art(lights, "Light" + std::to_string(i + 1),
                                     std::string(ContentNames::rewardLightPicture), {0, 0}, {560, 560}));
    // Pushed in the same pass as the picture, so entry i of both lists belongs to the same light.
    // The waves and the stars keep the same pairing with their delays.
    popup.lightRotationSpeed.push_back(kLightSpeeds[i]);
  }
  for (size_t i = 0; i < kWaveDelays.size(); ++i) {
    popup.waves.push_back(
        &Art(stage, "Wave" + std::to_string(i + 1), std::string(ContentNames::rewardWavePicture), {0, 0}, {520, 520}));
    popup.waveDelays.push_back(kWaveDelays[i]);
  }
  popup.waveDuration = 1.2f;
  popup.waveScaleTo = 1.3f;
  GameObject& stars = UiBuild::Stretch(stage, "Stars");
  popup.starRoot = &stars;
  for (size_t i = 0; i < kStars.size(); ++i) {
    popup.starImages.push_back(&Art(stars, "Star" + std::to_string(i + 1),
                                    std::string(ContentNames::rewardTwinklePicture), kStars[i].at, {90, 90}));
    popup.starEffectDelays.push_back(kStars[i].delay);
  }
  popup.starTwinkleDuration = 1.2f;
  popup.starTwinkleCurve = engine::Curve::Bump(0.5f);  // small, swelling, small again
  popup.starTwinkleSizeFrom = 0.6f;
  popup.starTwinkleSizeTo = 1.2f;
  // Delay plus duration gives 0.45 for the lights and 0.55 for the stars.
  popup.lightScaleDelay = 0.1f;
  popup.lightScaleDuration = 0.35f;
  popup.starScaleDelay = 0.25f;
  popup.starScaleDuration = 0.3f;

  popup.giftBoxAnim =
      &Art(stage, "GiftBox", std::string(ContentNames::giftBoxClosedPicture), {0, 0}, {kGiftBoxSize, kGiftBoxSize});
  popup.giftBoxAnimDuration = 0.8f;  // a short rocking, then the box opens
  // Reaches the box's object through giftBoxAnim, so that field has to be assigned first.
  auto& burst = popup.giftBoxAnim->gameObject().AddComponent<ParticleBurst>();
  burst.picture = std::string(ContentNames::rewardTwinklePicture);
  burst.count = 14;
  popup.sparkle = &burst;
}

// Makes the row for the rewards and one complete entry in it that serves as the pattern for the
// others.
void BuildEntries(GameObject& panel, RewardPopup& popup) {
  GameObject& entries = UiBuild::Line(panel, "Entries", kEntryHeight, {.gap = Theme::kGapSmall});
  popup.uiPivot = &entries;
  popup.uiScaleFrom = 0.6f;
  popup.uiScaleTo = 1;
  popup.uiScaleDelay = 0;
  popup.uiScaleDuration = 0.25f;
  popup.rewardGroup = &entries.AddComponent<engine::Group>();

  GameObject& entry = UiBuild::Box(entries, "RewardTemplate", kEntry);
  auto& item = entry.AddComponent<RewardItem>();
  // Shine and item share a centre 40 above the entry's middle. In a 300-high entry the item spans
  // 105 to 275 from the bottom, which leaves the lower part for the count.
  item.shineImage = &Art(entry, "Shine", std::string(ContentNames::rewardLightPicture), {0, 40}, {kEntry.x, kEntry.x});
  item.itemImage = &Art(entry, "Item", "", {0, 40}, {kItemSize, kItemSize});
  const float line = Theme::Text::Number.lineHeight();
  // Anchored to the bottom edge and raised by half a line, so the text box rests exactly on that
  // edge.
  GameObject& countBox = UiBuild::Rect(entry, "Count", {0.5f, 0}, {0, line / 2}, {kEntry.x, line});
  auto& count = UiBuild::AddLabel(countBox, Theme::Text::Number);
  item.itemCountText = &count;
  // The fade ends at 0.15 + 0.3 = 0.45, together with the scaling; the count starts at 0.35,
  // before both are over, and ends at 0.6.
  item.fadeDelay = 0.15f;
  item.fadeDuration = 0.3f;
  item.animDuration = 0.45f;
  item.scaleFrom = 0;
  item.scaleTo = 1;
  item.scaleAnimCurve = engine::Curve::EaseOutBack(1.6f);  // a bouncy arrival
  item.countAnimDelay = 0.35f;
  item.countAnimDuration = 0.25f;
  // The template is only a pattern, so it must not show up as a reward itself.
  entry.SetActive(false);
  popup.rewardTemplate = &item;
}

}  // namespace

RewardPopup& BuildRewardPopup(GameObject& host, const std::string& name) {
  auto& popup = UiBuild::MakePopup<RewardPopup>(
      host, name, {.size = Theme::PopupSize::Stage, .title = Layout::rewardTitle, .gap = Theme::kGapSmall});
  GameObject& panel = UiBuild::PanelOf(popup);
  BuildStage(panel, popup);
  BuildEntries(panel, popup);
  GameObject& buttons = UiBuild::Line(panel, "Buttons", Theme::Look(Theme::ButtonSize::Wide).size.y);
  // The callback holds the popup by reference, which relies on the button living inside that
  // popup's own panel.
  popup.adButton = &UiBuild::Button(buttons, "AdButton", {Theme::Tone::Lemon, Theme::ButtonSize::Wide},
                                    Layout::rewardDoubleByAd, [&popup] { popup.ShowAds(); });
  popup.okButton = &UiBuild::Button(buttons, "OkButton", {Theme::Tone::Mint, Theme::ButtonSize::Regular},
                                    Layout::buttonOK, [&popup] { popup.ClosePopup(); });
  for (engine::Button* button : {popup.adButton.get(), popup.okButton.get()})
    button->gameObject().AddComponent<ButtonSound>().soundName = {std::string(ContentNames::buttonClickSound.file)};
  // Starts hidden, so the offer appears only once other code switches the button on.
  popup.adButton->gameObject().SetActive(false);
  popup.backButton = popup.okButton;
  return popup;
}
