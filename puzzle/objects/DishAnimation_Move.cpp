#include "puzzle/objects/DishAnimation_Move.h"

#include "puzzle/PuzzleManager.h"
#include "puzzle/objects/PuzzleDish.h"

engine::Routine DishAnimation_Move::PlayRoutine() {
  PuzzleDish& dish = *targetObject.get();
  const engine::Vec3 start = dish.transform().position();
  co_await engine::RunProgress(duration, [this, &dish, start](float progress) {
    // The target is read every frame, so the slide always ends on the block the dish stands on.
    engine::Vec3 target = PuzzleManager::BoardToWorld(dish.DisplayPoint());
    float f = engine::Clamp01(translateCurve.Evaluate(progress));
    dish.transform().SetPosition(start + (target - start) * f);
  });
}
