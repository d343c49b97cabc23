#pragma once
#include <string>

namespace DB {
class Room;
}

// Rooms bought open and their unlock animations, saved with the furniture won as "Inventory_Room"
// and "Inventory_Furniture".
namespace Inventory::Room {

// One entry of "Inventory_Room": a room open at the time of saving.
struct RoomSaveData {
  std::string id;
  bool forceOpen = false;
  bool isPlayedUnlock = false;
};

bool IsOpen(const DB::Room& room);
bool IsOpen(const std::string& roomID);
// Opens regardless of the predecessor and saves; false if already open (by either rule).
bool Open(DB::Room& room);
bool Open(const std::string& roomID);
bool IsPlayedUnlock(const DB::Room& room);
void Unlock(DB::Room& room);

void Save();
void Load();

}  // namespace Inventory::Room
