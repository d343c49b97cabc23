#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The main scene's ways to its other screens. Each has a place of its own, kept while its control
// is hidden, so a screen added later shows its control without moving the others.
enum class MainSceneControl { Rooms, Collection, Shop, Camera, Settings, Coupon };
inline constexpr int kMainSceneControlCount = 6;

class MainSceneControls : public engine::Component {
 public:
  // One per control, in the order of MainSceneControl; hidden until a screen binds it.
  std::array<engine::Ref<engine::Button>, kMainSceneControlCount> buttons;

  // Shows the control and makes a tap on it run `open`. The button is returned for a screen that
  // greys it while its screen cannot open (see ControlLook).
  engine::Button& Bind(MainSceneControl control, std::function<void()> open);
  engine::Button& button(MainSceneControl control) const;
};

// The controls in two columns down the sides of the main scene's canvas, under its top bar:
// rooms, collection and shop on the left; camera, settings and coupon on the right.
MainSceneControls& BuildMainSceneControls(engine::GameObject& canvas);

namespace MainScene {
// The path of a control's button from the scene's root: "Canvas/Controls/Left/Column/Shop/Button".
std::string ControlPath(MainSceneControl control);
}  // namespace MainScene
