/*
 * Proves that a stage's conveyors form closed loops without walking any belt. The pieces are
 * gathered with their successor cells, then a first pass indexes them by cell and a second checks
 * each successor against that index. The first fault found ends the check with an error at that
 * piece's row; a stage without conveyors passes.
 */
#include "puzzle/objects/ConveyorBeltCheck.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

using puzzle::Cell;

namespace {

struct Piece {
  Cell cell;
  // The teleport target or the neighbouring cell; it may lie off the board until checked.
  Cell successor;
};

std::string Describe(Cell c) { return "column " + std::to_string(c.x) + ", row " + std::to_string(c.y); }

bool OnBoard(const StageData& stage, Cell c) { return c.x >= 0 && c.y >= 0 && c.x < stage.columns && c.y < stage.rows; }

StageFileError ErrorAt(const StageData& stage, Cell c, const std::string& reason) {
  int line = c.y < static_cast<int>(stage.rowLines.size()) ? stage.rowLines[c.y] : 0;
  return {stage.fileName + ":" + std::to_string(line) + ": " + reason};
}

// The pieces in file order: rows top-down, and within a row the columns left to right.
std::vector<Piece> PiecesOf(const StageData& stage) {
  std::vector<Piece> pieces;
  for (int y = 0; y < stage.rows; ++y)
    for (int x = 0; x < stage.columns; ++x)
      for (const StageObject& object : stage.cell(x, y).objects)
        if (const auto* belt = std::get_if<StageConveyor>(&object))
          pieces.push_back({{x, y}, belt->isTeleport ? belt->teleport : puzzle::Neighbor({x, y}, belt->direction)});
  return pieces;
}

auto CellOrder = [](Cell a, Cell b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };

}  // namespace

std::optional<StageFileError> CheckConveyorBelts(const StageData& stage) {
  std::vector<Piece> pieces = PiecesOf(stage);
  // Filled completely before successors are checked, since a successor may come later in file
  // order. It points into `pieces`, which must not grow from here on.
  std::map<Cell, const Piece*, decltype(CellOrder)> byCell(CellOrder);
  for (const Piece& piece : pieces)
    if (!byCell.emplace(piece.cell, &piece).second)
      return ErrorAt(stage, piece.cell, "two conveyors lie on " + Describe(piece.cell));

  // Each piece has one successor; with none missing and none shared, following them is a
  // permutation of the pieces, so every belt closes.
  std::map<Cell, const Piece*, decltype(CellOrder)> leadingInto(CellOrder);
  for (const Piece& piece : pieces) {
    if (!OnBoard(stage, piece.successor) || !byCell.contains(piece.successor)) {
      return ErrorAt(stage, piece.cell,
                     "the conveyor at " + Describe(piece.cell) + " leads to " + Describe(piece.successor) +
                         ", where no conveyor lies: every belt must close into a loop");
    }
    // With (0,0) leading to (1,0), (1,0) to (2,0) and (2,0) back to (1,0), the third piece finds
    // (1,0) already claimed by the first and is refused.
    auto [earlier, fresh] = leadingInto.emplace(piece.successor, &piece);
    if (!fresh) {
      return ErrorAt(stage, piece.cell,
                     "the conveyors at " + Describe(earlier->second->cell) + " and " + Describe(piece.cell) +
                         " both lead to " + Describe(piece.successor) + ": belts must not merge");
    }
  }
  return std::nullopt;
}
