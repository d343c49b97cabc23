/*
 * Builds the catalogue screen in a single pass. BuildGalleryScene loads the content, makes the
 * canvas and a scaled page column, then runs one function per band in the order they stand on the
 * page. Each of those asks Section for a band of fixed height and fills the column it gets back,
 * so nothing is shared between bands but the page itself. BuildPopups also takes the world and the
 * canvas, because what its buttons open is laid over the canvas and not inside the small page.
 */
#include "shell/GalleryScene.h"

#include <string>
#include <utility>

#include "engine/Builders.h"
#include "engine/Button.h"
#include "engine/LabelSprites.h"
#include "engine/LayoutGroup.h"
#include "engine/RectMask.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/TextInput.h"
#include "engine/Toggle.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "shell/AdServiceHelper.h"
#include "shell/DataLoader.h"
#include "shell/SceneCanvas.h"
#include "ui/ControlLook.h"
#include "ui/GaugeFill.h"
#include "ui/NoticePop.h"
#include "ui/ParticleBurst.h"
#include "ui/PublicTemplates.h"
#include "ui/TabUI.h"
#include "ui/ToggleSlider.h"
#include "ui/UI_Confirm.h"
#include "ui/UiBuild.h"

using ContentNames::Layout;
using ContentNames::LayoutPhrase;
using engine::GameObject;
using engine::Vec2;

// The kit's catalogue: every part in every look it has — each text style, each button tone and size
// enabled and disabled, check boxes, switches, counters, a gauge, a field, tabs, lists and the
// popups — on one page, so a change of the theme shows here first.
namespace {

// The width of a band in page units. Section pads 20 on the left and right, so entries have 1320 -
// 40 = 1280 to share, gaps included.
constexpr float kPageWidth = 1320;
// The page holds more than a screen; drawn a little smaller, it fits the canvas whole.
constexpr float kPageScale = 0.8f;

// A band of the page: its caption, then its entries in a column.
GameObject& Section(GameObject& page, const std::string& name, float height) {
  // The height is the caller's to work out: it has to hold the caption, the entries, the gaps
  // between them and the 10 of padding above and below. An entry added to a band usually means a
  // larger number here and a look at the page's total in BuildGalleryScene.
  GameObject& s = UiBuild::Box(page, name, {kPageWidth, height});
  // A lighter cream than the page, flat: a band of the page, not a window.
  UiBuild::AddImage(s, {1, 0xFB / 255.0f, 0xF3 / 255.0f, 1}).raycastTarget = false;
  // This column, not the band, is what the caller gets, so its entries line up under the caption,
  // which goes in first.
  GameObject& column = UiBuild::Column(s, "Entries", {.gap = Theme::kGapSmall, .padding = {20, 20, 10, 10}, .align = {0.5f, 0}});
  UiBuild::Text(column, "Caption", Theme::Text::Caption, {kPageWidth - 40, Theme::Text::Caption.lineHeight()}).text = name;
  return column;
}

// A phrase in one style, in a box exactly one line of that style high. The height follows the
// theme by itself; the width has to be picked to suit the phrase.
engine::Label& Sample(GameObject& parent, const char* name, const Theme::TextStyle& style, LayoutPhrase phrase,
                      float width) {
  return UiBuild::Text(parent, name, style, phrase, {width, style.lineHeight()});
}

void BuildTextStyles(GameObject& page) {
  GameObject& s = Section(page, "TextStyles", 380);
  // The three widths come to 440 + 300 + 500 = 1240 of the 1280 inside the band, which leaves 40
  // for the two gaps.
  GameObject& small = UiBuild::Line(s, "Styles", Theme::Text::Title.lineHeight());
  Sample(small, "Title", Theme::Text::Title, Layout::hatchTitle, 440);
  Sample(small, "Heading", Theme::Text::Heading, Layout::missionTitle, 300);
  Sample(small, "Body", Theme::Text::Body, Layout::popupBuyMilkResult, 500);
  GameObject& more = UiBuild::Line(s, "MoreStyles", Theme::Text::Number.lineHeight());
  Sample(more, "Caption", Theme::Text::Caption, Layout::hatchMilkLabel, 220);
  // Number and Field show fixed characters and not a layout phrase, so they set the label's text
  // themselves instead of going through Sample.
  UiBuild::Text(more, "Number", Theme::Text::Number, {220, Theme::Text::Number.lineHeight()}).text = "1,234";
  UiBuild::Text(more, "Field", Theme::Text::Field, {300, Theme::Text::Field.lineHeight()}).text = "NUBLING";
  Sample(more, "Hint", Theme::Text::Hint, Layout::couponPlaceholder, 480);
}

void BuildButtons(GameObject& page) {
  GameObject& s = Section(page, "Buttons", 650);
  // Every tone, then the same tones as they look when they cannot act.
  const std::pair<const char*, Theme::Tone> tones[] = {{"Mint", Theme::Tone::Mint},   {"Peach", Theme::Tone::Peach},
                                                       {"Sky", Theme::Tone::Sky},     {"Lemon", Theme::Tone::Lemon},
                                                       {"Strawberry", Theme::Tone::Strawberry},
                                                       {"Lavender", Theme::Tone::Lavender}};
  const Vec2 cell = Theme::Look(Theme::ButtonSize::Compact).size;
  // Six enabled and four disabled buttons make ten cells, five to a row, hence two cell heights
  // and one gap. An eleventh button would start a third row that this box has no height for.
  GameObject& grid = UiBuild::Box(s, "Tones", {kPageWidth - 40, 2 * cell.y + Theme::kGapSmall});
  GameObject& cells = UiBuild::Grid(grid, "Cells", cell, 5, {.gap = Theme::kGapSmall});
  for (auto [name, tone] : tones) UiBuild::Button(cells, name, {tone, Theme::ButtonSize::Compact}, Layout::buttonOK);
  // These four take the places after Lavender and so complete the second row. Each is built like
  // the others and only then switched off, so the look comes from the button's own disabled state.
  for (auto [name, tone] : {std::pair{"MintOff", Theme::Tone::Mint}, std::pair{"LemonOff", Theme::Tone::Lemon},
                            std::pair{"SkyOff", Theme::Tone::Sky}, std::pair{"PeachOff", Theme::Tone::Peach}})
    UiBuild::Button(cells, name, {tone, Theme::ButtonSize::Compact}, Layout::buttonCancel).interactable = false;
  GameObject& sizes = UiBuild::Line(s, "Sizes", Theme::Look(Theme::ButtonSize::Hero).size.y);
  UiBuild::Button(sizes, "Hero", {Theme::Tone::Lemon, Theme::ButtonSize::Hero}, Layout::buttonHatch);
  UiBuild::Button(sizes, "Wide", {Theme::Tone::Sky, Theme::ButtonSize::Wide}, Layout::hatchMilkAd).interactable = false;
}

void BuildControls(GameObject& page) {
  GameObject& s = Section(page, "Controls", 250);
  // The row is as high as a check box; the switch and the slider share it.
  GameObject& row = UiBuild::Line(s, "Row", Theme::kCheckBoxSize, {.gap = Theme::kGapSmall});
  UiBuild::CheckBox(row, "Off");
  UiBuild::CheckBox(row, "On").SetIsOn(true);
  UiBuild::CheckBox(row, "Milk", "UI/Icon/Milk").SetIsOn(true);
  // Left unticked and locked, so the page holds the disabled look beside the plain off and on
  // ones.
  engine::Toggle& locked = UiBuild::CheckBox(row, "Locked", "UI/Icon/Milk");
  locked.interactable = false;

  // The sliding switch and the value slider.
  GameObject& switchBack = UiBuild::Box(row, "ToggleSlider", {240, 110});
  auto& knobGraphic = UiBuild::AddImage(switchBack, Theme::kCocoa);
  auto& toggleSlider = switchBack.AddComponent<ToggleSlider>();
  toggleSlider.targetGraphic = &knobGraphic;
  toggleSlider.Init(true);
  GameObject& track = UiBuild::Box(row, "Slider", {360, 40});
  UiBuild::AddImage(track, Theme::kCocoa);
  // Fill and handle ignore the pointer, so a press lands on the track, which carries the slider.
  // The same is done for the list rows in BuildLists.
  GameObject& fill = UiBuild::Stretch(track, "Fill");
  UiBuild::AddImage(fill, Theme::kLemon).raycastTarget = false;
  GameObject& handle = UiBuild::Rect(track, "Handle", {0, 0.5f}, {0, 0}, {70, 90});
  UiBuild::AddImage(handle, Theme::kStrawberry).raycastTarget = false;
  auto& slider = track.AddComponent<engine::Slider>();
  // Both parts are handed over before the value, so the slider already knows them when it is put
  // at 0.6. The value is set without notice because this is a starting position and not a user's
  // change.
  slider.fillRect = &fill;
  slider.handleRect = &handle;
  slider.SetValueWithoutNotify(0.6f);
}

void BuildCounters(GameObject& page) {
  GameObject& s = Section(page, "Counters", 320);
  // The entries take 400 + 160 + 300 + 160 + 200 = 1220 of the 1280, so the four gaps between them
  // may use 15 each at most before the row outgrows the band.
  GameObject& row = UiBuild::Line(s, "Row", Theme::Text::Countdown.lineHeight() * 0.8f, {.gap = Theme::kGapSmall});
  UiBuild::Counter(row, "Gem", "UI/Icon/Gem", 400).text = "1,234";
  UiBuild::Picture(row, "Egg", "Egg/Rare", {160, 160});
  // A gauge half full, as the experience bar shows it.
  GameObject& bar = UiBuild::Box(row, "Gauge", {300, 60});
  UiBuild::AddImage(bar, Theme::kCreamShade).raycastTarget = false;
  // The fill is laid out over the whole gauge; the share that shows is left to GaugeFill, so the
  // bar's size can change without touching the value.
  GameObject& fill = UiBuild::Stretch(bar, "Fill");
  UiBuild::AddImage(fill, Theme::kMint).raycastTarget = false;
  fill.AddComponent<GaugeFill>().SetValue(0.5f);
  UiBuild::Text(row, "Display", Theme::Text::Display, {160, Theme::Text::Display.lineHeight()}).text = "7";
  GameObject& disc = UiBuild::Box(row, "Countdown", {200, 200});
  UiBuild::AddImage(disc, Theme::kWhite, "UI/Countdown/Background 3").raycastTarget = false;
  UiBuild::AddLabel(disc, Theme::Text::Countdown).text = "3";
}

void BuildFieldAndTabs(GameObject& page) {
  GameObject& s = Section(page, "FieldAndTabs", 260);
  GameObject& row = UiBuild::Line(s, "Row", 140, {.gap = Theme::kGapSmall});
  GameObject& field = UiBuild::Box(row, "NameInput", {560, 120});
  UiBuild::AddPanel(field);
  auto& typed = UiBuild::Text(field, "Text", Theme::Text::Field, {520, 120});
  typed.horizontalAlignment = engine::Label::HorizontalAlignment::Left;
  // Half of the field's 560 by 120, counted from its top left corner, which centres the text box.
  // Being 520 wide, it keeps 20 free at either side.
  typed.transform().SetAnchoredPosition({280, -60});
  auto& hint = UiBuild::Text(field, "Placeholder", Theme::Text::Hint, Layout::couponPlaceholder, {520, 120});
  // The hint takes the very same box as the typed text, so the one stands where the other will
  // appear.
  hint.transform().SetAnchoredPosition({280, -60});
  auto& input = field.AddComponent<engine::TextInput>();
  input.textComponent = &typed;
  input.placeholder = &hint.gameObject();
  input.characterLimit = 16;

  // The tab switcher is laid out while its row is off, so it finds its tabs when it wakes and
  // selects its default tab (which shows the disabled look) as it is enabled, as any layout loads.
  GameObject& tabsRow = UiBuild::Box(row, "Tabs", {3 * 240 + 2 * Theme::kGapSmall, 140});
  tabsRow.SetActive(false);
  GameObject& buttons = UiBuild::Row(tabsRow, "Buttons", {.gap = Theme::kGapSmall});
  auto& tabs = tabsRow.AddComponent<TabUI>();
  // Names and tones are read with the same index, so they must stay equally long. The box above is
  // sized for three tabs of 240 and two gaps; a fourth tab needs a wider box, an entry in both
  // arrays and a higher loop limit.
  const LayoutPhrase names[] = {Layout::shopTabItem, Layout::shopTabGem, Layout::shopTabEgg};
  const Theme::Tone tones[] = {Theme::Tone::Sky, Theme::Tone::Lemon, Theme::Tone::Mint};
  for (int i = 0; i < 3; ++i) {
    auto& button = UiBuild::Button(buttons, "Tab" + std::to_string(i), {tones[i], Theme::ButtonSize::Compact}, names[i]);
    tabs.tabs.push_back({&button, nullptr, {}});
  }
  tabsRow.SetActive(true);
}

void BuildLists(GameObject& page) {
  GameObject& s = Section(page, "Lists", 420);
  GameObject& row = UiBuild::Line(s, "Row", 320);
  GameObject& viewport = UiBuild::Box(row, "Viewport", {640, 320});
  UiBuild::AddImage(viewport, Theme::kCream);
  // The rows reach far below the viewport, and the mask cuts off what lies outside it.
  viewport.AddComponent<engine::RectMask>();
  // The content starts with no height, since the column works it out. Anchor and pivot are both at
  // the top left, so it grows downwards from the viewport's top edge.
  GameObject& content = UiBuild::Rect(viewport, "Content", {0, 1}, {0, 0}, {640, 0});
  content.transform().SetPivot({0, 1});
  auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
  column.spacing = Theme::kGapSmall;
  column.padding = {20, 20, 20, 20};
  column.fitContent = true;
  for (int i = 1; i <= 12; ++i) {
    GameObject& entry = UiBuild::Box(content, "Row" + std::to_string(i), {600, 100});
    UiBuild::AddImage(entry, i % 2 ? Theme::kPeach : Theme::kSky).raycastTarget = false;
    UiBuild::Text(entry, "Text", Theme::Text::Body, {600, 100}).text = std::to_string(i);
  }
  // Twelve rows of 100 and 40 of padding make 1240 before the gaps, well over the 320 of the
  // viewport, so there is something to scroll. The rebuild comes before the scroll view is given
  // the content, which then has its real height instead of 0.
  column.Rebuild();
  viewport.AddComponent<engine::ScrollView>().content = &content;

  GameObject& grid = UiBuild::Box(row, "Grid", {320, 320});
  // Three cells of 96 take 288 of the 320, leaving 32 for two gaps.
  GameObject& cells = UiBuild::Grid(grid, "Cells", {96, 96}, 3, {.gap = Theme::kGapSmall});
  const char* pictures[] = {"UI/Star/Fill", "UI/Heart/Fill", "UI/Icon/Gem"};
  // With three pictures and three columns, i % 3 gives each column a single picture: cells 0, 3
  // and 6 are all stars.
  for (int i = 0; i < 9; ++i) UiBuild::Picture(cells, "Cell" + std::to_string(i), pictures[i % 3], {96, 96});
}

// A window-sized stage, drawn small, where a popup shows open for the catalogue's picture.
GameObject& PreviewHost(GameObject& parent, const std::string& name) {
  // Two objects are needed, as scaling does not change the size a layout counts with. The outer
  // box takes the drawn size, 1440 * 0.3 = 432 by 1000 * 0.3 = 300, and the host inside keeps the
  // full size, so the popup lays itself out as on a real screen.
  constexpr float kPreview = 0.3f;
  GameObject& box = UiBuild::Box(parent, name, Vec2{1440, 1000} * kPreview);
  GameObject& host = UiBuild::Rect(box, "Host", {0.5f, 0.5f}, {0, 0}, {1440, 1000});
  host.transform().SetLocalScale({kPreview, kPreview, 1});
  return host;
}

// Builds a fresh notice under `host` and opens it. When the template yields no NoticePop it
// returns without opening one.
void OpenNotice(engine::World& world, GameObject& host, const std::string& text, bool twoButtons) {
  GameObject* pop = engine::Builders::Build(PublicTemplates::Path("NoticePop"), world, &host);
  auto* notice = pop ? pop->GetComponent<NoticePop>() : nullptr;
  if (!notice) return;
  // The number of method names picks the overload, one for each button. The target is null, as
  // nothing in the catalogue waits for the answer.
  if (twoButtons) {
    notice->Init(text, nullptr, "", "");
  } else {
    notice->Init(text, nullptr, "");
  }
  notice->OpenPopup();
}

void BuildPopups(engine::World& world, GameObject& canvas, GameObject& page) {
  GameObject& s = Section(page, "Popups", 560);
  GameObject& open = UiBuild::Line(s, "Open", Theme::Look(Theme::ButtonSize::Compact).size.y, {.gap = Theme::kGapSmall});
  const UiBuild::ButtonStyle compact{Theme::Tone::Sky, Theme::ButtonSize::Compact};

  // Built once with the page and opened again by each press, unlike the notice and the fade, which
  // are built anew every time.
  UI_Confirm& confirm = UiBuild::MakeConfirm(canvas, "ConfirmPopup", Layout::popupShopConfirmComment, Layout::buttonOK,
                                             Layout::buttonCancel);
  UiBuild::Button(open, "OpenConfirm", compact, Layout::buttonConfirm, [&confirm] { confirm.OpenPopup(); });
  engine::World* w = &world;
  // Plain pointers do for these clicks: the buttons are descendants of the canvas, so they go when
  // it goes.
  GameObject* canvasPtr = &canvas;
  UiBuild::Button(open, "OpenNotice", {Theme::Tone::Lemon, Theme::ButtonSize::Compact}, Layout::buttonOK,
                  [w, canvasPtr] { OpenNotice(*w, *canvasPtr, UiBuild::Phrase(Layout::popupNoEgg), false); });
  // A cover with no target uncovers itself again, so the catalogue stays usable.
  UiBuild::Button(open, "OpenFade", {Theme::Tone::Strawberry, Theme::ButtonSize::Compact}, Layout::buttonSkip,
                  [w, canvasPtr] { engine::Builders::Build(PublicTemplates::Path("FadePop"), *w, canvasPtr); });
  // A rewarded advert, as the shop and the boosts ask for one; its answer shows in a notice.
  world.CreateObject("AdServiceHelper").AddComponent<AdServiceHelper>();  // gone at once if one runs already
  // The advert answers later, perhaps when the canvas no longer exists, so this handler keeps a
  // Ref that can be tested first.
  engine::Ref<GameObject> canvasRef = &canvas;
  UiBuild::Button(open, "OpenAdvert", {Theme::Tone::Mint, Theme::ButtonSize::Compact}, Layout::buttonWatchAd,
                  [w, canvasRef] {
                    AdServiceHelper::ShowRewardedAd([w, canvasRef](AdResult result) {
                      if (!canvasRef) return;  // the answer came after the catalogue had gone
                      OpenNotice(*w, *canvasRef.get(),
                                 UiBuild::Phrase(result == AdResult::Finished ? Layout::popupGotItemAdsResult
                                                                              : Layout::popupContinueOffer),
                                 false);
                    });
                  });
  // A burst of stars over the buttons.
  GameObject& burstAt = UiBuild::Box(open, "Burst", Theme::Look(Theme::ButtonSize::Compact).size);
  // The burst sits on the box that holds its button, so the two share a place on the page, and the
  // reference the click keeps lasts as long as the button.
  auto& burst = burstAt.AddComponent<ParticleBurst>();
  burst.picture = "UI/Star/Fill";
  UiBuild::Button(burstAt, "Play", {Theme::Tone::Lavender, Theme::ButtonSize::Compact}, Layout::buttonYes,
                  [&burst] { burst.Play(); });

  // Each ready-made popup shown open, small, so the catalogue's picture holds them too.
  GameObject& previews = UiBuild::Line(s, "Previews", 300);
  UiBuild::MakeConfirm(PreviewHost(previews, "ConfirmPreview"), "Confirm", Layout::popupMilkBreak, Layout::buttonOK,
                       Layout::buttonCancel)
      .OpenPopup();
  OpenNotice(world, PreviewHost(previews, "NoticePreview"), UiBuild::Phrase(Layout::popupNotEnoughGems), true);
}

}  // namespace

GameObject* BuildGalleryScene(engine::World& world, GameObject*) {
  // Opened directly, the catalogue loads the game's content first, so its texts are the game's.
  DataLoader::Instance().Init();
  SceneCanvas scene(world, {.coveredAtStart = false});
  GameObject& canvas = scene.canvas();
  // The frame is 2560 / 0.8 = 3200 units high, and drawn at 0.8 it is 2560 again. The seven bands
  // add up to 2840 and the page's top padding is 40, which leaves 320 for the title and the gaps.
  GameObject& frame = UiBuild::Rect(canvas, "PageFrame", {0.5f, 1}, {0, 0}, {1440, 2560 / kPageScale});
  // The pivot at the middle of the top edge makes the frame shrink towards that edge, so the page
  // stays centred and starts at the canvas's top. The position is set afterwards because it places
  // the pivot.
  frame.transform().SetPivot({0.5f, 1});
  frame.transform().SetAnchoredPosition({0, 0});
  frame.transform().SetLocalScale({kPageScale, kPageScale, 1});
  GameObject& page = UiBuild::Column(frame, "Page", {.gap = Theme::kGapSmall, .padding = {0, 0, 40, 0}, .align = {0.5f, 0}});
  UiBuild::Text(page, "Title", Theme::Text::Title, {kPageWidth, Theme::Text::Title.lineHeight()}).text = "UI";
  BuildTextStyles(page);
  BuildButtons(page);
  BuildControls(page);
  BuildCounters(page);
  BuildFieldAndTabs(page);
  BuildLists(page);
  BuildPopups(world, canvas, page);
  return scene.Finish();
}
