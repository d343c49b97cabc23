#pragma once
#include "engine/Math.h"

namespace engine {
class GameObject;
}
class RoomManager;

namespace RoomScene {
// Names of the room's objects that tests and tools reach.
inline constexpr const char* kRoomView = "Canvas/Room";
inline constexpr const char* kRoomStrip = "Canvas/Room/RoomImage";
inline constexpr const char* kNublingPiece = "Room_Nubling";
inline constexpr const char* kFurniturePiece = "Room_Furniture";
inline constexpr const char* kBubble = "Bubble";
// The room picture's size in canvas units: twice the screen's width.
inline constexpr engine::Vec2 kStripSize{2880, 2560};
}  // namespace RoomScene

// The room strip of the main scene, stretched over `canvas`: the 2880-wide room picture that pans
// under a drag, and on it the templates of its pieces, its resident and its babysitter, all wired
// into `room`.
void BuildRoomStrip(engine::GameObject& canvas, RoomManager& room);
