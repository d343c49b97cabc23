#pragma once
#include <string>

namespace DB {
class Stage;
}

// Cleared puzzle stages, saved as "Inventory_Stage".
namespace Inventory::Stage {

void Init();
int Count();
bool IsClear(const DB::Stage& stage);
bool IsClear(const std::string& stageID);
// Records the win and saves; false if already cleared (or not a stage of the list).
bool Clear(DB::Stage& stage);
bool Clear(const std::string& stageID);
// The first stage in list order not yet cleared; "" when all are.
std::string GetClosedStage();

void Save();
void Load();

}  // namespace Inventory::Stage
