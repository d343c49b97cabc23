#include "puzzle/objects/PuzzleTileAnimation_NeighborBomb.h"

#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"

engine::Routine PuzzleTileAnimation_NeighborBomb::PlayRoutine() {
  const engine::Vec3 start = tile().position;
  const engine::Vec3 end = start + direction * (move * PuzzleManager::tileSize);
  co_await engine::RunProgress(duration, [this, start, end](float progress) {
    tile().position = engine::Lerp(start, end, engine::Clamp01(translateCurve.Evaluate(progress)));
  });
  // The shove comes back where it began: falling cannot lift a tile pushed below its cell.
  tile().position = start;
}
