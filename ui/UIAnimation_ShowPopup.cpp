/*
 * Draws a popup's opening and closing by running a progress value through Apply, which sets the
 * alpha of the whole popup and the alpha, tilt and scale of its panel. Both animations share Apply
 * and differ in their values and in what happens at the end.
 */
#include "ui/UIAnimation_ShowPopup.h"

#include "engine/Visuals.h"
#include "ui/Quaternion.h"
#include "ui/UIAnimation_HidePopup.h"
#include "ui/UI_PopupBehaviour.h"

using engine::Clamp01;
using engine::Lerp;

void UIAnimation_ShowPopup::Apply(float progress) {
  UI_PopupBehaviour* popup = targetObject.get();
  if (!popup) return;
  if (engine::Group* group = popup->popupGroup.get()) {
    // A child popup does not dim the screen a second time.
    group->alpha = popup->parentPopup
                       ? blackoutAlphaTo
                       : Clamp01(blackoutAlphaFrom + (blackoutAlphaTo - blackoutAlphaFrom) * blackoutAlphaCurve.Evaluate(progress));
  }
  if (engine::Group* panel = popup->popupPanel.get()) {
    // The curve is clamped for alpha but not for scale or tilt, so a bounce may overshoot in size
    // without upsetting the fade.
    panel->alpha = Lerp(alphaFrom, alphaTo, Clamp01(alphaCurve.Evaluate(progress)));
    engine::Transform& t = panel->transform();
    ui::Quaternion q = ui::Quaternion::LerpUnclamped(ui::Quaternion::FromEuler(rotationFrom),
                                                     ui::Quaternion::FromEuler(rotationTo),
                                                     rotationCurve.Evaluate(progress));
    t.SetLocalEulerAngles(q.ToEuler());
    const engine::Vec2 scale = ScaleAt(progress);
    t.SetLocalScale({scale.x, scale.y, scaleFrom.z});
  }
}

engine::Vec2 UIAnimation_ShowPopup::ScaleAt(float progress) const {
  // From 0.5 to 1, a curve value of 1.1 gives 1.05, a little over full size.
  return {Lerp(scaleFrom.x, scaleTo.x, scaleXCurve.Evaluate(progress)),
          Lerp(scaleFrom.y, scaleTo.y, scaleYCurve.Evaluate(progress))};
}

engine::Routine UIAnimation_ShowPopup::PlayRoutine() {
  co_await engine::RunProgress(duration, [this](float p) { Apply(p); });
}

engine::Routine UIAnimation_HidePopup::PlayRoutine() {
  co_await engine::RunProgress(duration, [this](float p) { Apply(p); });
  // Reached after the last step, so the fade is seen before the object goes off.
  if (deactiveAfterAnim)
    if (UI_PopupBehaviour* popup = targetObject.get()) popup->gameObject().SetActive(false);
}
