/*
 * Passes each question and change from the puzzle straight to Inventory and keeps no copy, so
 * there is no second state to hold in step.
 */
#include "screens/InventoryPuzzleState.h"

#include "data/Nubling.h"
#include "player/Inventory.h"

bool InventoryPuzzleState::IsStageClear(const std::string& stageID) { return Inventory::Stage::IsClear(stageID); }

void InventoryPuzzleState::ClearStage(const std::string& stageID) { Inventory::Stage::Clear(stageID); }

std::optional<std::string> InventoryPuzzleState::DrawNubling(Global::Grade grade) {
  // A null draw becomes nullopt; otherwise only the id is passed on, not the record.
  if (const DB::Nubling* nubling = Inventory::Nubling::DrawNubling(grade)) return nubling->id;
  return std::nullopt;
}

int InventoryPuzzleState::ItemRemain(Global::ItemType itemType) {
  const auto& items = Inventory::itemRemain();
  // An item type with no entry counts as zero.
  auto it = items.find(itemType);
  return it == items.end() ? 0 : it->second;
}

bool InventoryPuzzleState::UsingItem(Global::ItemType itemType) { return Inventory::UsingItem(itemType); }

void InventoryPuzzleState::AddItem(Global::ItemType itemType, int count) { Inventory::AddItem(itemType, count); }
