// The detail of a Nubling and its diary.
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/LabelSprites.h"
#include "engine/Material.h"
#include "engine/Visuals.h"
#include "screens/rewards/RewardPopup.h"
#include "screens/story/NublingDetailPopup.h"
#include "screens/story/NublingDiaryPopup.h"
#include "screens/story/NublingDiarySlot.h"
#include "screens/story/StoryLayout.h"
#include "ui/GaugeFill.h"
#include "ui/ParticleBurst.h"
#include "ui/UI_Confirm.h"
#include "ui/UiBuild.h"

using ContentNames::Layout;
using engine::GameObject;
using engine::Vec2;

namespace {

// Also the width of the headings, the characteristic text and the diary page, so a change here
// moves them together.
constexpr float kDetailWidth = 1260;  // the stage popup's inside
constexpr float kDetailIconSize = 320;
constexpr float kStarSize = 110;
constexpr float kHeartSize = 110;
// Heart i stands for affection level i + 1: at level 3 hearts 0, 1 and 2 are earned.
constexpr int kHearts = 5;  // one per affection level above 0
constexpr Vec2 kGauge{900, 60};
constexpr float kCharacteristicHeight = 400;  // four lines of body text
constexpr float kNoticeSize = 80;
constexpr float kPageSize = 240;
// Three buttons take 1170 of the panel's 1260, which leaves 90 for the two gaps between them.
constexpr float kButtonWidth = 390;

// The mark in a button's top-right corner telling that something waits behind it.
GameObject& AddNotice(engine::Button& button) {
  // The mark is set back from the corner by a third of its size, about 26.7 on both axes.
  GameObject& notice = UiBuild::Rect(button.gameObject(), "Notice", {1, 1}, {-kNoticeSize / 3, -kNoticeSize / 3},
                                     {kNoticeSize, kNoticeSize});
  // The mark takes no taps itself, so it doesn't get in the way of the button it sits on.
  UiBuild::AddImage(notice, Theme::kWhite, std::string(ContentNames::noticePicture)).raycastTarget = false;
  // Hidden until NublingDetailPopup finds something waiting and switches it on.
  notice.SetActive(false);
  return notice;
}

// Creates the title, picture and stars without content; NublingDetailPopup::OpenPopup fills them
// for the Nubling it is given.
void BuildPortrait(GameObject& panel, NublingDetailPopup& detail) {
  detail.title = &UiBuild::Text(panel, "Title", Theme::Text::Title, {kDetailWidth, Theme::kTitleBand});
  detail.nublingIcon = &UiBuild::Picture(panel, "Icon", "", {kDetailIconSize, kDetailIconSize});
  GameObject& stars = UiBuild::Line(panel, "Stars", kStarSize, {.gap = Theme::kGapSmall});
  // The order matters, because OpenPopup picks by index: 0 is the empty star, 1 the filled one and
  // 2 the one used for Legend.
  detail.starSprites = {std::string(ContentNames::starEmptyPicture), std::string(ContentNames::starFillPicture),
                        std::string(ContentNames::starLegendPicture)};
  // The stars are stored in the order they are laid out, since OpenPopup compares their index with
  // the grade.
  for (int i = 0; i < 3; ++i)
    detail.stars.push_back(
        &UiBuild::Picture(stars, "Star" + std::to_string(i + 1), detail.starSprites[0], {kStarSize, kStarSize}));
}

// Builds the affection part: the row of hearts, the template of their burst, and the gauge with
// its label. Hearts start unlit, and the popup lights them from the saved marks or while their
// burst plays.
void BuildAffection(GameObject& panel, NublingDetailPopup& detail) {
  UiBuild::Text(panel, "AffectionTitle", Theme::Text::Heading, Layout::detailAffection, {kDetailWidth, 0});
  GameObject& hearts = UiBuild::Line(panel, "Hearts", kHeartSize, {.gap = Theme::kGapSmall});
  detail.heartOnSprite = std::string(ContentNames::heartFillPicture);
  detail.heartOffSprite = std::string(ContentNames::heartEmptyPicture);
  for (int i = 0; i < kHearts; ++i)
    detail.affectionHearts.push_back(
        &UiBuild::Picture(hearts, "Heart" + std::to_string(i + 1), detail.heartOffSprite, {kHeartSize, kHeartSize}));
  // The hearts' bursts fly over the whole panel, outside its flow, each beside the template.
  GameObject& effects = UiBuild::Stretch(panel, "HeartEffects");
  effects.AddComponent<engine::LayoutIgnored>();
  GameObject& effect = UiBuild::Rect(effects, "HeartEffect", {0.5f, 0.5f}, {0, 0}, {kHeartSize, kHeartSize});
  auto& burst = effect.AddComponent<ParticleBurst>();
  burst.picture = std::string(ContentNames::heartFillPicture);
  burst.count = 8;
  burst.size = {60, 60};
  // The template stays inactive. The popup's heart routine copies it, places the copy on a heart
  // and activates the copy alone; its clean-up of old bursts spares the template.
  effect.SetActive(false);
  detail.heartEffect = &burst;

  GameObject& gaugeLine = UiBuild::Line(panel, "Gauge", kGauge.y + Theme::kGapSmall);
  // The track takes 900 and the label beside it 240, together 1140 of the panel's 1260.
  GameObject& track = UiBuild::Box(gaugeLine, "Track", kGauge);
  UiBuild::AddImage(track, Theme::kCreamShade).raycastTarget = false;
  // The fill covers the whole track, and the share of it that shows comes from the horizontal fill
  // set below, not from a change of width.
  GameObject& fill = UiBuild::Stretch(track, "Fill");
  auto& bar = UiBuild::AddImage(fill, Theme::kStrawberry);
  bar.raycastTarget = false;
  // Filled from its first opening on, before the gauge has woken.
  bar.fillMethod = engine::Image::FillMethod::Horizontal;
  fill.AddComponent<engine::Material>();
  detail.expGauge = &fill.AddComponent<GaugeFill>();
  detail.expLabel = &UiBuild::Text(gaugeLine, "Label", Theme::Text::Caption, {240, kGauge.y + Theme::kGapSmall});
}

// Builds the label for the numbered lines along with the pictures and timing of the report stamp,
// which the popup plays by rewriting the label's text.
void BuildCharacteristic(GameObject& panel, NublingDetailPopup& detail) {
  UiBuild::Text(panel, "CharacteristicTitle", Theme::Text::Heading, Layout::detailCharacteristic, {kDetailWidth, 0});
  engine::Label& text =
      UiBuild::Text(panel, "Characteristic", Theme::Text::Body, {kDetailWidth, kCharacteristicHeight});
  text.horizontalAlignment = engine::Label::HorizontalAlignment::Left;
  auto& frames = text.gameObject().AddComponent<engine::LabelSprites>();
  // Frame f lands at index f, which is what a "<sprite=f>" tag in the text refers to. The mark of
  // a reported line, kReportedSprite, is an index into this same list.
  for (int f = 0; f < ContentNames::reportFrameCount; ++f) frames.pictures.push_back(ContentNames::ReportFrame(f));
  detail.characteristic = &text;
  // A 0.4 s stamp, ending on the mark that reported lines keep.
  detail.reportAnimDelays.assign(ContentNames::reportFrameCount - 1, 0.05f);
  detail.reportAnimDelays.push_back(0);
}

// Builds the diary under `host`, beside the detail popup and not inside its panel, and links it
// back to the detail through parentPopup. It holds one large page and a row of slots that choose
// what the page shows.
NublingDiaryPopup& BuildDiaryPopup(GameObject& host, NublingDetailPopup& detail) {
  auto& diary = UiBuild::MakePopup<NublingDiaryPopup>(
      host, "NublingDiaryPopup",
      {.size = Theme::PopupSize::Stage, .title = Layout::diaryTitle, .closeButton = true, .gap = Theme::kGapSmall});
  diary.parentPopup = &detail;
  GameObject& panel = UiBuild::PanelOf(diary);
  GameObject& page = UiBuild::Box(panel, "Page", {kDetailWidth, 1000});
  auto& bg = UiBuild::AddImage(page, Theme::kWhite);
  bg.raycastTarget = false;
  diary.diaryBg = &bg;
  // The padding leaves 920 of the page's 1000 in height; the picture's 640 and the comment's 260
  // use 900 of it. The comment's width is likewise the page's less 40 on both sides.
  GameObject& column = UiBuild::Column(page, "Column", {.padding = {40, 40, 40, 40}});
  diary.diaryImage = &UiBuild::Picture(column, "Picture", "", {640, 640});
  engine::Label& comment = UiBuild::Text(column, "Comment", Theme::Text::Body, {kDetailWidth - 80, 260});
  diary.diaryComment = &comment;
  // Over the middle of the sealed page, outside the page's column.
  GameObject& noneBox = UiBuild::Rect(page, "None", {0.5f, 0.5f}, {0, 0}, {kDetailWidth - 80, 400});
  engine::Label& none = UiBuild::AddLabel(noneBox, Theme::Text::Body);
  diary.textNone = &none;

  GameObject& pages = UiBuild::Line(panel, "Pages", kPageSize, {.gap = Theme::kGap});
  // The page number is kept in three places that must agree: the slot's diaryIndex, the number its
  // button passes on, and its position in diarySlots.
  for (int i = 0; i < ContentNames::diaryPageCount; ++i) {
    GameObject& slotObject = UiBuild::Box(pages, "Page" + std::to_string(i + 1), {kPageSize, kPageSize});
    auto& slot = slotObject.AddComponent<NublingDiarySlot>();
    slot.diaryIndex = i;
    UiBuild::AddImage(slotObject, Theme::kWhite, Theme::kPanelPicture).slice = Theme::kPanelSlice;
    auto& button = slotObject.AddComponent<engine::Button>();
    // The number is captured by value, as the loop variable changes and ends before any tap. The
    // diary can be captured by reference because the button sits in the diary's own panel.
    button.onClick.AddListener([&diary, i] { diary.OnDiaryIndexChange(i); });
    slot.button = &button;
    // The pale background, the shade and the lock take no taps, which leaves them to the button on
    // the slot itself.
    GameObject& open = UiBuild::Stretch(slotObject, "Open");
    UiBuild::AddImage(open, Theme::kCream).raycastTarget = false;
    slot.diaryBackground = &open;
    slot.diaryImage = &UiBuild::Picture(slotObject, "Thumbnail", "", {kPageSize - 40, kPageSize - 40});
    // The lock is a child of the shade, so switching blockBackground off hides both at once.
    GameObject& block = UiBuild::Stretch(slotObject, "Block");
    UiBuild::AddImage(block, Theme::kCocoaShade).raycastTarget = false;
    GameObject& lock = UiBuild::Rect(block, "Lock", {0.5f, 0.5f}, {0, 0}, {100, 100});
    UiBuild::AddImage(lock, Theme::kWhite, std::string(ContentNames::lockPicture)).raycastTarget = false;
    slot.blockBackground = &block;
    diary.diarySlots.push_back(&slot);
  }
  return diary;
}

// Adds the three actions to the panel and the two popups they lead to. Those popups go under
// `host`, so they aren't laid out as part of the detail's column. The handlers keep a reference to
// `detail`, whose panel holds the buttons.
void BuildButtons(GameObject& host, GameObject& panel, NublingDetailPopup& detail) {
  GameObject& buttons =
      UiBuild::Line(panel, "Buttons", Theme::Look(Theme::ButtonSize::Regular).size.y, {.gap = Theme::kGapSmall});
  engine::Button& diary = UiBuild::Button(buttons, "DiaryButton", {Theme::Tone::Peach, Theme::ButtonSize::Regular},
                                          Layout::detailDiary, [&detail] { detail.OpenDiaryPopup(); });
  detail.diaryNotice = &AddNotice(diary);
  engine::Button& report = UiBuild::Button(buttons, "ReportButton", {Theme::Tone::Lemon, Theme::ButtonSize::Regular},
                                           Layout::detailReport, [&detail] { detail.ReportCharacteristic(); });
  detail.reportNotice = &AddNotice(report);
  engine::Button& move = UiBuild::Button(buttons, "MoveButton", {Theme::Tone::Mint, Theme::ButtonSize::Regular},
                                         Layout::detailMoveToRoom, [&detail] { detail.MoveToNubling(); });
  // Three side by side within the panel.
  for (engine::Button* button : {&diary, &report, &move})
    button->gameObject().transform().SetSizeDelta({kButtonWidth, Theme::Look(Theme::ButtonSize::Regular).size.y});
  detail.diaryPopup = &BuildDiaryPopup(host, detail);
  detail.reportBreakPop = &UiBuild::MakeConfirm(host, "ReportBreakPop", Layout::popupReportBreak);
}

}  // namespace

// Builds the popup and returns it ready to open. The parts are added in the order they follow each
// other in the panel. The reward popup, the room strip and the parent belong to the caller and are
// merely linked; the parent may be null, in which case the move to the room closes just this
// popup.
NublingDetailPopup& BuildNublingDetailPopup(GameObject& host, RewardPopup& reward, GameObject& roomStrip,
                                            UI_PopupBehaviour* parent) {
  auto& detail = UiBuild::MakePopup<NublingDetailPopup>(
      host, "NublingDetailPopup", {.size = Theme::PopupSize::Screen, .closeButton = true, .gap = Theme::kGapSmall});
  detail.parentPopup = parent;
  detail.rewardPopup = &reward;
  detail.roomContentPanel = &roomStrip;
  GameObject& panel = UiBuild::PanelOf(detail);
  BuildPortrait(panel, detail);
  BuildAffection(panel, detail);
  BuildCharacteristic(panel, detail);
  BuildButtons(host, panel, detail);
  return detail;
}
