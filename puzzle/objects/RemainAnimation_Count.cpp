/*
 * Rescales the countdown label through PulseScale at each progress step; with no label, the time
 * passes unseen.
 */
#include "puzzle/objects/RemainAnimation_Count.h"

#include "ui/UIAnimation_Countdown.h"

engine::Routine RemainAnimation_Count::PlayRoutine() {
  co_await engine::RunProgress(duration, [this](float progress) {
    if (engine::Label* label = countdownText.get())
      label->transform().SetLocalScale(PulseScale(scaleFrom, scaleTo, scaleXCurve, scaleYCurve, progress));
  });
}

