/*
 * Places the word and sets its alpha at each progress step; once the image is gone, steps do
 * nothing.
 */
#include "puzzle/objects/WordFalldownAnimation.h"

#include "engine/Transform.h"

engine::Routine WordFalldownAnimation::PlayRoutine() {
  co_await engine::RunProgress(duration, [this](float progress) {
    engine::Image* word = targetObject.get();
    if (!word) return;
    word->transform().SetLocalPosition(from + (to - from) * translateCurve.Evaluate(progress));
    word->SetAlpha(alphaCurve.Evaluate(progress));
  });
}
