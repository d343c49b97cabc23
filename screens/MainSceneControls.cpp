/*
 * Builds the main scene's icon buttons in two columns at the screen's edges, each hidden until
 * Bind gives it something to open. The value of MainSceneControl ties everything together: it
 * indexes the names, captions and button pointers and decides the column, the first half going
 * left and the rest right.
 */
#include "screens/MainSceneControls.h"

#include <string>

#include "data/ContentNames.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "shell/ButtonSound.h"
#include "ui/UiBuild.h"

using engine::GameObject;

namespace {

constexpr float kTopClearance = 200;  // below the top bar of counters and its experience bar
constexpr float kSideMargin = 40;     // in from the screen's edges, clear of rounded corners
// The count must be even. With 7 controls this would be 3, and the last index, 6 / 3 = 2, would
// run past the two columns.
constexpr int kPerColumn = kMainSceneControlCount / 2;

std::string NameOf(MainSceneControl control) {
  return std::string(ContentNames::hudControlNames[static_cast<size_t>(control)]);
}

// Read by index, so the order must follow MainSceneControl.
constexpr ContentNames::LayoutPhrase kCaptions[kMainSceneControlCount] = {
    ContentNames::Layout::hudRooms,  ContentNames::Layout::hudCollection, ContentNames::Layout::hudShop,
    ContentNames::Layout::hudCamera, ContentNames::Layout::hudSettings,   ContentNames::Layout::hudCoupon};

}  // namespace

// Adds to the button's listeners, so binding a control twice does not replace the first action.
engine::Button& MainSceneControls::Bind(MainSceneControl control, std::function<void()> open) {
  engine::Button& b = button(control);
  b.onClick.AddListener(std::move(open));
  b.gameObject().SetActive(true);
  return b;
}

// Usable only after BuildMainSceneControls has filled the pointers.
engine::Button& MainSceneControls::button(MainSceneControl control) const {
  return *buttons[static_cast<size_t>(control)];
}

MainSceneControls& BuildMainSceneControls(GameObject& canvas) {
  GameObject& controls = UiBuild::Stretch(canvas, "Controls");
  auto& component = controls.AddComponent<MainSceneControls>();
  const engine::Vec2 slot{Theme::kIconButtonSize, Theme::kIconButtonSize + Theme::Text::Caption.lineHeight()};
  const float columnHeight = kPerColumn * slot.y + (kPerColumn - 1) * Theme::kGap;
  GameObject* columns[2];
  for (int side = 0; side < 2; ++side) {
    // Boxes are placed by their centre, so half the width is added to the margin, and half the
    // height to the top clearance below, to put the edges where the constants say.
    const float x = side == 0 ? kSideMargin + slot.x / 2 : -kSideMargin - slot.x / 2;
    GameObject& box = UiBuild::Rect(controls, side == 0 ? "Left" : "Right", {static_cast<float>(side), 1},
                                    {x, -kTopClearance - columnHeight / 2}, {slot.x, columnHeight});
    columns[side] = &UiBuild::Column(box, "Column", {.align = {0.5f, 0}});
  }
  for (int i = 0; i < kMainSceneControlCount; ++i) {
    const auto control = static_cast<MainSceneControl>(i);
    // The place stays in its column while the control is hidden.
    GameObject& place = UiBuild::Box(*columns[i / kPerColumn], NameOf(control), slot);
    engine::Button& b = UiBuild::IconButton(place, "Button", std::string(ContentNames::hudIconPrefix) + NameOf(control),
                                            kCaptions[i]);
    b.gameObject().AddComponent<ButtonSound>().soundName = {std::string(ContentNames::buttonClickSound.file)};
    b.gameObject().SetActive(false);
    component.buttons[i] = &b;
  }
  return component;
}

namespace MainScene {
// Must repeat the object names and the left and right split used in BuildMainSceneControls, under
// a canvas named "Canvas". With six controls, value 2 is the last on the left and 3 the first on
// the right.
std::string ControlPath(MainSceneControl control) {
  const bool left = static_cast<int>(control) < kPerColumn;
  return std::string("Canvas/Controls/") + (left ? "Left" : "Right") + "/Column/" + NameOf(control) + "/Button";
}
}  // namespace MainScene
