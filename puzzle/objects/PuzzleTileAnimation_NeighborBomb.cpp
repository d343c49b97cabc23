#include "puzzle/objects/PuzzleTileAnimation_NeighborBomb.h"

#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"

engine::Routine PuzzleTileAnimation_NeighborBomb::PlayRoutine() {
  start_ = tile().position;
  shoving_ = true;
  const engine::Vec3 end = start_ + direction * (move * PuzzleManager::tileSize);
  co_await engine::RunProgress(duration, [this, end](float progress) {
    tile().position = engine::Lerp(start_, end, engine::Clamp01(translateCurve.Evaluate(progress)));
  });
  // The shove comes back where it began: falling cannot lift a tile pushed below its cell.
  tile().position = start_;
  shoving_ = false;
}

void PuzzleTileAnimation_NeighborBomb::Stop() {
  if (shoving_)
    if (PuzzleTile* shoved = targetObject.get()) shoved->position = start_;
  shoving_ = false;
  PuzzleTileAnimationBase::Stop();
}
