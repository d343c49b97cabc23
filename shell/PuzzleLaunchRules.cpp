/*
 * Turns a choice of egg, milk and stage into a started game. StartNewGame checks the stock,
 * settles milk, stage and seed, has them spent as one launch, and only then fills the PuzzleLaunch
 * statics. The smaller functions are the rules it draws on.
 */
#include "shell/PuzzleLaunchRules.h"

#include <charconv>

#include "data/DB.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "player/Inventory.h"
#include "player/InventoryLaunch.h"
#include "shell/SceneStatics.h"

namespace PuzzleLaunchRules {

bool MilkApplies(Global::Grade grade) { return grade == Global::Grade::Common || grade == Global::Grade::Rare; }

Global::Grade HatchGrade(Global::Grade grade, bool withMilk) {
  if (!withMilk || grade == Global::Grade::Legend) return grade;
  // Counts on the grades being declared in rising order without gaps. MilkApplies is not asked
  // here, so the caller settles whether the milk counts.
  return static_cast<Global::Grade>(static_cast<int>(grade) + 1);
}

int StageNumber(const std::string& id) {
  int number = 0;
  auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  // from_chars stops at the first character that is not a digit: "12a" yields 12 without an error,
  // and only the end check turns it away. Empty and overflowing ids set the error.
  if (error != std::errc() || end != id.data() + id.size()) {
    engine::Log::Error("the stage id \"" + id + "\" is not a number");
    return 0;
  }
  return number;
}

int ChooseStage() {
  std::string id = Inventory::Stage::GetClosedStage();
  if (id.empty() && !DB::stage.empty()) {
    auto it = DB::stage.begin() + engine::Random::Shared().Range(0, static_cast<int>(DB::stage.size()));
    id = it->first;
  }
  engine::Log::Debug("----closed_stage = " + id);
  return id.empty() ? 0 : StageNumber(id);
}

uint64_t NewStageSeed() { return engine::Random::Shared().NextUInt(); }

bool StartNewGame(Global::Grade grade, bool wantMilk, std::optional<int> stage) {
  if (Inventory::GetEggCount(grade) <= 0) return false;
  const bool useMilk = wantMilk && MilkApplies(grade) && Inventory::IsItemExist(Global::ItemType::Milk);
  const int stageID = stage ? *stage : ChooseStage();
  const uint64_t stageSeed = NewStageSeed();
  // The egg, the milk and the stage they pay for are recorded as one launch.
  if (!Inventory::Launch::Spend(stageID, grade, useMilk, stageSeed)) return false;
  if (useMilk) engine::Log::Debug("----Used Milk");
  // Written only after the spend succeeded, so a refused launch leaves the previous values
  // standing.
  PuzzleLaunch::eggGrade = grade;
  PuzzleLaunch::useMilk = useMilk;
  PuzzleLaunch::stageID = stageID;
  PuzzleLaunch::stageSeed = stageSeed;
  // Playing is worth experience whatever the outcome.
  Inventory::AddBreederExp(DB::obtainExp.Get(Global::ObtainExp::PlayPuzzle));
  return true;
}

}  // namespace PuzzleLaunchRules
