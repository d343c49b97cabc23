/*
 * Sets the object's local scale at each progress step, blending `start` into `end` by
 * `Factor(progress)`.
 */
#include "puzzle/objects/PuzzleEffect_Scale.h"

#include "engine/AnimationBase.h"
#include "engine/Transform.h"

engine::Routine PuzzleEffect_Scale::_PlayRoutine() {
  co_await engine::RunProgress(duration, [this](float progress) {
    transform().SetLocalScale(engine::Lerp(start, end, Factor(progress)));
  });
}
