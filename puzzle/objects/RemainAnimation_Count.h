#pragma once
#include "engine/AnimationBase.h"
#include "engine/Curve.h"
#include "engine/Math.h"
#include "engine/Visuals.h"

// The pulse of the remaining-moves number each time it changes. Nothing restores the scale after
// a play: the curves must end where the label rests.
class RemainAnimation_Count : public engine::AnimationBase<engine::Label> {
 public:
  engine::Ref<engine::Label> countdownText;  // the counter hands over its label when it starts
  engine::Vec3 scaleFrom{1, 1, 1}, scaleTo{1, 1, 1};
  engine::Curve scaleXCurve;
  engine::Curve scaleYCurve;

 protected:
  engine::Routine PlayRoutine() override;
};
