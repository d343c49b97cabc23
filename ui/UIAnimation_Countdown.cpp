#include "ui/UIAnimation_Countdown.h"

#include "engine/Visuals.h"
#include "ui/UI_PopupBehaviour.h"

engine::Routine UIAnimation_Countdown::PlayRoutine() {
  co_await engine::RunProgress(duration, [this](float p) {
    if (engine::Label* label = countdownText.get())
      label->transform().SetLocalScale({scaleFrom.x + (scaleTo.x - scaleFrom.x) * scaleXCurve.Evaluate(p),
                                        scaleFrom.y + (scaleTo.y - scaleFrom.y) * scaleYCurve.Evaluate(p),
                                        scaleFrom.z});
  });
}

void UIAnimation_Countdown::OnCloned(const engine::CloneMap& map) {
  AnimationBase::OnCloned(map);
  countdownText = map.Map(countdownText.get());
}
