#pragma once
#include "engine/AnimationBase.h"
#include "engine/Curve.h"

class PuzzleDish;

// The slide of a dish to the block its walk ended on. The walk changes only the dish's cell; this
// moves the picture there, from wherever it stands now.
class DishAnimation_Move : public engine::AnimationBase<PuzzleDish> {
 public:
  engine::Curve translateCurve = engine::Curve::Linear();

 protected:
  engine::Routine PlayRoutine() override;
};
