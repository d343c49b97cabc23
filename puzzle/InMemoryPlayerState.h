#pragma once
#include <map>
#include <set>
#include <string>

#include "puzzle/PuzzlePlayerState.h"

// A player state that lives only as long as the process: the clears it records are forgotten, and it
// hatches nothing. Used where no saved state may be touched.
class InMemoryPlayerState : public PuzzlePlayerState {
 public:
  bool IsStageClear(const std::string& stageID) override { return cleared.contains(stageID); }
  void ClearStage(const std::string& stageID) override { cleared.insert(stageID); }
  std::optional<HatchedNubling> DrawNubling(Global::Grade) override { return std::nullopt; }
  int ItemRemain(Global::ItemType itemType) override { return items[itemType]; }
  bool UsingItem(Global::ItemType itemType) override {
    if (items[itemType] <= 0) return false;
    --items[itemType];
    return true;
  }
  void AddItem(Global::ItemType itemType, int count) override { items[itemType] += count; }

  std::set<std::string> cleared;
  std::map<Global::ItemType, int> items;
};
