#include "puzzle/objects/PuzzleTileAnimation_Move.h"

#include "puzzle/PuzzleTile.h"

engine::Routine PuzzleTileAnimation_Move::PlayRoutine() {
  const engine::Vec3 start = tile().position;
  co_await engine::RunProgress(duration, [this, start](float progress) {
    tile().position = engine::Lerp(start, targetPosition, engine::Clamp01(translateCurve.Evaluate(progress)));
  });
  // A slide ends on its cell and a bump back where it began, whatever the curve's last value: a
  // tile left beside its cell would never land, and the turn would never end.
  const float end = translateCurve.Evaluate(1);
  tile().position = end >= 0.5f ? targetPosition : start;
}
