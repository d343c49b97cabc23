#pragma once
#include "engine/AnimationBase.h"
#include "engine/Curve.h"

namespace engine {
class Label;
}
class UI_PopupBehaviour;

// A pulse of a countdown number: the label's scale follows the curves (not clamped) over each play.
class UIAnimation_Countdown : public engine::AnimationBase<UI_PopupBehaviour> {
 public:
  engine::Ref<engine::Label> countdownText;
  engine::Vec3 scaleFrom{1, 1, 1}, scaleTo{1, 1, 1};
  engine::Curve scaleXCurve = engine::Curve::Linear();
  engine::Curve scaleYCurve = engine::Curve::Linear();

  void OnCloned(const engine::CloneMap& map);

 protected:
  engine::Routine PlayRoutine() override;
};
