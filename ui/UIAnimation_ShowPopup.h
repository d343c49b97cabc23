#pragma once
#include "engine/AnimationBase.h"
#include "engine/Curve.h"
#include "engine/Math.h"

class UI_PopupBehaviour;

// A popup's opening animation: the whole popup's alpha (its dimming), and the panel's alpha, tilt and
// scale over the animation's progress.
class UIAnimation_ShowPopup : public engine::AnimationBase<UI_PopupBehaviour> {
 public:
  float blackoutAlphaFrom = 0, blackoutAlphaTo = 1;
  engine::Curve blackoutAlphaCurve = engine::Curve::Linear();
  float alphaFrom = 0, alphaTo = 1;
  engine::Curve alphaCurve = engine::Curve::Linear();
  engine::Vec3 rotationFrom{}, rotationTo{};  // Euler degrees
  engine::Curve rotationCurve = engine::Curve::Constant(0);
  engine::Vec3 scaleFrom{1, 1, 1}, scaleTo{1, 1, 1};
  engine::Curve scaleXCurve = engine::Curve::Linear();
  engine::Curve scaleYCurve = engine::Curve::Linear();

  // The panel's scale at a progress (0 … 1).
  engine::Vec2 ScaleAt(float progress) const;

 protected:
  engine::Routine PlayRoutine() override;
  // Applies the animation at a progress; the hide animation shares it.
  void Apply(float progress);
};
