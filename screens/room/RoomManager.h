#pragma once
#include <map>

#include "engine/Component.h"
#include "shell/SceneStatics.h"

namespace DB {
class Furniture;
class Nubling;
}  // namespace DB
namespace engine {
class GameObject;
class Image;
}  // namespace engine
class Room_Babysitter;
class Room_Character;
class Room_Furniture;
class Room_Nubling;
class Nubling_Webtoon;
class RewardPopup;
class UI_Confirm;
class UI_PopupBehaviour;

// The main scene's room: it makes sure the game is loaded, shows the current room (the default room
// after every start of the scene) with its collected furniture and Nublings, its resident and, while
// the care service runs, a babysitter; on start it first tells the player of a characteristic or a
// diary page that waits and, when the puzzle asked for it on its way back, opens the hatch screen.
class RoomManager : public engine::Component {
 public:
  static inline RoomManager* instance = nullptr;
  // Set by the puzzle's "continue" exit; cleared here when the hatch screen opens for it.
  static inline bool& isContinueSet = RoomFlags::isContinueSet;
  // The episode a player's very first visit opens.
  static constexpr const char* kFirstEpisode = "01";

  engine::Ref<engine::Image> roomImage;
  engine::Ref<engine::GameObject> newRoomIcon;
  // Hidden templates; their copies are made beside them, on the room strip.
  engine::Ref<Room_Nubling> nublingTemplate;
  engine::Ref<Room_Furniture> furnitureTemplate;
  engine::Ref<Room_Babysitter> babysitter;
  engine::Ref<Room_Character> character;
  engine::Ref<UI_Confirm> resumeStagePop;  // asks first whether to continue a stage left in play
  engine::Ref<UI_Confirm> existDiaryPop;
  engine::Ref<UI_Confirm> existCharacteristicPop;
  engine::Ref<UI_PopupBehaviour> nublingPop;  // where the two prompts lead, once it exists
  engine::Ref<UI_PopupBehaviour> hatchPop;
  engine::Ref<RewardPopup> rewardPop;  // shows a Nubling's gift
  engine::Ref<Nubling_Webtoon> webtoon;  // the episode viewer a first visit opens
  std::map<const DB::Nubling*, Room_Nubling*> nublingInstances;
  std::map<const DB::Furniture*, Room_Furniture*> furnitureInstances;

  // Rebuilds the room of Global::currentRoom.
  void RefreshRoom();
  // A piece of furniture just gifted: it arrives with its animation when it belongs to this room.
  void OnGiftFurniture(const DB::Furniture& furniture);
  void ShowInteractionButton();
  void HideInteractionButton();

  void okCallbackExistCharacteristicPop();
  void cancelCallbackExistCharacteristicPop();
  void okCallbackExistDiaryPop();
  void cancelCallbackExistDiaryPop();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void PromptWaitingNews();
  void ClearPieces();
  Room_Furniture& AddFurniture(const DB::Furniture& furniture);
};
