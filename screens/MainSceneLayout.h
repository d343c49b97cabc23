#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The main scene, "Scenes/MainScene": the current room, the gem and egg counters and the button
// that opens the hatch screen.
engine::GameObject* BuildMainScene(engine::World& world, engine::GameObject* parent);

namespace MainScene {
// The room's button that opens the hatch screen.
inline constexpr const char* kOpenHatchButton = "Canvas/Dock/HatchButton";
}  // namespace MainScene

// Registers the builder under "Scenes/MainScene", in place of the shell's stand-in.
void RegisterMainScene();
