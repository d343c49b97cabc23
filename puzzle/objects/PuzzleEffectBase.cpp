/*
 * Counts overlapping runs, so isPlaying stays true until the last one ends.
 */
#include "puzzle/objects/PuzzleEffectBase.h"

void PuzzleEffectBase::Play() { StartRoutine(Counted()); }

engine::Routine PuzzleEffectBase::Counted() {
  ++running_;
  co_await _PlayRoutine();
  --running_;
}
