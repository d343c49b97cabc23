/*
 * Keeps a room's open and unlock-played flags on the DB::Room record itself. Open and Unlock
 * change a flag inside a SaveScope and mark the Room group, but only when the flag really changes.
 * Save gathers two documents from the tables, one for rooms and one for collected furniture, and
 * Load puts both back onto the records, so the tables must be filled first.
 */
#include "player/InventoryRoom.h"

#include "data/ContentNames.h"
#include "data/DB.h"
#include "engine/SaveCodec.h"
#include "engine/SaveStore.h"
#include "player/SaveIdentifiers.h"
#include "player/SaveScope.h"

namespace Inventory::Room {

namespace {

using Json = nlohmann::json;

// Takes the list whole or not at all: one entry without a text id rejects all the others too. A
// missing flag reads as false, so an entry with only an id gives a room with both flags off.
std::optional<std::vector<RoomSaveData>> ToSaveList(const Json& j) {
  if (!j.is_array()) return std::nullopt;
  std::vector<RoomSaveData> list;
  for (const Json& entry : j) {
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) return std::nullopt;
    const bool forceOpen = entry.value("forceOpen", false);
    const bool isPlayedUnlock = entry.value("isPlayedUnlock", false);
    list.push_back({entry["id"].get<std::string>(), forceOpen, isPlayedUnlock});
  }
  return list;
}

}  // namespace

bool IsOpen(const DB::Room& room) { return room.isOpen(); }
bool IsOpen(const std::string& roomID) {
  const DB::Room* room = DB::room.Get(roomID);
  return room && IsOpen(*room);
}

bool Open(DB::Room& room) {
  if (room.isOpen()) return false;
  SaveScope scope;
  room.forceOpen = true;
  SaveScope::Mark(SaveGroup::Room);
  return true;
}
bool Open(const std::string& roomID) {
  DB::Room* room = DB::room.Get(roomID);
  return room && Open(*room);
}

bool IsPlayedUnlock(const DB::Room& room) { return room.isPlayedUnlock; }

void Unlock(DB::Room& room) {
  if (room.isPlayedUnlock) return;
  SaveScope scope;
  room.isPlayedUnlock = true;
  SaveScope::Mark(SaveGroup::Room);
}

// Rooms are chosen by isOpen() but store forceOpen as it stands, so a room open by the other rule
// is listed with forceOpen false and Load does not turn it into a forced one.
void Save() {
  Json rooms = Json::array();
  for (const auto& [id, room] : DB::room)
    if (room->isOpen()) rooms.push_back({{"id", id}, {"forceOpen", room->forceOpen}, {"isPlayedUnlock", room->isPlayedUnlock}});
  Json furniture = Json::array();
  for (const auto& [id, piece] : DB::furniture)
    if (piece->isCollected) furniture.push_back(id);
  engine::SaveStore::Shared().Save(ids::room, rooms);
  engine::SaveStore::Shared().Save(ids::furniture, furniture);
}

void Load() {
  auto& store = engine::SaveStore::Shared();
  const auto rooms = store.Load<std::vector<RoomSaveData>>(ids::room, {}, ToSaveList);
  for (const RoomSaveData& data : rooms) {
    if (DB::Room* room = DB::room.Get(data.id)) {
      room->forceOpen = data.forceOpen;
      room->isPlayedUnlock = data.isPlayedUnlock;
    }
  }
  // The first run opens the default room, its unlock already shown.
  if (rooms.empty()) {
    if (DB::Room* start = DB::room.Get(std::string(ContentNames::defaultRoom))) start->forceOpen = start->isPlayedUnlock = true;
  }
  for (const std::string& id : store.Load<std::vector<std::string>>(ids::furniture, {}, engine::codec::ToTextList))
    if (DB::Furniture* piece = DB::furniture.Get(id)) piece->isCollected = true;
}

}  // namespace Inventory::Room
