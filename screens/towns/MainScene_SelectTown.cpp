/*
 * Switches the town map between a neutral look and one with a chosen house by showing one of each
 * pair of pictures. Choosing a house records its entry; moving publishes that town in Global and
 * has the room list refill from it. Opening always returns to the neutral look, which drops an
 * earlier choice.
 */
#include "screens/towns/MainScene_SelectTown.h"

#include "data/DB.h"
#include "data/Global.h"
#include "data/Room.h"
#include "data/Town.h"
#include "engine/GameObject.h"
#include "screens/towns/MainScene_Town_Room.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

bool AnyRoomHasEvent(const std::string& townID) {
  const DB::Town* town = DB::town.Get(townID);
  if (!town) return false;
  for (const auto& [id, room] : town->rooms)
    if (room->hasEvent()) return true;
  return false;
}

}  // namespace

void MainScene_SelectTown::OpenPopup() {
  ShowNeutral();
  UI_PopupBehaviour::OpenPopup();
}

void MainScene_SelectTown::ShowNeutral() {
  currentSelectedTown = nullptr;
  Show(defaultPanel, true);
  Show(blackout, false);
  Show(togglePanel, false);
  for (const TownInfo& info : townInfo) {
    Show(info.exclamationMark, AnyRoomHasEvent(info.name));
    Show(info.houseOn, false);
    Show(info.buttonOn, false);
    Show(info.houseOff, true);
    Show(info.buttonOff, true);
  }
}

void MainScene_SelectTown::OnTownSelected(const std::string& houseName) {
  Show(defaultPanel, false);
  Show(blackout, true);
  Show(togglePanel, true);
  for (const TownInfo& info : townInfo) {
    const bool chosen = info.name == houseName;
    Show(info.houseOn, chosen);
    Show(info.buttonOn, chosen);
    Show(info.houseOff, !chosen);
    Show(info.buttonOff, !chosen);
    // Points into townInfo, so that vector must not grow or be reordered while a choice is held.
    if (chosen) currentSelectedTown = &info;
  }
}

void MainScene_SelectTown::OnMoveTown() {
  if (!currentSelectedTown) return;
  DB::Town* town = DB::town.Get(currentSelectedTown->name);
  if (!town) return;
  Global::currentSelectedTown = town;
  // The global is set beforehand because the list's UpdateRoom reads its town from there.
  if (MainScene_Town_Room* list = roomPopup.get()) list->UpdateRoom();
  ClosePopup();
}
