/*
 * Records won stages in the isClear flag of the DB::Stage records. Clear sets the flag and marks
 * the Stage group inside a SaveScope, Save lists the ids of cleared stages, and Load sets their
 * flags again once the table is filled.
 */
#include "player/InventoryStage.h"

#include "data/DB.h"
#include "engine/Log.h"
#include "engine/SaveCodec.h"
#include "engine/SaveStore.h"
#include "player/SaveIdentifiers.h"
#include "player/SaveScope.h"

namespace Inventory::Stage {

void Init() {}

int Count() { return static_cast<int>(DB::stage.size()); }

bool IsClear(const DB::Stage& stage) { return stage.isClear; }
bool IsClear(const std::string& stageID) {
  const DB::Stage* stage = DB::stage.Get(stageID);
  return stage && IsClear(*stage);
}

bool Clear(DB::Stage& stage) {
  if (stage.isClear) return false;
  SaveScope scope;
  stage.isClear = true;
  SaveScope::Mark(SaveGroup::Stage);
  if (Global::isDebug) engine::Log::Debug("---Clear Stage id = " + stage.id);
  return true;
}
bool Clear(const std::string& stageID) {
  DB::Stage* stage = DB::stage.Get(stageID);
  // The result is false both for an unknown stage and for one already cleared; this warning tells
  // the two apart.
  if (!stage) engine::Log::Warning("stage \"" + stageID + "\" is not in the stage list; its win is not recorded");
  return stage && Clear(*stage);
}

std::string GetClosedStage() {
  for (const auto& [id, stage] : DB::stage)
    if (!stage->isClear) return id;
  return {};
}

void Save() {
  nlohmann::json ids = nlohmann::json::array();
  for (const auto& [id, stage] : DB::stage)
    if (stage->isClear) ids.push_back(id);
  // A name before :: is looked up among namespaces and types, so the local ids array does not hide
  // ids::stage.
  engine::SaveStore::Shared().Save(ids::stage, ids);
}

void Load() {
  for (const std::string& id : engine::SaveStore::Shared().Load<std::vector<std::string>>(ids::stage, {}, engine::codec::ToTextList))
    if (DB::Stage* stage = DB::stage.Get(id)) stage->isClear = true;
}

}  // namespace Inventory::Stage
