#pragma once
#include "puzzle/PuzzlePlayerState.h"

// The game's own player state: the stage records its clear and hatches its egg through Inventory,
// which saves what changes.
class InventoryPlayerState : public PuzzlePlayerState {
 public:
  bool IsStageClear(const std::string& stageID) override;
  void ClearStage(const std::string& stageID) override;
  std::optional<HatchedNubling> DrawNubling(Global::Grade grade) override;
  int ItemRemain(Global::ItemType itemType) override;
  bool UsingItem(Global::ItemType itemType) override;
  void AddItem(Global::ItemType itemType, int count) override;
  void StageStarted() override;
  void StageEnded() override;
  void ActionAccepted(int64_t stageFrame, const std::string& action) override;
};
