/*
 * Sizes the frame once, measures it after a pause, and then tells taps from drags by comparing two
 * press ids. Only a tap reaches the camera.
 */
#include "camera/PerCharacterRect.h"

#include <algorithm>
#include <cmath>

#include "camera/PerCharacterCamera.h"
#include "engine/GameObject.h"
#include "engine/World.h"

engine::Vec2 PerCharacterRect::FrameSize(engine::Vec2 box) {
  // m is the unit of the 4:3 shape. A 200 × 240 box gives max(50, 80) = 80, hence 320 × 240.
  const float m = std::max(box.x * 0.25f, box.y / 3);
  return {4 * m, 3 * m};
}

void PerCharacterRect::Start() {
  engine::GameObject* frame = targetRect.get();
  if (!frame) return;
  rect = FrameSize(frame->transform().rectSize());
  frame->transform().SetSizeDelta(rect);
  StartRoutine(Settle());
}

engine::Routine PerCharacterRect::Settle() {
  co_await engine::WaitSeconds{kSettleSeconds};
  // The references are read again because the objects may have gone during the wait.
  engine::GameObject* frame = targetRect.get();
  engine::GameObject* handle = leftTopTransform.get();
  if (!frame || !handle) co_return;
  const engine::Vec3 gap = handle->transform().position() - frame->transform().position();
  startDistToButtonX = std::fabs(gap.x);
  startDistToButtonY = std::fabs(gap.y);
}

void PerCharacterRect::OnPointerDown(const engine::PointerEventData&) { pointerDownId = world().frame(); }

void PerCharacterRect::OnDrag(const engine::PointerEventData& e) {
  // Marked before the check below, so even a drag that cannot resize yet is not taken for a tap.
  skipId = pointerDownId;
  engine::GameObject* frame = targetRect.get();
  // Until the frame has settled there is nothing to measure the drag against.
  if (!frame || startDistToButtonX <= 0 || startDistToButtonY <= 0) return;
  const engine::Vec3 centre = frame->transform().position();
  const float m = std::max(std::fabs(e.position.x - centre.x) * 0.25f, std::fabs(e.position.y - centre.y) / 3);
  // With a 320 × 240 frame and start distances of 160 and 120, a pointer 200 across and 90 up
  // gives m = 50 and a 400 × 300 frame.
  frame->transform().SetSizeDelta({m * 4 * rect.x / startDistToButtonX, m * 3 * rect.y / startDistToButtonY});
}

void PerCharacterRect::OnPointerUp(const engine::PointerEventData&) {
  if (skipId == pointerDownId) return;
  if (PerCharacterCamera* camera = PerCharacterCamera::instance) camera->OnCharacterClicked(*this);
}
