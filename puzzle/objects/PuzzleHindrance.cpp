/*
 * Stores a wall as two neighbouring cells and answers whether one stands between two given cells.
 * Walls join a shared list when enabled and leave it only when destroyed, so the static checks,
 * which scan that list, still count a disabled wall.
 */
#include "puzzle/objects/PuzzleHindrance.h"

#include <algorithm>

#include "data/ContentNames.h"
#include "puzzle/PuzzleLine.h"
#include "puzzle/PuzzleManager.h"

using puzzle::Direction;

void PuzzleHindrance::Init(int xIndex, int yIndex, Direction direction) {
  hindrancePosition[0] = {xIndex, yIndex};
  hindrancePosition[1] = puzzle::Neighbor({xIndex, yIndex}, direction);
  hindranceDirection = direction;
  engine::Vec3 at{};
  if (PuzzleManager* board = PuzzleManager::instance)
    if (PuzzleLine* line = board->GetLine(xIndex); line && yIndex >= 0 && yIndex < line->Length())
      at = line->linePositionList[yIndex];
  // Cell positions are centres, so half a tile reaches the shared edge: with tiles of 100, a wall
  // to the right of a cell at x = 200 stands at x = 250.
  const float half = PuzzleManager::tileSize / 2;
  const bool upright = direction == Direction::Right || direction == Direction::Left;
  if (hindranceImage)
    hindranceImage->picture = upright ? ContentNames::verticalWallPicture : ContentNames::horizontalWallPicture;
  switch (direction) {
    case Direction::Right: at.x += half; break;
    case Direction::Left: at.x -= half; break;
    case Direction::Down: at.y -= half; break;
    case Direction::Up: at.y += half; break;
    case Direction::None: break;
  }
  gameObject().SetActive(true);
  transform().SetPosition(PuzzleManager::BoardToWorld(at));
}

void PuzzleHindrance::OnEnable() {
  // Enabling can happen repeatedly; the flag keeps the wall to a single entry in the list.
  if (registered_) return;
  registered_ = true;
  hindrances.push_back(this);
}

void PuzzleHindrance::OnDestroy() {
  if (registered_) std::erase(hindrances, this);
}

bool PuzzleHindrance::IsExistHindrance(int x, int y, Direction direction) {
  const puzzle::Cell other = puzzle::Neighbor({x, y}, direction);
  return IsExistHindrance(x, y, other.x, other.y);
}

bool PuzzleHindrance::IsExistHindrance(int x1, int y1, int x2, int y2) {
  return std::any_of(hindrances.begin(), hindrances.end(),
                     [&](const PuzzleHindrance* wall) { return wall->HindranceCheck(x1, y1, x2, y2); });
}

bool PuzzleHindrance::HindranceCheck(int x1, int y1, int x2, int y2) const {
  // Both stored cells must be among the two asked about, in either order: a wall between (2,3) and
  // (3,3) also answers for (3,3) and (2,3). Touching just one of them is not enough.
  auto named = [&](puzzle::Cell c) { return (c.x == x1 && c.y == y1) || (c.x == x2 && c.y == y2); };
  return named(hindrancePosition[0]) && named(hindrancePosition[1]);
}
