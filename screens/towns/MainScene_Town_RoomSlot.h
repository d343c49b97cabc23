#pragma once
#include "engine/Component.h"

namespace DB {
class Room;
}
namespace engine {
class Animator;
class GameObject;
class Image;
class Label;
}  // namespace engine
class MainScene_Town_Room;
class UI_Confirm;

// One room of the room list: its thumbnail and name, a lock while it is closed, a notice while a
// Nubling in it wants attention, and a construction zone where the town has no room. An open room
// is moved to in place; a closed one explains what opens it and offers to open it for gems. The
// first time it is drawn open its lock breaks with stars and sounds, once per room ever.
class MainScene_Town_RoomSlot : public engine::ClonableComponent<MainScene_Town_RoomSlot> {
 public:
  static constexpr int kOpenPrice = 30;  // gems
  // The lock's states: closed, gone, and breaking (which ends gone).
  static constexpr const char* kLockState = "Lock";
  static constexpr const char* kUnlockState = "Unlock";
  static constexpr const char* kUnlockAnimState = "UnlockAnim";
  // The unlock's two sounds, timed to the lock's breaking and opening.
  static constexpr float kUnlockSoundDelay = 1.2f;
  static constexpr float kOpenSoundDelay = 2.0f;

  engine::Ref<engine::Image> roomImage;
  engine::Ref<engine::GameObject> emptyRoomImage;
  engine::Ref<engine::GameObject> constructionZone;
  engine::Ref<engine::Animator> lockAnimator;
  engine::Ref<engine::GameObject> noticeIcon;
  engine::Ref<engine::Label> roomName;
  engine::Ref<UI_Confirm> alertPopup;
  // The alert's message, written again as it opens: its tokens name this slot's room.
  engine::Ref<engine::Label> alertMessage;
  engine::Ref<MainScene_Town_Room> roomPopup;
  float unlockDelay = 0.6f;  // seconds the lock shows before it breaks
  DB::Room* targetRoom = nullptr;

  void UpdateRoom();
  void MoveToThisRoom();
  void OpenAndMoveRoom();
  void CloseRoomAlert();
  engine::Routine Unlock();
};
