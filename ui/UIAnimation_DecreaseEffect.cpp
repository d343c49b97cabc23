/*
 * Moves a group from its remembered rest pose towards that pose plus the offsets, while its alpha
 * runs between two fixed values. The group stays in its end pose when the play finishes.
 */
#include "ui/UIAnimation_DecreaseEffect.h"

#include "engine/Visuals.h"
#include "ui/UI_PopupBehaviour.h"

engine::Routine UIAnimation_DecreaseEffect::PlayRoutine() {
  engine::Group* group = target.get();
  if (!group) co_return;
  engine::Transform& t = group->transform();
  // Reading the pose again on a later play would start from the last end pose and add the offsets
  // twice.
  if (!isInited) {
    startPosition = t.localPosition();
    startRotation = t.localEulerAngles();
    startScale = t.localScale();
    isInited = true;
  }
  const engine::Vec3 endPosition = startPosition + positionOffset;
  const engine::Vec3 endRotation = startRotation + rotationOffset;
  const engine::Vec3 endScale = startScale + scaleOffset;
  co_await engine::RunProgress(duration, [this, endPosition, endRotation, endScale](float p) {
    // Looked up again at each step, as the group may go away during the play.
    engine::Group* g = target.get();
    if (!g) return;
    engine::Transform& tr = g->transform();
    g->alpha = alphaFrom + (alphaTo - alphaFrom) * alphaCurve.Evaluate(p);
    tr.SetLocalPosition({engine::Lerp(startPosition.x, endPosition.x, positionXCurve.Evaluate(p)),
                         engine::Lerp(startPosition.y, endPosition.y, positionYCurve.Evaluate(p)), startPosition.z});
    tr.SetLocalEulerAngles(engine::Lerp(startRotation, endRotation, rotationCurve.Evaluate(p)));
    tr.SetLocalScale({engine::Lerp(startScale.x, endScale.x, scaleXCurve.Evaluate(p)),
                      engine::Lerp(startScale.y, endScale.y, scaleYCurve.Evaluate(p)), startScale.z});
  });
}

