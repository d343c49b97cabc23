/*
 * Pulses a label's scale along two curves for the length of one play.
 */
#include "ui/UIAnimation_Countdown.h"

#include "engine/Visuals.h"
#include "ui/UI_PopupBehaviour.h"

engine::Vec3 PulseScale(engine::Vec3 from, engine::Vec3 to, const engine::Curve& xCurve, const engine::Curve& yCurve,
                        float progress) {
  // From 1 to 1.5 with a curve value of 1.2 gives 1 + 0.5 × 1.2 = 1.6.
  return {from.x + (to.x - from.x) * xCurve.Evaluate(progress), from.y + (to.y - from.y) * yCurve.Evaluate(progress),
          from.z};
}

engine::Routine UIAnimation_Countdown::PlayRoutine() {
  co_await engine::RunProgress(duration, [this](float p) {
    if (engine::Label* label = countdownText.get())
      label->transform().SetLocalScale(PulseScale(scaleFrom, scaleTo, scaleXCurve, scaleYCurve, p));
  });
}

