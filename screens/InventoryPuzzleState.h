#pragma once
#include "puzzle/PuzzlePlayerState.h"

// The stage played against the player's saved state: items from the stock, the clear recorded in
// the stage list, the egg hatched into the collection.
class InventoryPuzzleState : public PuzzlePlayerState {
 public:
  bool IsStageClear(const std::string& stageID) override;
  void ClearStage(const std::string& stageID) override;
  std::optional<std::string> DrawNubling(Global::Grade grade) override;
  int ItemRemain(Global::ItemType itemType) override;
  bool UsingItem(Global::ItemType itemType) override;
  void AddItem(Global::ItemType itemType, int count) override;
};
