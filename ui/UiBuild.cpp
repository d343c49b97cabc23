/*
 * Builds screens and popups in code from small pieces. Rect, Stretch and Box place an empty
 * object; the flow builders add a layout group to one, and the part builders add images, labels
 * and buttons styled by Theme. BuildPopupFrame puts a dim and a panel on a root, and MakeConfirm
 * fills such a panel with a message and buttons. Builders return the object or component they
 * made, so a caller can nest further parts in it or adjust it.
 */
#include "ui/UiBuild.h"

#include "data/Utility.h"
#include "engine/Button.h"
#include "engine/CanvasFit.h"
#include "engine/LabelSprites.h"
#include "engine/Toggle.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "ui/ControlLook.h"
#include "ui/UI_Confirm.h"

using engine::GameObject;
using engine::Vec2;

namespace UiBuild {

// Both anchors share one point, so the size delta is the object's real size and the offset is
// measured from that point of the parent.
GameObject& Rect(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 offset, Vec2 size) {
  GameObject& o = parent.CreateChild(name);
  engine::Transform& t = o.transform();
  t.MakeRect();
  t.SetAnchors(anchor, anchor);
  t.SetSizeDelta(size);
  t.SetAnchoredPosition(offset);
  return o;
}

GameObject& CanvasRoot(engine::World& world, const std::string& name, GameObject* parent) {
  GameObject& canvas = world.CreateObject(name, parent);
  engine::Transform& t = canvas.transform();
  t.MakeRect();
  // With the pivot in the lower left corner, the canvas's own coordinates start at 0 there and
  // grow to the right and up.
  t.SetPivot({0, 0});
  t.SetSizeDelta({engine::kCanvasWidth, engine::kCanvasHeight});
  return canvas;
}

GameObject& Stretch(GameObject& parent, const std::string& name) {
  GameObject& o = parent.CreateChild(name);
  engine::Transform& t = o.transform();
  t.MakeRect();
  // With the anchors on opposite corners, the size delta is the difference from the parent's size;
  // zero keeps the two equal when the parent is resized.
  t.SetAnchors({0, 0}, {1, 1});
  t.SetSizeDelta({0, 0});
  t.SetAnchoredPosition({0, 0});
  return o;
}

GameObject& Box(GameObject& parent, const std::string& name, Vec2 size) {
  // Hangs the box from the parent's top left corner. The offset places its centre, so a 200 × 100
  // box sits at (100, −50).
  return Rect(parent, name, {0, 1}, {size.x / 2, -size.y / 2}, size);
}

engine::Image& AddImage(GameObject& o, engine::Color color, const std::string& picture) {
  auto& image = o.AddComponent<engine::Image>();
  image.color = color;
  image.picture = picture;
  return image;
}

// ---- flow ----

namespace {

// Works for the vertical, horizontal and grid groups alike, as each has these four settings; what
// is special to one kind is set by the caller on the returned group.
template <class Group>
Group& AddFlow(GameObject& o, const Flow& flow) {
  auto& group = o.AddComponent<Group>();
  group.spacing = flow.gap;
  group.padding = flow.padding;
  group.childAlignment = flow.align;
  group.fillCrossAxis = flow.fill;
  return group;
}

}  // namespace

GameObject& Column(GameObject& parent, const std::string& name, const Flow& flow) {
  GameObject& o = Stretch(parent, name);
  AddFlow<engine::VerticalLayoutGroup>(o, flow);
  return o;
}

GameObject& Row(GameObject& parent, const std::string& name, const Flow& flow) {
  GameObject& o = Stretch(parent, name);
  AddFlow<engine::HorizontalLayoutGroup>(o, flow);
  return o;
}

GameObject& Line(GameObject& parent, const std::string& name, float height, const Flow& flow) {
  // The width starts at 0 because fitContent, set below, takes it from the children; only the
  // height is fixed here.
  GameObject& o = Box(parent, name, {0, height});
  auto& row = AddFlow<engine::HorizontalLayoutGroup>(o, flow);
  row.fitContent = true;
  return o;
}

GameObject& Grid(GameObject& parent, const std::string& name, Vec2 cell, int columns, const Flow& flow) {
  GameObject& o = Stretch(parent, name);
  auto& grid = AddFlow<engine::GridLayoutGroup>(o, flow);
  grid.cellSize = cell;
  grid.columns = columns;
  return o;
}

// A strip across the parent's full width, held to its top or bottom edge. The pivot lies on the
// same edge, so a change of height moves only the inner side. At the top, a height of 200 and a
// margin of 40 cover the stretch from 40 to 240 below the parent's edge.
GameObject& Band(GameObject& parent, const std::string& name, Edge edge, float height, float margin, const Flow& flow) {
  GameObject& o = parent.CreateChild(name);
  engine::Transform& t = o.transform();
  t.MakeRect();
  const float y = edge == Edge::Top ? 1.0f : 0.0f;
  t.SetAnchors({0, y}, {1, y});
  t.SetPivot({0.5f, y});
  t.SetSizeDelta({0, height});
  // Up is positive, so a margin from the top has to be negative to move the band inwards.
  t.SetAnchoredPosition({0, edge == Edge::Top ? -margin : margin});
  AddFlow<engine::HorizontalLayoutGroup>(o, flow);
  return o;
}

// An empty box that takes up room between its neighbours in a flow.
GameObject& Space(GameObject& parent, Vec2 size) { return Box(parent, "Space", size); }

// ---- parts ----

namespace {

// Fills in a width or height that is zero or less: the parent's width, and one line of the style,
// for example 56 × 1.5 = 84 for Body. The parent's width is read once, at this moment, so the
// parent needs its size before the text is added.
Vec2 TextBox(const GameObject& parent, const Theme::TextStyle& style, Vec2 box) {
  if (box.x <= 0) box.x = parent.transform().rectSize().x;
  if (box.y <= 0) box.y = style.lineHeight();
  return box;
}

}  // namespace

engine::Label& AddLabel(GameObject& o, const Theme::TextStyle& style) {
  auto& label = o.AddComponent<engine::Label>();
  label.fontSize = style.size;
  label.color = style.color;
  label.bold = style.bold;
  return label;
}

// The words are looked up when the control is built and stored in the label as plain text.
std::string Phrase(LayoutPhrase phrase) { return Utility::GetLocalizedText(std::string(phrase.name()), "", ""); }

engine::Label& Text(GameObject& parent, const std::string& name, const Theme::TextStyle& style, LayoutPhrase phrase,
                    Vec2 box) {
  engine::Label& label = Text(parent, name, style, box);
  label.text = Phrase(phrase);
  return label;
}

engine::Label& Text(GameObject& parent, const std::string& name, const Theme::TextStyle& style, Vec2 box) {
  GameObject& o = Box(parent, name, TextBox(parent, style, box));
  return AddLabel(o, style);
}

engine::Button& Button(GameObject& parent, const std::string& name, ButtonStyle style, LayoutPhrase label,
                       std::function<void()> onClick) {
  const Theme::ButtonLook& look = Theme::Look(style.size);
  GameObject& o = Box(parent, name, look.size);
  AddImage(o, Theme::kWhite, Theme::ButtonPicture(style.tone)).slice = Theme::kButtonSlice;
  GameObject& caption = Stretch(o, "Text");
  AddLabel(caption, look.label).text = Phrase(label);
  auto& button = o.AddComponent<engine::Button>();
  // An empty callback is not bound; the caller can add a listener to the returned button instead.
  if (onClick) button.onClick.AddListener(std::move(onClick));
  o.AddComponent<ControlLook>();
  return button;
}

engine::Button& IconButton(GameObject& parent, const std::string& name, const std::string& icon, LayoutPhrase caption) {
  // The caption's line is 44 × 1.5 = 66 high, so the control is 160 × 226. The column below has no
  // gap, so icon and caption fill that height exactly.
  const Vec2 size{Theme::kIconButtonSize, Theme::kIconButtonSize + Theme::Text::Caption.lineHeight()};
  GameObject& o = Box(parent, name, size);
  // A clear face over the whole control takes the tap and carries the disabled look's tint to its parts.
  AddImage(o, Theme::kClear);
  GameObject& column = Column(o, "Content", {.gap = 0});
  Picture(column, "Icon", icon, {Theme::kIconButtonSize, Theme::kIconButtonSize});
  Text(column, "Text", Theme::Text::Caption, caption, {size.x, Theme::Text::Caption.lineHeight()});
  auto& button = o.AddComponent<engine::Button>();
  o.AddComponent<ControlLook>();
  return button;
}

engine::Button& CloseButton(GameObject& panel, std::function<void()> onClick) {
  constexpr float kInset = 100;  // the button's centre, inside the panel's rounded corner
  // Anchored to the panel's top right corner. With its centre 100 in and a half width of 65, the
  // button's edges stay 35 from the panel's sides.
  GameObject& o = Rect(panel, "CloseButton", {1, 1}, {-kInset, -kInset}, {Theme::kCloseButtonSize, Theme::kCloseButtonSize});
  // Keeps the button in its corner when the panel is a column, which would otherwise place it
  // among the other children.
  o.AddComponent<engine::LayoutIgnored>();
  AddImage(o, Theme::kWhite, Theme::kCloseButtonPicture);
  auto& button = o.AddComponent<engine::Button>();
  button.onClick.AddListener(std::move(onClick));
  o.AddComponent<ControlLook>();
  return button;
}

// Adds a price to the end of the label's text, so set the text first: assigning it afterwards
// would drop the price. It may be called more than once for a label.
void AddPrice(engine::Label& label, const std::string& picture, int amount) {
  auto* sprites = label.gameObject().GetComponent<engine::LabelSprites>();
  if (!sprites) sprites = &label.gameObject().AddComponent<engine::LabelSprites>();
  // The tag's number is the index the picture is about to get, so it must be written before the
  // push. A first price of 30 adds " <sprite=0>30", and the next one uses sprite 1.
  label.text += " <sprite=" + std::to_string(sprites->pictures.size()) + ">" + std::to_string(amount);
  sprites->pictures.push_back(picture);
}

engine::Image& Picture(GameObject& parent, const std::string& name, const std::string& picture, Vec2 size) {
  GameObject& o = Box(parent, name, size);
  engine::Image& image = AddImage(o, Theme::kWhite, picture);
  image.preserveAspect = true;
  // A picture takes no taps, so one laid over a button leaves them to the button.
  image.raycastTarget = false;
  return image;
}

engine::Image& AddPanel(GameObject& o) {
  engine::Image& panel = AddImage(o, Theme::kWhite, Theme::kPanelPicture);
  panel.slice = Theme::kPanelSlice;
  return panel;
}

// Builds the box, then an optional icon, then the tick, so the tick comes after the icon among the
// children.
engine::Toggle& CheckBox(GameObject& parent, const std::string& name, const std::string& icon) {
  GameObject& box = Box(parent, name, {Theme::kCheckBoxSize, Theme::kCheckBoxSize});
  AddImage(box, Theme::kWhite, Theme::kCheckBoxPicture);
  if (!icon.empty()) {
    GameObject& o = Rect(box, "Icon", {0.5f, 0.5f}, {0, 0}, {Theme::kIconSize, Theme::kIconSize});
    engine::Image& picture = AddImage(o, Theme::kWhite, icon);
    picture.preserveAspect = true;
    picture.raycastTarget = false;
  }
  // The tick fills an empty box; beside an icon it sits in the corner, so the icon stays readable.
  const float tick = icon.empty() ? Theme::kCheckBoxSize : Theme::kCheckBoxSize / 2;
  // Anchors count from the lower left, so {1, 0} is the lower right corner.
  const Vec2 corner = icon.empty() ? Vec2{0.5f, 0.5f} : Vec2{1, 0};
  GameObject& check = Rect(box, "Checkmark", corner, {0, 0}, {tick, tick});
  engine::Image& mark = AddImage(check, Theme::kWhite, Theme::kCheckMarkPicture);
  mark.raycastTarget = false;
  mark.preserveAspect = true;
  // Wired while off, so the toggle shows its state as it is enabled.
  const bool wasActive = box.activeSelf();
  box.SetActive(false);
  auto& toggle = box.AddComponent<engine::Toggle>();
  // The toggle needs the tick object, so this is set before the box is switched back on.
  toggle.checkmark = &check;
  box.AddComponent<ControlLook>();
  box.SetActive(wasActive);
  return toggle;
}

// Returns the number's label, not the panel, so the caller can update the count directly.
engine::Label& Counter(GameObject& parent, const std::string& name, const std::string& icon, float width) {
  GameObject& panel = Box(parent, name, {width, Theme::kCounterHeight});
  AddPanel(panel).raycastTarget = false;
  GameObject& row = Row(panel, "Content", {.gap = Theme::kGapSmall, .padding = {Theme::kGap, Theme::kGap, 0, 0},
                                          .align = {0, 0.5f}});
  Picture(row, "Icon", icon, {Theme::kIconSize, Theme::kIconSize});
  // What is left beside the icon, the gap and the padding: a width of 400 gives 400 − 120 − 16 −
  // 80 = 184. Keep the width above 216, or the result is zero or less and TextBox takes the row's
  // full width instead.
  const float numberWidth = width - Theme::kIconSize - Theme::kGapSmall - 2 * Theme::kGap;
  engine::Label& number = Text(row, "Text", Theme::Text::Number, {numberWidth, Theme::kCounterHeight});
  number.text = "0";
  number.horizontalAlignment = engine::Label::HorizontalAlignment::Left;
  return number;
}

// ---- frames ----

Frame BuildPopupFrame(GameObject& root, const PopupSpec& spec) {  // Switched off before anything is added: it first wakes — and starts its sequence — when it opens.
  root.SetActive(false);
  AddImage(root, Theme::kDim);  // the dim catches stray taps
  const Vec2 size = Theme::Size(spec.size);
  GameObject& panel = Rect(root, spec.panelName, {0.5f, 0.5f}, {0, 0}, size);
  if (spec.framed) AddPanel(panel);
  // In a column the title is simply the first child and the flow places it. Without one it is
  // pinned to the panel's top, its centre half a band down so that its upper edge meets the
  // panel's.
  if (spec.column) {
    const float pad = Theme::kPanelPadding;
    AddFlow<engine::VerticalLayoutGroup>(panel, {.gap = spec.gap, .padding = {pad, pad, pad, pad}});
  }
  engine::Label* title = nullptr;
  if (spec.title) {
    GameObject& band = spec.column ? Box(panel, "Title", {size.x - 2 * Theme::kPanelPadding, Theme::kTitleBand})
                                   : Rect(panel, "Title", {0.5f, 1}, {0, -Theme::kTitleBand / 2},
                                          {size.x - 2 * Theme::kPanelPadding, Theme::kTitleBand});
    title = &AddLabel(band, Theme::Text::Title);
    title->text = Phrase(*spec.title);
  }
  // The title is null when the spec has none, so check it before use. The root is still switched
  // off here.
  return Frame{root, panel, title};
}

// The handler keeps a reference to the popup, so the popup must live as long as the button. A back
// press uses this same button.
void AddCloseButton(const Frame& frame, UI_PopupBehaviour& popup) {
  popup.backButton = &CloseButton(frame.panel, [&popup] { popup.ClosePopup(); });
}

// The popup must already have its panel, as the reference is followed without a check.
GameObject& PanelOf(const UI_PopupBehaviour& popup) { return popup.popupPanel->gameObject(); }

UI_Confirm& MakeConfirm(GameObject& host, const std::string& name, LayoutPhrase message, LayoutPhrase ok,
                        std::optional<LayoutPhrase> cancel) {
  auto& confirm = MakePopup<UI_Confirm>(host, name, {});
  GameObject& body = PanelOf(confirm);
  // A Notice of 1100 × 660 less 60 on each side leaves 980 × 540.
  const Vec2 inside = Theme::Size(Theme::PopupSize::Notice) - Vec2{2 * Theme::kPanelPadding, 2 * Theme::kPanelPadding};
  const float buttonHeight = Theme::Look(Theme::ButtonSize::Regular).size.y;
  // The message gets the height left by one gap and the button row: 540 − 140 − 40 = 360. A taller
  // button or a second row has to be taken off here as well.
  Text(body, "Message", Theme::Text::Body, message, {inside.x, inside.y - buttonHeight - Theme::kGap});
  GameObject& buttons = Line(body, "Buttons", buttonHeight);
  // Cancel on the left, the way on at the right, as every two-button popup of the game.
  engine::Button* cancelButton =
      cancel ? &Button(buttons, "Cancel", {Theme::Tone::Peach}, *cancel, [&confirm] { confirm.OnCancel(); }) : nullptr;
  // The handlers go through OnOK and OnCancel, which look up the callback at the tap, so one
  // confirm can be opened with different actions each time.
  engine::Button& okButton = Button(buttons, "OK", {Theme::Tone::Mint}, ok, [&confirm] { confirm.OnOK(); });
  // A back press answers as the way out does: Cancel where there is one, else the one button.
  confirm.backButton = cancelButton ? cancelButton : &okButton;
  return confirm;
}

}  // namespace UiBuild
