#include "screens/room/RoomManager.h"

#include <string>

#include "data/ContentNames.h"
#include "data/DB.h"
#include "data/Global.h"
#include "data/Room.h"
#include "engine/Log.h"
#include "engine/Visuals.h"
#include "shell/DataLoader.h"
#include "ui/UI_PopupBehaviour.h"

void RoomManager::Awake() {
  instance = this;
  // A main scene opened directly loads the game here; after the start scene this does nothing.
  DataLoader::Instance().Init();
  Global::currentRoom = DB::room.Get(std::string(ContentNames::defaultRoom));
}

void RoomManager::Start() {
  RefreshRoom();
  if (isContinueSet) {
    isContinueSet = false;
    if (UI_PopupBehaviour* pop = hatchPop.get()) pop->OpenPopup();
  }
}

void RoomManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void RoomManager::RefreshRoom() {
  const DB::Room* room = Global::currentRoom;
  if (!room) return;
  engine::Log::Debug("Current Room : " + room->id);
  if (engine::Image* image = roomImage.get()) image->picture = "Room/" + room->id;
}
