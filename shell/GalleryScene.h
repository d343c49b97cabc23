#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

// "Scenes/Gallery": every widget and each ready-made popup on one screen, for looking at the UI
// kit and for its screenshot test.
engine::GameObject* BuildGalleryScene(engine::World& world, engine::GameObject* parent);
