/*
 * Forwards the puzzle's questions and changes to Inventory and keeps no state of its own. Clears,
 * hatches and item stocks go to the inventory, while a stage's start, accepted actions and end go
 * to Inventory::Launch.
 */
#include "puzzle/InventoryPlayerState.h"

#include "data/Nubling.h"
#include "player/Inventory.h"
#include "player/InventoryLaunch.h"

bool InventoryPlayerState::IsStageClear(const std::string& stageID) { return Inventory::Stage::IsClear(stageID); }

void InventoryPlayerState::ClearStage(const std::string& stageID) { Inventory::Stage::Clear(stageID); }

std::optional<HatchedNubling> InventoryPlayerState::DrawNubling(Global::Grade grade) {
  // Noted first, so a start-up after a kill can tell whether this hatch reached the save.
  Inventory::Launch::BeforeHatch();
  const Inventory::Nubling::Hatch hatch = Inventory::Nubling::DrawNubling(grade);
  // A draw without a nubling becomes an empty result, though BeforeHatch has already run by then.
  if (!hatch.nubling) return std::nullopt;
  return HatchedNubling{hatch.nubling->id, hatch.metAgain, hatch.affectionGained};
}

int InventoryPlayerState::ItemRemain(Global::ItemType itemType) {
  // Looked up with find, so that asking about a type without an entry gives zero and adds nothing.
  const auto& stock = Inventory::itemRemain();
  auto it = stock.find(itemType);
  return it == stock.end() ? 0 : it->second;
}

bool InventoryPlayerState::UsingItem(Global::ItemType itemType) { return Inventory::UsingItem(itemType); }

void InventoryPlayerState::AddItem(Global::ItemType itemType, int count) { Inventory::AddItem(itemType, count); }

void InventoryPlayerState::StageStarted() { Inventory::Launch::MarkStarted(); }

void InventoryPlayerState::StageEnded() { Inventory::Launch::End(); }

void InventoryPlayerState::ActionAccepted(int64_t stageFrame, const std::string& action) {
  Inventory::Launch::Append(stageFrame, action);
}
