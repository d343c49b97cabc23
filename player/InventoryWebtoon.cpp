/*
 * An episode counts as held when DB::webtoon has an entry for it, so there is no flag to set: Add
 * creates the record and Save writes the table's ids.
 */
#include "player/InventoryWebtoon.h"

#include "data/DB.h"
#include "engine/SaveCodec.h"
#include "engine/SaveStore.h"
#include "player/SaveIdentifiers.h"
#include "player/SaveScope.h"

namespace Inventory::Webtoon {

void Init() {}

bool Add(const std::string& episode) {
  if (DB::webtoon.Contains(episode)) return false;
  SaveScope scope;
  DB::webtoon.Add(episode, DB::Make<DB::Webtoon>(episode));
  SaveScope::Mark(SaveGroup::Webtoon);
  return true;
}

bool IsExistEpisode() { return !DB::webtoon.empty(); }

void Save() {
  nlohmann::json ids = nlohmann::json::array();
  for (const auto& [id, episode] : DB::webtoon) ids.push_back(id);
  engine::SaveStore::Shared().Save(ids::webtoon, ids);
}

// Merges into the table: ids already there are passed over, so a second load or a duplicate in the
// list adds no second record.
void Load() {
  for (const std::string& id : engine::SaveStore::Shared().Load<std::vector<std::string>>(ids::webtoon, {}, engine::codec::ToTextList))
    if (!DB::webtoon.Contains(id)) DB::webtoon.Add(id, DB::Make<DB::Webtoon>(id));
}

}  // namespace Inventory::Webtoon
