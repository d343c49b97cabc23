#include "puzzle/objects/PuzzleEffect_ImageAlpha.h"

#include "engine/AnimationBase.h"
#include "engine/GameObject.h"

engine::Routine PuzzleEffect_ImageAlpha::_PlayRoutine() {
  // The picture on the same object; a part without one changes nothing.
  engine::Image* image = gameObject().GetComponent<engine::Image>();
  if (!image) co_return;
  co_await engine::RunProgress(duration, [this, image](float progress) {
    image->SetAlpha(engine::Lerp(start, end, Factor(progress)));
  });
}
