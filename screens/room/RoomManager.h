#pragma once
#include "engine/Component.h"
#include "shell/SceneStatics.h"

namespace engine {
class Image;
}
class UI_PopupBehaviour;

// The main scene's room: it makes sure the game is loaded, shows the current room (the default
// room after every start of the scene) and, when the puzzle asked for it on its way back, opens the
// hatch screen at once. The room's Nublings, furniture and residents come with the room scene.
class RoomManager : public engine::Component {
 public:
  static inline RoomManager* instance = nullptr;
  // Set by the puzzle's "continue" exit; cleared here when the hatch screen opens for it.
  static inline bool& isContinueSet = RoomFlags::isContinueSet;

  engine::Ref<engine::Image> roomImage;
  engine::Ref<UI_PopupBehaviour> hatchPop;

  // Shows the room of Global::currentRoom.
  void RefreshRoom();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
