/*
 * Deals the rooms of Global::currentSelectedTown out to the slots and then has the slots redraw
 * themselves. Opening the list first returns to the current room's town, while the town map sets
 * the town itself and calls UpdateRoom directly.
 */
#include "screens/towns/MainScene_Town_Room.h"

#include "data/Global.h"
#include "data/Room.h"
#include "data/Town.h"
#include "engine/Log.h"
#include "player/Inventory.h"
#include "screens/towns/MainScene_Town_RoomSlot.h"
#include "ui/UI_Confirm.h"

void MainScene_Town_Room::OpenPopup() {
  if (Global::currentRoom) Global::currentSelectedTown = Global::currentRoom->parent;
  UpdateRoom();
  UI_PopupBehaviour::OpenPopup();
}

void MainScene_Town_Room::UpdateRoom() {
  const DB::Town* town = Global::currentSelectedTown;
  size_t slot = 0;
  bool unlockToPlay = false;
  if (town) {
    for (const auto& [id, room] : town->rooms) {
      if (slot >= roomSlots.size()) break;
      if (MainScene_Town_RoomSlot* target = roomSlots[slot].get()) target->targetRoom = room;
      // Has to be worked out before the slots redraw, because a slot's UpdateRoom calls
      // Inventory::Room::Unlock on just such a room.
      unlockToPlay = unlockToPlay || (Inventory::Room::IsOpen(*room) && !Inventory::Room::IsPlayedUnlock(*room));
      ++slot;
    }
  }
  // With 3 rooms and 4 slots, the last slot is emptied here, so it can't keep a room of the town
  // shown before.
  for (; slot < roomSlots.size(); ++slot)
    if (MainScene_Town_RoomSlot* target = roomSlots[slot].get()) target->targetRoom = nullptr;
  for (const auto& target : roomSlots)
    if (MainScene_Town_RoomSlot* s = target.get()) s->UpdateRoom();
  // Only a played unlock changes what is saved; a list opened to look changes nothing.
  if (unlockToPlay) {
    Inventory::Town::Save();
    Inventory::Room::Save();
  }
  if (Global::isDebug) engine::Log::Debug(unlockToPlay ? "----Town Save.." : "----Town skip save..");
}

void MainScene_Town_Room::OpenTownMap() {
  if (UI_PopupBehaviour* map = townPopup.get()) map->OpenPopup();
}

void MainScene_Town_Room::OfferGems() {
  UI_Confirm* notice = notEnoughGemsPop.get();
  if (!notice) return;
  if (offerGems)
    notice->OpenPopup(offerGems, {});
  else
    notice->OpenPopup();
}
