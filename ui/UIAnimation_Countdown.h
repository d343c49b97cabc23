#pragma once
#include "engine/AnimationBase.h"
#include "engine/Curve.h"

namespace engine {
class Label;
}
class UI_PopupBehaviour;

// The scale of a pulsing number at a progress: from + (to − from) × curve(progress) on x and y, not
// clamped, so curves may overshoot; z stays `from`'s.
engine::Vec3 PulseScale(engine::Vec3 from, engine::Vec3 to, const engine::Curve& xCurve, const engine::Curve& yCurve,
                        float progress);

// A pulse of a countdown number: the label's scale follows the curves (not clamped) over each play.
class UIAnimation_Countdown : public engine::AnimationBase<UI_PopupBehaviour> {
 public:
  engine::Ref<engine::Label> countdownText;
  engine::Vec3 scaleFrom{1, 1, 1}, scaleTo{1, 1, 1};
  engine::Curve scaleXCurve = engine::Curve::Linear();
  engine::Curve scaleYCurve = engine::Curve::Linear();

 protected:
  engine::Routine PlayRoutine() override;
};
