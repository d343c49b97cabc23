#pragma once
#include "engine/AnimationBase.h"
#include "engine/Curve.h"

namespace engine {
class Group;
}
class UI_PopupBehaviour;

// A "spent" effect (an egg or milk leaving the counter): a group fades, slides, turns and scales
// away from a rest pose remembered on its first play, so every play starts from the same place.
class UIAnimation_DecreaseEffect : public engine::AnimationBase<UI_PopupBehaviour> {
 public:
  engine::Ref<engine::Group> target;
  float alphaFrom = 1, alphaTo = 0;
  engine::Vec3 positionOffset{}, rotationOffset{}, scaleOffset{};
  engine::Curve alphaCurve = engine::Curve::Linear();
  engine::Curve positionXCurve = engine::Curve::Linear();
  engine::Curve positionYCurve = engine::Curve::Linear();
  engine::Curve rotationCurve = engine::Curve::Linear();
  engine::Curve scaleXCurve = engine::Curve::Linear();
  engine::Curve scaleYCurve = engine::Curve::Linear();

  bool isInited = false;
  engine::Vec3 startPosition{}, startRotation{}, startScale{};

 protected:
  engine::Routine PlayRoutine() override;
};
