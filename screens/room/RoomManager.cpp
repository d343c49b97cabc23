/*
 * Fills the main scene's room from the game data and decides which popup greets the player. Awake
 * loads the data and picks the room; Start then asks about a stopped stage or goes on to the
 * waiting news, and builds the room either way. RefreshRoom replaces the pieces with fresh copies
 * of hidden templates and records them in two maps keyed by data object. Clearing, gifts and the
 * interaction buttons all work through those maps, so a piece has to be recorded there to be
 * reached.
 */
#include "screens/room/RoomManager.h"

#include <string>

#include "data/ContentNames.h"
#include "data/DB.h"
#include "data/Furniture.h"
#include "data/Global.h"
#include "data/Nubling.h"
#include "data/Room.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "player/InventoryNubling.h"
#include "player/InventoryRoom.h"
#include "player/InventoryWebtoon.h"
#include "screens/room/StageResumePrompt.h"
#include "screens/room/Room_Babysitter.h"
#include "screens/room/Room_Character.h"
#include "screens/room/Room_Furniture.h"
#include "screens/room/Room_Nubling.h"
#include "screens/story/Nubling_Webtoon.h"
#include "shell/DataLoader.h"
#include "ui/UI_Confirm.h"

void RoomManager::Awake() {
  instance = this;
  // A main scene opened directly loads the game here; after the start scene this does nothing.
  DataLoader::Instance().Init();
  // Has to follow Init, which loads the table this reads.
  Global::currentRoom = DB::room.Get(std::string(ContentNames::defaultRoom));
}

void RoomManager::Start() {
  // A stage the game stopped in is asked about before anything else; the news waits for a "no".
  if (StageResumePrompt::Ask(resumeStagePop.get(), gameObject(), [this] { PromptWaitingNews(); })) {
    // The room is built behind the question too. This path returns before isContinueSet is looked
    // at, so the flag stays as it was.
    RefreshRoom();
    return;
  }
  // The popups are built after this object, so the start's prompts wait for the first frame.
  PromptWaitingNews();
  RefreshRoom();
  if (isContinueSet) {
    // The flag is static and outlives this object, so it is cleared before the popup opens; left
    // set, it would open the hatch screen at the next start as well.
    isContinueSet = false;
    if (UI_PopupBehaviour* pop = hatchPop.get()) pop->OpenPopup();
  }
}

// Shows at most one thing per call: the first episode, else the characteristic prompt, else the
// diary prompt. Without a viewer the first-visit test is skipped and the news comes at once.
void RoomManager::PromptWaitingNews() {
  // A first visit watches the opening episode; the news waits for a later visit.
  if (Nubling_Webtoon* viewer = webtoon.get(); viewer && !Inventory::Webtoon::IsExistEpisode()) {
    viewer->OpenPopup(kFirstEpisode);
    return;
  }
  // A waiting characteristic takes the turn even when its popup is unset; the diary is then not
  // tried.
  if (Inventory::Nubling::IsExistOpenableCaracteristic()) {
    if (UI_Confirm* pop = existCharacteristicPop.get())
      pop->OpenPopup([this] { okCallbackExistCharacteristicPop(); },
                     [this] { cancelCallbackExistCharacteristicPop(); });
  } else if (Inventory::Nubling::IsExistOpenableDiary()) {
    if (UI_Confirm* pop = existDiaryPop.get())
      pop->OpenPopup([this] { okCallbackExistDiaryPop(); }, [this] { cancelCallbackExistDiaryPop(); });
  }
}

namespace {
// Shared end of both prompts: OK passes the screen to open, cancel passes null. If nublingPop is
// unset, OK just closes the prompt.
void CloseAndOpen(const engine::Ref<UI_Confirm>& prompt, UI_PopupBehaviour* next) {
  if (UI_Confirm* pop = prompt.get()) pop->ClosePopup();
  if (next) next->OpenPopup();
}
}  // namespace

void RoomManager::okCallbackExistCharacteristicPop() { CloseAndOpen(existCharacteristicPop, nublingPop.get()); }
void RoomManager::cancelCallbackExistCharacteristicPop() { CloseAndOpen(existCharacteristicPop, nullptr); }
void RoomManager::okCallbackExistDiaryPop() { CloseAndOpen(existDiaryPop, nublingPop.get()); }
void RoomManager::cancelCallbackExistDiaryPop() { CloseAndOpen(existDiaryPop, nullptr); }

void RoomManager::OnDestroy() {
  // Another manager may already have put itself here in its Awake, and its entry must survive this
  // one's end.
  if (instance == this) instance = nullptr;
}

void RoomManager::ClearPieces() {
  // Hidden at once: the copies are removed only at the end of the frame.
  auto remove = [this](engine::Component& piece) {
    piece.gameObject().SetActive(false);
    world().Destroy(piece.gameObject());
  };
  for (auto& [nubling, piece] : nublingInstances) remove(*piece);
  for (auto& [furniture, piece] : furnitureInstances) remove(*piece);
  // The maps hold raw pointers, so they are emptied along with the pieces they point to.
  nublingInstances.clear();
  furnitureInstances.clear();
}

// Callers must check furnitureTemplate first, as it is dereferenced here. They must also not add
// the same furniture twice: the map would forget the first copy and ClearPieces could no longer
// remove it.
Room_Furniture& RoomManager::AddFurniture(const DB::Furniture& furniture) {
  Room_Furniture& original = *furnitureTemplate;
  auto& copy =
      *world().Instantiate(original.gameObject(), original.gameObject().parent()).GetComponent<Room_Furniture>();
  copy.Show(furniture);
  furnitureInstances[&furniture] = &copy;
  return copy;
}

void RoomManager::RefreshRoom() {
  const DB::Room* room = Global::currentRoom;
  // Without a current room everything stays as it is, including pieces already shown.
  if (!room) return;
  ClearPieces();
  if (engine::GameObject* icon = newRoomIcon.get()) {
    // Becomes true when at least one room is open but its unlock has not been played yet; a single
    // such room is enough for the icon.
    bool waiting = false;
    for (const auto& [id, each] : DB::room)
      waiting = waiting || (Inventory::Room::IsOpen(*each) && !Inventory::Room::IsPlayedUnlock(*each));
    icon->SetActive(waiting);
  }
  engine::Log::Debug("Current Room : " + room->id);
  if (engine::Image* image = roomImage.get()) image->picture = std::string(ContentNames::roomPicturePrefix) + room->id;
  if (furnitureTemplate)
    for (const auto& [id, furniture] : room->furnitures)
      if (furniture->isCollected) AddFurniture(*furniture);
  if (Room_Nubling* original = nublingTemplate.get()) {
    for (const auto& [id, nubling] : room->nublings) {
      // Pieces the player has not collected get no copy at all, so the maps list only what is on
      // show.
      if (!nubling->isCollected) continue;
      auto& copy =
          *world().Instantiate(original->gameObject(), original->gameObject().parent()).GetComponent<Room_Nubling>();
      copy.Show(*nubling);
      nublingInstances[nubling] = &copy;
    }
  }
  // These two are single figures, not copies, so they update themselves and hide when they have
  // nothing to show.
  if (Room_Babysitter* sitter = babysitter.get()) sitter->UpdateBabysitter();
  if (Room_Character* resident = character.get()) resident->UpdateCharacter();
}

// Ignores furniture of another room and furniture already on show, for example when a refresh has
// just added it, so no piece appears twice.
void RoomManager::OnGiftFurniture(const DB::Furniture& furniture) {
  if (furniture.parent != Global::currentRoom || furnitureInstances.contains(&furniture) || !furnitureTemplate) return;
  AddFurniture(furniture).NewCollect();
}

// Reaches only the Nublings now in the room; copies made by a later refresh are not affected by
// this call.
void RoomManager::ShowInteractionButton() {
  for (auto& [nubling, piece] : nublingInstances) piece->ShowInteractionButton();
}

void RoomManager::HideInteractionButton() {
  for (auto& [nubling, piece] : nublingInstances) piece->HideInteractionButton();
}
