#pragma once
#include "engine/AnimationBase.h"
#include "engine/Curve.h"
#include "engine/Math.h"
#include "engine/Visuals.h"

// The drop of one word picture of the defeat screen: it falls from `from` to `to` along the
// translate curve (not clamped, so a bounce may carry it past its rest) while fading in.
class WordFalldownAnimation : public engine::AnimationBase<engine::Image> {
 public:
  engine::Curve translateCurve;
  engine::Curve alphaCurve;
  engine::Vec3 from{}, to{};  // local positions

 protected:
  engine::Routine PlayRoutine() override;
};
