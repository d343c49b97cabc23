#pragma once

namespace engine {
class GameObject;
}
class MainScene_Town_Room;

// The room list (closed at start) and the town map reached from it, over the main scene's canvas.
MainScene_Town_Room& BuildTownScreens(engine::GameObject& canvas);
