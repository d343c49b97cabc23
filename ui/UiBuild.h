#pragma once
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Visuals.h"

namespace engine {
class Button;
}  // namespace engine
class UI_Confirm;

// Small helpers for the builders that lay out scenes and templates in code, in the palette of the
// game's look.
namespace UiBuild {

inline constexpr engine::Color kCream{1, 0xF4 / 255.0f, 0xE0 / 255.0f, 1};
inline constexpr engine::Color kCocoa{0x8A / 255.0f, 0x5A / 255.0f, 0x44 / 255.0f, 1};
inline constexpr engine::Color kPeach{1, 0xB3 / 255.0f, 0x8A / 255.0f, 1};
inline constexpr engine::Color kMint{0x8F / 255.0f, 0xE3 / 255.0f, 0xC0 / 255.0f, 1};
inline constexpr engine::Color kSky{0x8C / 255.0f, 0xCB / 255.0f, 1, 1};
inline constexpr engine::Color kLemon{1, 0xE2 / 255.0f, 0x7A / 255.0f, 1};
inline constexpr engine::Color kStrawberry{1, 0x7A / 255.0f, 0x8A / 255.0f, 1};
inline constexpr engine::Color kPlum{0x4A / 255.0f, 0x33 / 255.0f, 0x58 / 255.0f, 1};

// A rectangle child anchored at `anchor` (0..1 of the parent) with its centre `offset` from there.
engine::GameObject& Rect(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                         engine::Vec2 offset, engine::Vec2 size);
// A rectangle stretched over its parent.
engine::GameObject& Stretch(engine::GameObject& parent, const std::string& name);
engine::Image& AddImage(engine::GameObject& o, engine::Color color, const std::string& picture = "");
engine::Label& AddLabel(engine::GameObject& o, const std::string& text, float size, engine::Color color,
                        bool bold = false);
// A cream panel with rounded corners and a cocoa outline, nine-sliced to any size.
engine::Image& AddPanel(engine::GameObject& o);
// A rounded button in one of the palette's accent colours (a flat one in any other), with a label,
// raising `onClick`.
engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, const std::string& text,
                           engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size, engine::Color color,
                           std::function<void()> onClick = {});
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
// A closed confirmation stretched over `host`: a dimmed backdrop, a panel with `message`, an OK
// button and, when `cancelText` is given, a Cancel button. It opens with the usual popup animations.
UI_Confirm& MakeConfirm(engine::GameObject& host, const std::string& name, const std::string& message,
                        const std::string& okText, const std::string& cancelText = "");

}  // namespace UiBuild
