/*
 * Keeps the open flag on the DB::Town records. Open marks the Town group only on a real change,
 * and Save stores just the ids of open towns.
 */
#include "player/InventoryTown.h"

#include "data/DB.h"
#include "engine/SaveCodec.h"
#include "engine/SaveStore.h"
#include "player/SaveIdentifiers.h"
#include "player/SaveScope.h"

namespace Inventory::Town {

bool IsOpen(const DB::Town& town) { return town.isOpen; }
bool IsOpen(const std::string& townID) {
  const DB::Town* town = DB::town.Get(townID);
  return town && IsOpen(*town);
}

bool Open(DB::Town& town) {
  if (town.isOpen) return false;
  SaveScope scope;
  town.isOpen = true;
  SaveScope::Mark(SaveGroup::Town);
  return true;
}
bool Open(const std::string& townID) {
  DB::Town* town = DB::town.Get(townID);
  return town && Open(*town);
}

void Save() {
  nlohmann::json ids = nlohmann::json::array();
  for (const auto& [id, town] : DB::town)
    if (town->isOpen) ids.push_back(id);
  engine::SaveStore::Shared().Save(ids::town, ids);
}

// Sets flags but never clears them, so a town missing from the list keeps the state it had. Ids
// not in the table are skipped.
void Load() {
  for (const std::string& id : engine::SaveStore::Shared().Load<std::vector<std::string>>(ids::town, {}, engine::codec::ToTextList))
    if (DB::Town* town = DB::town.Get(id)) town->isOpen = true;
}

}  // namespace Inventory::Town
