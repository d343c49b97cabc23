#pragma once
#include <functional>
#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine
class MainSceneControls;
class RoomManager;

// The main scene, "Scenes/MainScene": the current room, the gem and egg counters and the button
// that opens the hatch screen.
engine::GameObject* BuildMainScene(engine::World& world, engine::GameObject* parent);

namespace MainScene {
// The room's button that opens the hatch screen.
inline constexpr const char* kOpenHatchButton = "Canvas/Dock/HatchButton";
}  // namespace MainScene

// Screens of the layers above this one (the camera) join the main scene through these: each is
// called as the scene is built, after everything of its own, with the canvas, the room and the
// controls, so it can place its popup over the room and bind its control. Set under a name, so
// setting it again replaces it.
using MainSceneAddition =
    std::function<void(engine::GameObject& canvas, RoomManager& room, MainSceneControls& controls)>;
void SetMainSceneAddition(const std::string& name, MainSceneAddition addition);

// Registers the builder under "Scenes/MainScene", in place of the shell's stand-in.
void RegisterMainScene();
