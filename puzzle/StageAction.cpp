/*
 * Writes a player's action as text, reads it back and carries it out on a board. Parse checks the
 * form alone, so an action can parse and still be turned down: Apply looks up the cell and leaves
 * most of the decision to the board, tile or item.
 */
#include "puzzle/StageAction.h"

#include <vector>

#include "puzzle/ActionText.h"
#include "puzzle/PuzzleAction.h"
#include "puzzle/PuzzleItem.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"

namespace {

// Takes exactly two whole numbers, column first: "3,4" gives {3, 4}, while "3" and "3,4,5" give
// none.
std::optional<puzzle::Cell> CellText(std::string_view text) {
  std::vector<std::string_view> parts = ActionText::Split(text, ',');
  if (parts.size() != 2) return std::nullopt;
  auto x = ActionText::WholeNumber(parts[0]), y = ActionText::WholeNumber(parts[1]);
  if (!x || !y) return std::nullopt;
  return puzzle::Cell{*x, *y};
}

std::string CellName(puzzle::Cell cell) { return std::to_string(cell.x) + "," + std::to_string(cell.y); }

}  // namespace

std::string StageAction::ToString() const {
  switch (kind) {
    case Kind::Swap:
      return CellName(cell) + "," + std::string(puzzle::Name(direction));
    case Kind::Tap:
      return "tap:" + CellName(cell);
    case Kind::DoubleTap:
      return "dtap:" + CellName(cell);
    case Kind::Item:
      // AddMoveCount works on no cell, so its text ends at the name, and Parse accepts it only in
      // that form.
      return item == Global::ItemType::AddMoveCount
                 ? "item:AddMoveCount"
                 : "item:" + std::string(Global::EnumName(item)) + ":" + CellName(cell);
    case Kind::Continue:
      return "continue";
    case Kind::ItemAdvert:
      return "itemad";
  }
  return {};
}

std::optional<StageAction> StageAction::Parse(std::string_view text) {
  StageAction action;
  if (text == "continue" || text == "itemad") {
    action.kind = text == "continue" ? Kind::Continue : Kind::ItemAdvert;
    return action;
  }
  if (ActionText::StartsWith(text, "tap:") || ActionText::StartsWith(text, "dtap:")) {
    // The prefix is known to be one of two, so the first letter tells them apart.
    action.kind = text[0] == 't' ? Kind::Tap : Kind::DoubleTap;
    auto cell = CellText(text.substr(text.find(':') + 1));
    if (!cell) return std::nullopt;
    action.cell = *cell;
    return action;
  }
  if (ActionText::StartsWith(text, "item:")) {
    action.kind = Kind::Item;
    std::string_view rest = text.substr(5);
    if (rest == "AddMoveCount") {
      action.item = Global::ItemType::AddMoveCount;
      return action;
    }
    for (auto [name, type] : {std::pair{std::string_view("Bomb:"), Global::ItemType::Bomb},
                              std::pair{std::string_view("HealthDrink:"), Global::ItemType::HealthDrink}}) {
      // The colon is part of the name, so a bare "Bomb" matches neither and is refused.
      if (!ActionText::StartsWith(rest, name)) continue;
      auto cell = CellText(rest.substr(name.size()));
      if (!cell) return std::nullopt;
      action.item = type;
      action.cell = *cell;
      return action;
    }
    return std::nullopt;
  }
  // What is left can only be a swap: "2,3,Left" splits in three. None is refused because a swap
  // needs a direction.
  std::vector<std::string_view> parts = ActionText::Split(text, ',');
  if (parts.size() != 3) return std::nullopt;
  auto x = ActionText::WholeNumber(parts[0]), y = ActionText::WholeNumber(parts[1]);
  auto direction = Global::ParseEnum<puzzle::Direction>(parts[2]);
  if (!x || !y || !direction || *direction == puzzle::Direction::None) return std::nullopt;
  action.kind = Kind::Swap;
  action.cell = {*x, *y};
  action.direction = *direction;
  return action;
}

bool Apply(PuzzleManager& board, const StageAction& action) {
  PuzzleTile* tile = board.GetTileOrNull(action.cell);
  // A hole then counts as no tile: taps on it return false and an aimed item gets null.
  if (tile && PuzzleTile::IsPlaceholder(tile)) tile = nullptr;
  switch (action.kind) {
    case StageAction::Kind::Swap:
      return board.TileMove(action.cell.x, action.cell.y, action.direction);
    case StageAction::Kind::Tap:
      return tile && tile->OnTap();
    case StageAction::Kind::DoubleTap:
      return tile && Perform(board, {PuzzleAction::Kind::DoubleTap, action.cell});
    case StageAction::Kind::Item:
      // The first item of the type is used. An immediate item gets null even though the action
      // carries a cell, which is {0, 0} by default.
      for (PuzzleItem* item : PuzzleItem::items)
        if (item->itemType == action.item) return item->UseItem(item->isImmediate() ? nullptr : tile);
      return false;
    case StageAction::Kind::Continue: {
      // The continue is judged by its effect, so the state before the call has to be kept: true
      // only when a defeat has been lifted.
      const bool wasDefeated = board.isDefeated();
      board.OnContinueByWatchAds();
      return wasDefeated && !board.isDefeated();
    }
    case StageAction::Kind::ItemAdvert:
      PuzzleItem::GrantAdvertItems();
      return true;
  }
  return false;
}
