/*
 * Moves, turns and scales a sticker from pointer drags. ARCamera_Sticker adds each drag's delta to
 * the sticker's position and clamps the result; the handle measures its resting distance when
 * enabled, and its later drags divide by that distance.
 */
#include "camera/ARCamera_Sticker.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Transform.h"

void ARCamera_Sticker::OnDrag(const engine::PointerEventData& e) {
  engine::GameObject* s = sticker.get();
  engine::GameObject* area = parentTransform.get();
  if (!s || !area) return;
  engine::Transform& t = s->transform();
  engine::Vec2 p = t.anchoredPosition() + e.delta;
  const engine::Vec3 scale = t.localScale();
  const engine::Vec2 size{std::fabs(t.rectSize().x * scale.x), std::fabs(t.rectSize().y * scale.y)};
  const engine::Vec2 lo = area->transform().rectMin(), hi = area->transform().rectMax();
  p.x = std::max(p.x, lo.x + size.x / 2);
  // Same as p.x > hi.x - size.x / 2. It runs after the lower bound, so a sticker wider than its
  // area ends up against the right edge.
  if (p.x + size.x > hi.x + size.x / 2) p.x = hi.x - size.x / 2;
  p.y = std::max(p.y, lo.y + size.y / 2);
  if (p.y + size.y > hi.y + size.y / 2) p.y = hi.y - size.y / 2;
  t.SetAnchoredPosition(p);
}

namespace {
float Distance(engine::Vec2 a, engine::Vec2 b) { return (a - b).Length(); }
}  // namespace

void ARCamera_StickerRotateScaleButton::OnEnable() {
  engine::GameObject* s = sticker.get();
  engine::GameObject* handle = rotationScaleButton.get();
  if (!s || !handle) return;
  const float scale = std::fabs(s->transform().localScale().x);
  startDistToButton =
      Distance(s->transform().position().xy(), handle->transform().position().xy()) / (scale > 0 ? scale : 1);
}

void ARCamera_StickerRotateScaleButton::OnDrag(const engine::PointerEventData& e) {
  engine::GameObject* s = sticker.get();
  if (!s || startDistToButton <= 0) return;
  engine::Transform& t = s->transform();
  const engine::Vec2 centre = t.position().xy();
  // A pointer up and to the right gives atan2(-, -) = -135°, which the rest angle brings to 0;
  // straight above gives -90 + 135 = 45°.
  const float degrees = std::atan2(centre.y - e.position.y, centre.x - e.position.x) * 180 / std::numbers::pi_v<float>;
  t.SetLocalEulerAngles({0, 0, degrees + kRestAngleDegrees});
  const float k = Distance(centre, e.position) / startDistToButton;
  t.SetLocalScale({k, k, k});
}
