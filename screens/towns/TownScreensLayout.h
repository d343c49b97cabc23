#pragma once

namespace engine {
class GameObject;
}
class MainScene_Town_Room;

namespace TownScreens {
// From the main scene's root.
inline constexpr const char* kRoomListPath = "Canvas/RoomList";
inline constexpr const char* kTownMapPath = "Canvas/TownMap";
inline constexpr const char* kTownMapButton = "TownMapButton";  // in the room list
inline constexpr const char* kMoveButton = "MoveButton";        // in the town map
}  // namespace TownScreens

// The room list (closed at start) and the town map reached from it, over the main scene's canvas.
MainScene_Town_Room& BuildTownScreens(engine::GameObject& canvas);
