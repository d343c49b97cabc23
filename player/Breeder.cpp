/*
 * Keeps the breeder's level and experience in the shared player state, with demands read from the
 * level table. Experience stops at the next level's demand until LevelUp resets it, raises the
 * level and grants that level's rewards.
 */
#include <algorithm>

#include "engine/Saturating.h"
#include "player/Inventory.h"
#include "player/PlayerState.h"
#include "player/RefusedAmount.h"
#include "player/SaveScope.h"

namespace Inventory {

namespace {
using detail::state;
}  // namespace

Global::BreederLevel breederLevel() { return state.breederLevel; }

int breederExp() { return state.breederExp; }

int demandBreederExp() {
  const DB::LevelData* next = DB::NextLevelRow(state.breederLevel);
  return next ? next->demandExp : 0;
}

bool isPossibleLevelup() { return state.breederExp >= demandBreederExp(); }

// An empty table has no next row either, so it is ruled out first and not taken for the top level.
bool IsBreederGrowthLimit() { return !DB::levelTable.empty() && DB::NextLevelRow(state.breederLevel) == nullptr; }

void AddBreederExp(int exp) {
  if (detail::RefusedNegative("AddBreederExp", exp)) return;
  SaveScope scope;
  const int before = state.breederExp;
  if (IsBreederGrowthLimit()) {
    state.breederExp = 0;
  } else {
    // Experience beyond the next level's demand is discarded, not carried over.
    state.breederExp = std::min(engine::SaturatingAdd(state.breederExp, exp), demandBreederExp());
    if (onExpChanged.HasHandlers()) onExpChanged.Raise(state.breederLevel, state.breederExp, demandBreederExp());
  }
  // With 90 of 100, a gain of 30 stores 100 and marks the group; a further gain leaves 100 and
  // marks nothing.
  if (state.breederExp != before) SaveScope::Mark(SaveGroup::Breeder);
}

// Returns 0 on success, 1 when experience is short and 2 at Master; levelData stays null on both
// refusals.
int LevelUp(const DB::LevelData*& levelData) {
  levelData = nullptr;
  if (state.breederLevel == Global::BreederLevel::Master) return 2;
  if (state.breederExp < demandBreederExp()) return 1;
  SaveScope scope;
  state.breederExp = 0;
  state.breederLevel = static_cast<Global::BreederLevel>(static_cast<int>(state.breederLevel) + 1);
  SaveScope::Mark(SaveGroup::Breeder);
  // Raised after the level changes, so the demand passed is the one for the level after the new
  // one.
  if (onExpChanged.HasHandlers()) onExpChanged.Raise(state.breederLevel, 0, demandBreederExp());
  levelData = DB::levelTable.Get(state.breederLevel);
  if (levelData) GrantRewards(*levelData);
  return 0;
}

int LevelUp() {
  const DB::LevelData* ignored = nullptr;
  return LevelUp(ignored);
}

}  // namespace Inventory
