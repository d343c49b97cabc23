#include "puzzle/PuzzleAction.h"

#include <algorithm>

#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"
#include "puzzle/objects/PuzzleHindrance.h"

using puzzle::Cell;
using puzzle::Direction;
using puzzle::SpecialTileType;
using puzzle::TileState;

std::string PuzzleAction::ToString() const {
  std::string at = std::to_string(cell.x) + "," + std::to_string(cell.y);
  return kind == Kind::DoubleTap ? "dtap:" + at : at + "," + std::string(puzzle::Name(direction));
}

namespace {

// Lists reused from swap to swap: the bot weighs every swap of the board before each move. And the
// colour of every cell's tile (−1 for none), read once for all of them.
struct SwapScratch {
  std::vector<PuzzleTile*> popped, h, v;
  std::vector<int> colours;
  int columns = 0, rows = 0;

  void ReadColours(const PuzzleManager& board) {
    columns = board.Length();
    rows = board.Rows();
    colours.assign(static_cast<size_t>(columns * rows), -1);
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < columns; ++x)
        if (const PuzzleTile* t = board.GetTileOrNull(x, y)) colours[static_cast<size_t>(y * columns + x)] = static_cast<int>(t->tileType);
  }
  // The run test's first look, on colours alone: whether the tile of `colour` moved to `at` (the
  // tile it swaps with, of `otherColour`, going to `other`) has two more of its colour in a line
  // with it. Most swaps have not, and their run tests need not be made.
  bool MayRun(Cell at, int colour, Cell other, int otherColour) const {
    auto same = [&](int x, int y) {
      if (x == at.x && y == at.y) return false;  // the moved tile itself
      if (x == other.x && y == other.y) return otherColour == colour;
      if (x < 0 || y < 0 || x >= columns || y >= rows) return false;
      return colours[static_cast<size_t>(y * columns + x)] == colour;
    };
    auto line = [&](int dx, int dy) {
      const bool before = same(at.x - dx, at.y - dy), after = same(at.x + dx, at.y + dy);
      return (before && (after || same(at.x - 2 * dx, at.y - 2 * dy))) || (after && same(at.x + 2 * dx, at.y + 2 * dy));
    };
    return line(1, 0) || line(0, 1);
  }
};

// What a swap of the tile at `from` toward `direction` would do, as PuzzleManager::TileMove judges
// it, without making it: 0 when refused.
int ScoreSwap(const PuzzleManager& board, Cell from, Direction direction, SwapScratch& scratch) {
  if (PuzzleHindrance::IsExistHindrance(from.x, from.y, direction)) return 0;
  const Cell to = puzzle::Neighbor(from, direction);
  if (to.x < 0 || to.y < 0 || to.x >= board.Length() || to.y >= board.Rows()) return 0;
  PuzzleTile* a = board.GetTileOrNull(from);
  PuzzleTile* b = board.GetTileOrNull(to);
  if (!IsSwappable(a) || !IsSwappable(b)) return 0;
  const bool food = a->tileState == TileState::SpecialFood || b->tileState == TileState::SpecialFood;
  const bool drink = a->specialTileType == SpecialTileType::Drink || b->specialTileType == SpecialTileType::Drink;
  if (drink || (a->isSpecial() && b->isSpecial())) return food ? 0 : kSpecialActionScore;
  const int colourA = static_cast<int>(a->tileType), colourB = static_cast<int>(b->tileType);
  if (!scratch.MayRun(to, colourA, from, colourB) && !scratch.MayRun(from, colourB, to, colourA)) return 0;
  std::vector<PuzzleTile*>& popped = scratch.popped;
  popped.clear();
  auto addRuns = [&](PuzzleTile* mover, Cell at) {
    if (!board.PangCheckSwapped(mover, at, scratch.h, scratch.v)) return;
    popped.push_back(mover);
    popped.insert(popped.end(), scratch.h.begin(), scratch.h.end());
    popped.insert(popped.end(), scratch.v.begin(), scratch.v.end());
  };
  addRuns(a, to);
  addRuns(b, from);
  std::sort(popped.begin(), popped.end());
  return static_cast<int>(std::unique(popped.begin(), popped.end()) - popped.begin());
}

bool CanSetOff(const PuzzleManager& board, const PuzzleTile& t) {
  return board.moveRemain() > 0 && t.isBombType() && t.tileState == TileState::Normal && !t.specialMethodExecuted &&
         t.isDamagable();
}

}  // namespace

std::vector<ScoredAction> AcceptedActions(const PuzzleManager& board) {
  std::vector<ScoredAction> actions;
  if (!board.IsReadyForInput()) return actions;
  const int columns = board.Length(), rows = board.Rows();
  // A swap is the same pair of tiles whichever of them is dragged, so each pair is weighed once:
  // the swap to the right and the one downward of every cell.
  std::vector<int> right(static_cast<size_t>(columns * rows)), down(right.size());
  SwapScratch scratch;
  scratch.ReadColours(board);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x) {
      right[static_cast<size_t>(y * columns + x)] = ScoreSwap(board, {x, y}, Direction::Right, scratch);
      down[static_cast<size_t>(y * columns + x)] = ScoreSwap(board, {x, y}, Direction::Down, scratch);
    }
  auto score = [&](int x, int y, Direction direction) {
    switch (direction) {
      case Direction::Right: return right[static_cast<size_t>(y * columns + x)];
      case Direction::Down: return down[static_cast<size_t>(y * columns + x)];
      case Direction::Left: return x > 0 ? right[static_cast<size_t>(y * columns + x - 1)] : 0;
      case Direction::Up: return y > 0 ? down[static_cast<size_t>((y - 1) * columns + x)] : 0;
      case Direction::None: break;
    }
    return 0;
  };
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      for (Direction direction : {Direction::Down, Direction::Right, Direction::Left, Direction::Up})
        if (int s = score(x, y, direction); s > 0) actions.push_back({{PuzzleAction::Kind::Swap, {x, y}, direction}, s});
      if (PuzzleTile* t = board.GetTileOrNull(x, y); t && !PuzzleTile::IsPlaceholder(t) && CanSetOff(board, *t))
        actions.push_back({{PuzzleAction::Kind::DoubleTap, {x, y}, Direction::None}, kSpecialActionScore});
    }
  }
  return actions;
}

bool Perform(PuzzleManager& board, const PuzzleAction& action) {
  if (action.kind == PuzzleAction::Kind::Swap) return board.TileMove(action.cell.x, action.cell.y, action.direction);
  PuzzleTile* t = board.GetTileOrNull(action.cell);
  if (!t || PuzzleTile::IsPlaceholder(t)) return false;
  // Two taps inside the double-tap time.
  t->OnTap();
  return t->OnTap();
}
