#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/ContentNames.h"
#include "engine/GameObject.h"
#include "engine/LayoutGroup.h"
#include "engine/Math.h"
#include "engine/Visuals.h"
#include "ui/PublicTemplates.h"
#include "ui/Theme.h"

namespace engine {
class Button;
class Toggle;
class World;
}  // namespace engine
class UI_Confirm;

// The screen kit: every scene and popup is built from these parts, in the look of ui/Theme.h.
// Parts come from a style in one call; flows (columns, rows, grids) place them; absolute placement
// (Rect) is kept for art placed by design: egg slots, the board, the room strip, figures in a room.
namespace UiBuild {

using ContentNames::LayoutPhrase;

// ---- placement ----

// A rectangle child anchored at `anchor` (0..1 of the parent) with its centre `offset` from there.
engine::GameObject& Rect(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                         engine::Vec2 offset, engine::Vec2 size);
// A root of the reference canvas, 1440 × 2560 with its origin at the bottom-left: a scene's canvas,
// or an overlay that covers every scene (the advert stand-in).
engine::GameObject& CanvasRoot(engine::World& world, const std::string& name, engine::GameObject* parent = nullptr);
// A rectangle stretched over its parent.
engine::GameObject& Stretch(engine::GameObject& parent, const std::string& name);
// A rectangle of a size, for a flow to place.
engine::GameObject& Box(engine::GameObject& parent, const std::string& name, engine::Vec2 size);
engine::Image& AddImage(engine::GameObject& o, engine::Color color, const std::string& picture = "");

// ---- flow ----

struct Flow {
  float gap = Theme::kGap;
  engine::Padding padding{};
  engine::Vec2 align{0.5f, 0.5f};  // where the children sit in the room left over (0.5: centred)
  bool fill = false;               // a column's children take its width, a row's its height
};
// A column or row stretched over its parent: entries stack in order with the flow's gaps. Columns
// are how popups and panels stack their rows; no builder computes a y of its own.
engine::GameObject& Column(engine::GameObject& parent, const std::string& name, const Flow& flow = {});
engine::GameObject& Row(engine::GameObject& parent, const std::string& name, const Flow& flow = {});
// A row that is as wide as its entries and `height` tall: a line of buttons inside a column.
engine::GameObject& Line(engine::GameObject& parent, const std::string& name, float height, const Flow& flow = {});
// Cells of one size, `columns` to a line, stretched over the parent.
engine::GameObject& Grid(engine::GameObject& parent, const std::string& name, engine::Vec2 cell, int columns,
                         const Flow& flow = {});
// A row across the whole width of its parent at its top or bottom edge, `height` tall and `margin`
// in from that edge: a screen's top bar of counters, its dock of buttons.
enum class Edge { Top, Bottom };
engine::GameObject& Band(engine::GameObject& parent, const std::string& name, Edge edge, float height, float margin,
                         const Flow& flow = {});
// An empty entry that keeps a column's or row's room (a gap of its own size).
engine::GameObject& Space(engine::GameObject& parent, engine::Vec2 size);

// ---- parts ----

// A label in a style. `box` defaults to the parent's width and one line of the style. Layout texts
// come only from a phrase; run-time texts (counts, a name) are filled in by the screen's behaviour.
engine::Label& Text(engine::GameObject& parent, const std::string& name, const Theme::TextStyle& style,
                    LayoutPhrase phrase, engine::Vec2 box = {});
engine::Label& Text(engine::GameObject& parent, const std::string& name, const Theme::TextStyle& style,
                    engine::Vec2 box = {});
// A label in a style on an object of its own making (a counter's panel that shows its number).
engine::Label& AddLabel(engine::GameObject& o, const Theme::TextStyle& style);
// The phrase's text in the current language.
std::string Phrase(LayoutPhrase phrase);

struct ButtonStyle {
  Theme::Tone tone = Theme::Tone::Mint;
  Theme::ButtonSize size = Theme::ButtonSize::Regular;
};
// A rounded button of a tone and a size with its label (the child "Text"), raising `onClick`. It
// shows the disabled look whenever it is not interactable (see ControlLook).
engine::Button& Button(engine::GameObject& parent, const std::string& name, ButtonStyle style, LayoutPhrase label,
                       std::function<void()> onClick = {});
// An icon with its name beneath it, pressable as one control (the main scene's ways to its screens).
// It fades to grey whenever it is not interactable (see ControlLook).
engine::Button& IconButton(engine::GameObject& parent, const std::string& name, const std::string& icon,
                           LayoutPhrase caption);
// The round close button in a panel's top-right corner (outside the panel's flow).
engine::Button& CloseButton(engine::GameObject& panel, std::function<void()> onClick);
// Adds "  <gem> 3" to a label: a price in an inline picture and a number.
void AddPrice(engine::Label& label, const std::string& picture, int amount);

// A picture that keeps its shape and lets taps through.
engine::Image& Picture(engine::GameObject& parent, const std::string& name, const std::string& picture,
                       engine::Vec2 size);
// A panel in the one frame of the theme: cream, rounded, cocoa outline, soft shadow.
engine::Image& AddPanel(engine::GameObject& o);

// A check box: the rounded box, its tick (the child "Checkmark", shown while on) and, when given, an
// icon on the box. Wired while switched off, so it shows its state as it wakes.
engine::Toggle& CheckBox(engine::GameObject& parent, const std::string& name, const std::string& icon = "");

// A counter: an icon and a number on a panel. Returns the number's label (the child "Text").
engine::Label& Counter(engine::GameObject& parent, const std::string& name, const std::string& icon, float width);

// ---- frames ----

struct PopupSpec {
  Theme::PopupSize size = Theme::PopupSize::Notice;
  std::optional<LayoutPhrase> title;
  bool closeButton = false;
  bool framed = true;  // false: no panel picture, the popup draws its own (the mission bubble)
  // The panel stacks what the builder adds to it as a column (title first); false for popups whose
  // art is placed by design (the victory's steps), which place their content themselves.
  bool column = true;
  float gap = Theme::kGap;  // between the column's entries
  const char* panelName = "Panel";
};
// What a popup frame holds: the stretched root (dim, groups), the panel the animations move (a
// column the builder fills, unless asked otherwise) and its title when asked for.
struct Frame {
  engine::GameObject& root;
  engine::GameObject& panel;
  engine::Label* title = nullptr;
};
// Makes `root` (stretched over its host, or a scene root) a popup frame.
Frame BuildPopupFrame(engine::GameObject& root, const PopupSpec& spec);
void AddCloseButton(const Frame& frame, UI_PopupBehaviour& popup);

// Makes `root` a closed popup of type Popup: `root` fades (and dims) as a whole and `panel` is the
// window inside it that the show and hide animations move. It starts hidden and takes no taps.
template <class Popup>
Popup& AddClosedPopup(engine::GameObject& root, engine::GameObject& panel) {
  auto& group = root.AddComponent<engine::Group>();
  auto& panelGroup = panel.AddComponent<engine::Group>();
  auto& popup = root.AddComponent<Popup>();
  popup.popupGroup = &group;
  popup.popupPanel = &panelGroup;
  group.alpha = 0;
  group.interactable = group.blocksRaycasts = false;
  return popup;
}

// A popup window of type Popup stretched over `host`: the dim, the rounded panel, the title and close
// button when asked for, the usual show and hide animations. Closed and switched off at start; it
// wakes as it opens, with its layout complete.
template <class Popup>
Popup& MakePopup(engine::GameObject& host, const std::string& name, const PopupSpec& spec) {
  Frame frame = BuildPopupFrame(Stretch(host, name), spec);
  auto& popup = AddClosedPopup<Popup>(frame.root, frame.panel);
  PublicTemplates::UsualAnimations(popup);
  if (spec.closeButton) AddCloseButton(frame, popup);
  return popup;
}
// The panel of a popup made by MakePopup, which its builder fills.
engine::GameObject& PanelOf(const UI_PopupBehaviour& popup);

// A closed confirmation over `host`: the message, an OK button and, when `cancel` is given, a
// Cancel button on its left.
UI_Confirm& MakeConfirm(engine::GameObject& host, const std::string& name, LayoutPhrase message,
                        LayoutPhrase ok = ContentNames::Layout::buttonOK, std::optional<LayoutPhrase> cancel = {});

}  // namespace UiBuild
