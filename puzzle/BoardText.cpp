/*
 * Turns tiles and cells into text: DescribeBoard asks DescribeCell for each cell, which hands over
 * to DescribeTile when there is a tile that is not a placeholder.
 */
#include "puzzle/BoardText.h"

#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"

using puzzle::SpecialTileType;
using puzzle::TileState;

std::string DescribeTile(const PuzzleTile& tile) {
  std::string text(puzzle::Name(tile.tileType));
  auto add = [&text](std::string_view part) {
    text += '+';
    text += part;
  };
  if (tile.tileState != TileState::Normal) add(puzzle::Name(tile.tileState));
  if (tile.specialTileType != SpecialTileType::Normal) add(puzzle::Name(tile.specialTileType));
  // Without this test every tile's text would carry its brokenHP.
  if (tile.isPentUp()) add(std::to_string(tile.brokenHP));
  if (tile.isTransformTile) add("Transform");
  return text;
}

std::string DescribeCell(const PuzzleManager& board, int x, int y) {
  const PuzzleTile* tile = board.GetTileOrNull(x, y);
  // The null test comes first, since DescribeTile takes a reference and needs a tile behind it.
  std::string text = !tile ? "Null" : PuzzleTile::IsPlaceholder(tile) ? "Empty" : DescribeTile(*tile);
  // Added whatever the cell holds, so a hidden cell without a tile reads "Null+Invisible".
  if (board.GetVisibleType(x, y) == puzzle::VisibleType::Invisible) text += "+Invisible";
  return text;
}

std::vector<std::vector<std::string>> DescribeBoard(const PuzzleManager& board) {
  std::vector<std::vector<std::string>> rows(board.Rows());
  for (int y = 0; y < board.Rows(); ++y)
    for (int x = 0; x < board.Length(); ++x) rows[y].push_back(DescribeCell(board, x, y));
  return rows;
}
