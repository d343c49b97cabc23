/*
 * Builds the care panel, the boost badge and the care result popup, and wires their components to
 * the pictures, labels and popups they drive. Both panels share one frame and one inner layout,
 * made by PanelAt and Fill. The result popup is built before the care panel, which needs it for
 * its tap. What is set here is the starting state: the components change pictures, texts and the
 * badge's place later.
 */
#include "screens/care/CareScreensLayout.h"

#include <string>

#include "data/ContentNames.h"
#include "data/EnumNames.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Visuals.h"
#include "screens/care/CareResultPopup.h"
#include "screens/care/CareResult_GiftItem.h"
#include "screens/care/CareResult_NublingItem.h"
#include "screens/care/Resource_Boost.h"
#include "screens/care/Resource_Care.h"
#include "shell/ButtonSound.h"
#include "ui/UI_Confirm.h"
#include "ui/UiBuild.h"

using ContentNames::Layout;
using engine::GameObject;
using engine::Vec2;

namespace {

// Both panels sit in the middle of the screen's width, clear of the columns of controls. The care
// panel's place is Resource_Boost::kParkedY below the top; the badge sits under it while a care
// runs and moves up into its place while none does.
constexpr Vec2 kPanel{640, 170};
// One panel height and a small gap below the care panel: -520 - 170 = -690, less the gap.
// Resource_Boost::Start reads this height back from the badge as its place while a care runs.
constexpr float kBoostY = Resource_Boost::kParkedY - kPanel.y - Theme::kGapSmall;
constexpr float kPortrait = 150;
// The upper 220 of an entry's 300 hold the square frame, which leaves 80 at the bottom for the
// number.
constexpr Vec2 kEntry{220, 300};
constexpr float kEntryIcon = 170;

// The anchor is the middle of the canvas's top edge, so a y further below it is more negative.
GameObject& PanelAt(GameObject& canvas, const std::string& name, float y) {
  GameObject& o = UiBuild::Rect(canvas, name, {0.5f, 1}, {0, y}, kPanel);
  UiBuild::AddPanel(o);
  o.AddComponent<ButtonSound>().soundName = {std::string(ContentNames::buttonClickSound.file)};
  return o;
}

// A portrait at the panel's left (two pictures in one place, one shown at a time) and two lines of
// text beside it.
struct PanelParts {
  GameObject* portrait;
  engine::Label* title;
  engine::Label* remain;
};
PanelParts Fill(GameObject& panel) {
  GameObject& row = UiBuild::Row(
      panel, "Content", {.gap = Theme::kGapSmall, .padding = {Theme::kGap, Theme::kGap, 0, 0}, .align = {0, 0.5f}});
  GameObject& portrait = UiBuild::Box(row, "Portrait", {kPortrait, kPortrait});
  // The text gets the width the portrait leaves: 640 - 150 = 490, less three gaps. The line size
  // below repeats this sum, so the two have to change together.
  GameObject& lines = UiBuild::Box(row, "Lines", {kPanel.x - kPortrait - 3 * Theme::kGap, kPanel.y});
  GameObject& column = UiBuild::Column(lines, "Column", {.gap = 0});
  const Vec2 line{kPanel.x - kPortrait - 3 * Theme::kGap, Theme::Text::Caption.lineHeight()};
  engine::Label& title = UiBuild::Text(column, "Title", Theme::Text::Caption, line);
  engine::Label& remain =
      UiBuild::Text(column, "Remain", Theme::Text::Number, {line.x, Theme::Text::Number.lineHeight()});
  return {&portrait, &title, &remain};
}

engine::Image& PortraitPicture(const PanelParts& parts, const std::string& name, const std::string& picture) {
  engine::Image& image = UiBuild::AddImage(UiBuild::Stretch(*parts.portrait, name), Theme::kWhite, picture);
  image.preserveAspect = true;
  // The picture is no target for taps; the button sits on the panel itself.
  image.raycastTarget = false;
  return image;
}

void BuildBoost(GameObject& panels, GameObject& canvas) {
  GameObject& panel = PanelAt(panels, "BoostBadge", kBoostY);
  auto& boost = panel.AddComponent<Resource_Boost>();
  // One alpha on this group lets Redraw fade the whole badge, pictures and texts together.
  boost.canvasGroup = &panel.AddComponent<engine::Group>();
  PanelParts parts = Fill(panel);
  // Redraw chooses the picture of OnImage from the running factor. OffImage keeps the one set here
  // for the advert's factor, so the component needs only its object, to switch it on and off.
  boost.onImage = &PortraitPicture(parts, "OnImage", "");
  boost.offImage = &PortraitPicture(parts, "OffImage", ContentNames::BoostBadgePicture(ContentNames::advertBoostFactor))
                        .gameObject();
  boost.textTitle = parts.title;
  boost.textRemain = parts.remain;
  // The popups hang from the canvas and not from the badge, whose group is almost transparent just
  // when the offer is made.
  boost.boostAdPopup =
      &UiBuild::MakeConfirm(canvas, "BoostAdPop", Layout::popupBoostAd, Layout::buttonWatchAd, Layout::buttonCancel);
  boost.boostedResultPop = &UiBuild::MakeConfirm(canvas, "BoostedResultPop", Layout::popupBoostedResult);
  boost.advertUnavailablePop = &UiBuild::MakeConfirm(canvas, "AdvertUnavailablePop", Layout::popupAdvertUnavailable);
  // The button and the component are on the same object, so the captured reference lasts as long
  // as the listener.
  panel.AddComponent<engine::Button>().onClick.AddListener([&boost] { boost.OpenBoostPop(); });
}

CareResultPopup& BuildResult(GameObject& canvas) {
  auto& popup = UiBuild::MakePopup<CareResultPopup>(
      canvas, "CareResultPopup", {.size = Theme::PopupSize::Stage, .title = Layout::careResultTitle});
  GameObject& panel = UiBuild::PanelOf(popup);
  // The button calls OnClose and not ClosePopup, because OnClose also ends a care whose time is
  // up.
  popup.backButton = &UiBuild::CloseButton(panel, [&popup] { popup.OnClose(); });
  const float inside = Theme::Size(Theme::PopupSize::Stage).x - 2 * Theme::kPanelPadding;
  UiBuild::Text(panel, "NublingHeading", Theme::Text::Heading, Layout::careResultNubling);
  // The box is two entries high, 2 * 300 plus one small gap; the gifts below get a single row of
  // 300.
  GameObject& nublings = UiBuild::Grid(UiBuild::Box(panel, "Nublings", {inside, 2 * kEntry.y + Theme::kGapSmall}),
                                       "Grid", kEntry, 5, {.gap = Theme::kGapSmall});
  GameObject& nubling = UiBuild::Box(nublings, "NublingTemplate", kEntry);
  auto& nublingItem = nubling.AddComponent<CareResult_NublingItem>();
  GameObject& frame = UiBuild::Rect(nubling, "Slot", {0.5f, 1}, {0, -kEntry.x / 2}, {kEntry.x, kEntry.x});
  nublingItem.slotImage = &UiBuild::AddImage(frame, Theme::kWhite);
  nublingItem.slotImage->raycastTarget = false;
  nublingItem.icon = &UiBuild::Picture(frame, "Icon", "", {kEntryIcon, kEntryIcon});
  // CareResult_NublingItem::Show uses the grade's number as an index into this list, so the
  // pictures must be pushed in the order of the enum's values, counted from 0 without holes.
  for (const auto& [grade, name] : Global::EnumMembers<Global::Grade>())
    nublingItem.gradeImage.push_back(std::string(ContentNames::careGradeFramePrefix) + std::string(name));
  GameObject& affect = UiBuild::Rect(nubling, "Affect", {0.5f, 0}, {0, Theme::Text::Number.lineHeight() / 2},
                                     {kEntry.x, Theme::Text::Number.lineHeight()});
  nublingItem.affectLabel = &UiBuild::AddLabel(affect, Theme::Text::Number);
  popup.nublingTemplate = &nublingItem;

  UiBuild::Text(panel, "GiftHeading", Theme::Text::Heading, Layout::careResultGift);
  GameObject& gifts =
      UiBuild::Grid(UiBuild::Box(panel, "Gifts", {inside, kEntry.y}), "Grid", kEntry, 5, {.gap = Theme::kGapSmall});
  GameObject& gift = UiBuild::Box(gifts, "GiftTemplate", kEntry);
  auto& giftItem = gift.AddComponent<CareResult_GiftItem>();
  giftItem.icon = &UiBuild::Picture(gift, "Icon", "", {kEntryIcon, kEntryIcon});
  GameObject& count = UiBuild::Rect(gift, "Count", {0.5f, 0}, {0, Theme::Text::Number.lineHeight() / 2},
                                    {kEntry.x, Theme::Text::Number.lineHeight()});
  giftItem.countLabel = &UiBuild::AddLabel(count, Theme::Text::Number);
  popup.giftTemplate = &giftItem;
  // The popup's Awake hides only templates that are already set when it runs. Switching them off
  // here, after they are filled, does not depend on that moment.
  nubling.SetActive(false);
  gift.SetActive(false);
  return popup;
}

void BuildCare(GameObject& panels, CareResultPopup& result) {
  GameObject& panel = PanelAt(panels, "CarePanel", Resource_Boost::kParkedY);
  auto& care = panel.AddComponent<Resource_Care>();
  care.careGroup = &panel.AddComponent<engine::Group>();
  PanelParts parts = Fill(panel);
  care.doImage = &PortraitPicture(parts, "DoImage", "");
  care.endImage = &PortraitPicture(parts, "EndImage", "");
  care.textTitle = parts.title;
  care.textRemain = parts.remain;
  // A tap on the panel opens the same popup that the shop is given, so both show one set of
  // entries.
  care.resultPopup = &result;
  panel.AddComponent<engine::Button>().onClick.AddListener([&care] { care.OpenResult(); });
}

}  // namespace

CareResultPopup& BuildCareScreens(GameObject& canvas) {
  // The panels first, then the result and the advert questions over them.
  GameObject& panels = UiBuild::Stretch(canvas, "CarePanels");
  CareResultPopup& result = BuildResult(canvas);
  BuildCare(panels, result);
  // The canvas is passed as well, since the advert questions are made on it, after the result
  // popup.
  BuildBoost(panels, canvas);
  return result;
}
