/*
 * Builds the breeder licence popup from code: a card with badge, level and date, and below it a
 * row with the level-up button and its glow. Each part the popup works with is stored in its
 * fields, along with the picture sets for the card and badge, which both start on the Beginner
 * picture. The reward popup is made last, with the licence's own object as its host.
 */
#include "screens/rewards/BreederLicenseLayout.h"

#include "engine/Button.h"
#include "engine/LayoutGroup.h"
#include "engine/Visuals.h"
#include "screens/rewards/BreederLevelPictures.h"
#include "screens/rewards/Popup_BreederLicense.h"
#include "screens/rewards/RewardPopup.h"
#include "screens/rewards/RewardPopupLayout.h"
#include "shell/ButtonSound.h"
#include "ui/UiBuild.h"

using ContentNames::Layout;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr Vec2 kCard{1180, 760};  // the licence card: its background art holds the level badge and texts
constexpr float kBadgeSize = 320;
constexpr float kRowHeight = 170;

}  // namespace

Popup_BreederLicense& BuildBreederLicense(GameObject& host) {
  auto& licence = UiBuild::MakePopup<Popup_BreederLicense>(
      host, "BreederLicensePop",
      {.size = Theme::PopupSize::Result, .title = Layout::licenceTitle, .closeButton = true, .gap = Theme::kGapSmall});
  GameObject& panel = UiBuild::PanelOf(licence);

  // The card is art placed by design: the badge on the left, the level and date on the right.
  GameObject& card = UiBuild::Box(panel, "Card", kCard);
  auto& background = UiBuild::AddImage(
      card, Theme::kWhite, ContentNames::BreederLevelPicture(ContentNames::licenceBackgroundPictures, "Beginner"));
  background.raycastTarget = false;
  licence.backgroundImage = &background;
  licence.backgroundSprites = BreederLevelPictures(ContentNames::licenceBackgroundPictures);
  // Anchors are fractions of the card: the badge is centred at 0.25 * 1180 = 295 and spans 135 to
  // 455 across.
  GameObject& badge = UiBuild::Rect(card, "LevelIcon", {0.25f, 0.5f}, {0, 0}, {kBadgeSize, kBadgeSize});
  auto& icon = UiBuild::AddImage(badge, Theme::kWhite,
                                 ContentNames::BreederLevelPicture(ContentNames::licenceLevelPictures, "Beginner"));
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  licence.levelIcon = &icon;
  licence.levelSprites = BreederLevelPictures(ContentNames::licenceLevelPictures);
  // Half the card's width, 590, centred at 0.7 * 1180 = 826, spans 531 to 1121: clear of the badge
  // and inside the card. A wider line or larger badge would bring them together.
  const Vec2 line{kCard.x / 2, Theme::Text::Heading.lineHeight()};
  GameObject& name = UiBuild::Rect(card, "LevelLabel", {0.7f, 0.6f}, {0, 0}, line);
  licence.levelLabel = &UiBuild::AddLabel(name, Theme::Text::Heading);
  GameObject& date = UiBuild::Rect(card, "RegistrationText", {0.7f, 0.4f}, {0, 0}, line);
  licence.registrationText = &UiBuild::AddLabel(date, Theme::Text::Body);

  GameObject& row = UiBuild::Line(panel, "LevelUpRow", kRowHeight);
  const Vec2 buttonSize = Theme::Look(Theme::ButtonSize::Wide).size;
  // The glow sits behind the button, a little larger, outside the row's flow.
  GameObject& glow = UiBuild::Rect(row, "LevelUpHighlight", {0.5f, 0.5f}, {0, 0}, buttonSize + Vec2{60, 60});
  glow.AddComponent<engine::LayoutIgnored>();
  auto& highlight = UiBuild::AddImage(glow, Theme::kLemon, std::string(ContentNames::rewardLightPicture));
  // The glow reaches past the button, and without this it could take touches meant for what lies
  // around it.
  highlight.raycastTarget = false;
  licence.levelupHighlight = &highlight;
  auto& levelUp = UiBuild::Button(row, "LevelUpButton", {Theme::Tone::Lemon, Theme::ButtonSize::Wide},
                                  Layout::licenceLevelUp, [&licence] { licence.LevelUp(); });
  levelUp.gameObject().AddComponent<ButtonSound>().soundName = {std::string(ContentNames::buttonClickSound.file)};
  licence.levelUpBtn = &levelUp;

  licence.rewardPopup = &BuildRewardPopup(licence.gameObject());
  return licence;
}
