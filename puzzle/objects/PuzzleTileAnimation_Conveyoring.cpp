/*
 * Moves a tile along a belt by writing its board position, in one slide or, for a teleport, two,
 * and finishes with the inherited bounce. The piece being left supplies the destination and
 * direction, so it must be set before play; without one the routine ends at once.
 */
#include "puzzle/objects/PuzzleTileAnimation_Conveyoring.h"

#include "engine/AnimationBase.h"
#include "puzzle/PuzzleLine.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"
#include "puzzle/objects/PuzzleConveyor.h"

using puzzle::Direction;

namespace {

// One cell's step in world units along a direction (world y grows upward, rows downward).
engine::Vec3 WorldStep(Direction d) {
  switch (d) {
    case Direction::Right:
      return {1, 0, 0};
    case Direction::Left:
      return {-1, 0, 0};
    case Direction::Up:
      return {0, 1, 0};
    case Direction::Down:
      return {0, -1, 0};
    case Direction::None:
      break;
  }
  return {};
}

engine::Vec3 CellWorld(const PuzzleManager& board, puzzle::Cell c, engine::Vec3 fallback) {
  // Used for positions on the board; a cell outside it yields the fallback instead.
  const PuzzleLine* line = board.GetLine(c.x);
  return line && c.y >= 0 && c.y < line->Length() ? line->linePositionList[c.y] : fallback;
}

}  // namespace

float PuzzleTileAnimation_Conveyoring::GetDuration() const {
  const PuzzleConveyor* piece = conveyorData.get();
  // Must match the waits in PlayRoutine: slides of 0.2 and a landing of 0.1 give 0.3 seconds, or
  // 0.5 for a teleport.
  return landingDuration + (piece && piece->teleport ? 2 : 1) * duration;
}

engine::Routine PuzzleTileAnimation_Conveyoring::PlayRoutine() {
  const PuzzleConveyor* piece = conveyorData.get();
  if (!piece) co_return;
  const PuzzleManager& board = *PuzzleManager::instance;
  const engine::Vec3 from = tile().position;
  // The tile lands exactly on its new cell, so the falling rules find it at rest there.
  const engine::Vec3 arrival = CellWorld(board, piece->teleportPosition, from);
  const Direction leaving = piece->direction;
  const float size = PuzzleManager::tileSize;
  if (piece->teleport) {
    const Direction entering = piece->nextConveyor ? piece->nextConveyor->direction : leaving;
    // Ends one cell beyond the piece. The next slide starts one cell before the arrival: entering
    // rightward at x = 300 with tiles of 100, it begins at 200.
    co_await Slide(from, CellWorld(board, piece->conveyorPosition, from) + WorldStep(leaving) * size);
    co_await Slide(arrival - WorldStep(entering) * size, arrival);
  } else {
    co_await Slide(from, arrival);
  }
  co_await Bounce(leaving, landingDuration);
}

engine::Routine PuzzleTileAnimation_Conveyoring::Slide(engine::Vec3 from, engine::Vec3 to) {
  PuzzleTile& ridden = tile();
  co_await engine::RunProgress(duration, [this, &ridden, from, to](float progress) {
    // Clamping keeps a curve that overshoots from carrying the tile past either end.
    ridden.position = engine::Lerp(from, to, engine::Clamp01(translateCurve.Evaluate(progress)));
  });
}
