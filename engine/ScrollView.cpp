/*
 * Turns drags into content movement and keeps the content within its viewport. Drags, the glide
 * after release and the normalized setter all go through MoveContent, which applies the move and
 * then corrects it at the edges. The end of a drag turns its last step into a velocity, which
 * LateUpdate spends frame by frame until it fades out; a new drag clears it.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

namespace {

struct Span {
  float min, max;
};

// The content's extent along one axis in the viewport's space.
Span ContentSpan(const GameObject& content, int axis) {
  const Transform& t = content.transform();
  Vec3 p = t.localPosition();
  float at = axis == 0 ? p.x : p.y;
  return axis == 0 ? Span{at + t.rectMin().x, at + t.rectMax().x} : Span{at + t.rectMin().y, at + t.rectMax().y};
}

Span ViewSpan(const GameObject& view, int axis) {
  const Transform& t = view.transform();
  return axis == 0 ? Span{t.rectMin().x, t.rectMax().x} : Span{t.rectMin().y, t.rectMax().y};
}

// The move that brings the content back inside the rules: a content smaller than the view rests at
// the view's start (left, top); a larger one always covers the view.
float Correction(Span c, Span v, int axis) {
  // With a view of 0 to 100, content at 20 to 320 is moved by -20, and content at -220 to 80 by
  // +20.
  float cSize = c.max - c.min, vSize = v.max - v.min;
  if (cSize <= vSize) return axis == 0 ? v.min - c.min : v.max - c.max;
  if (c.min > v.min) return v.min - c.min;
  if (c.max < v.max) return v.max - c.max;
  return 0;
}

}  // namespace

GameObject* ScrollView::Viewport() const {
  GameObject* v = viewport.get();
  return v ? v : &gameObject();
}

void ScrollView::MoveContent(Vec2 delta) {
  GameObject* c = content.get();
  if (!c) return;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  Transform& t = c->transform();
  t.SetAnchoredPosition(t.anchoredPosition() + delta);
  Vec2 fix{Correction(ContentSpan(*c, 0), ViewSpan(*Viewport(), 0), 0),
           Correction(ContentSpan(*c, 1), ViewSpan(*Viewport(), 1), 1)};
  // A correction means the move went past an edge, so the glide ends on that axis instead of
  // pushing against the edge every frame.
  if (fix.x != 0) velocity_.x = 0;
  if (fix.y != 0) velocity_.y = 0;
  t.SetAnchoredPosition(t.anchoredPosition() + fix);
}

float ScrollView::verticalNormalizedPosition() const {
  GameObject* c = content.get();
  if (!c) return 1;
  Span cs = ContentSpan(*c, 1), vs = ViewSpan(*Viewport(), 1);
  float room = (cs.max - cs.min) - (vs.max - vs.min);
  // Content at -150 to 150 in a view of 0 to 100 has 200 of room and sticks out 50 at the top,
  // which gives 0.75.
  return room <= 0 ? 1 : Clamp01(1 - (cs.max - vs.max) / room);
}

void ScrollView::SetVerticalNormalizedPosition(float t) {
  GameObject* c = content.get();
  if (!c) return;
  Span cs = ContentSpan(*c, 1), vs = ViewSpan(*Viewport(), 1);
  float room = (cs.max - cs.min) - (vs.max - vs.min);
  if (room <= 0) return;
  float wantedMax = vs.max + (1 - Clamp01(t)) * room;
  bool wasVertical = vertical;
  // MoveContent drops vertical moves while this is off, so it is switched on for the one call.
  vertical = true;
  MoveContent({0, wantedMax - cs.max});
  vertical = wasVertical;
}

void ScrollView::OnBeginDrag(const PointerEventData&) {
  dragging_ = true;
  velocity_ = {};
  lastDragDelta_ = {};
}

void ScrollView::OnDrag(const PointerEventData& e) {
  // The pointer moves in canvas units; the content moves in the viewport's units.
  Affine2 toLocal = Viewport()->transform().worldToLocal();
  Vec2 a = toLocal.Apply(e.position - e.delta), b = toLocal.Apply(e.position);
  lastDragDelta_ = b - a;
  MoveContent(lastDragDelta_);
}

void ScrollView::OnEndDrag(const PointerEventData&) {
  dragging_ = false;
  velocity_ = lastDragDelta_ * static_cast<float>(kFramesPerSecond);
  if (!horizontal) velocity_.x = 0;
  if (!vertical) velocity_.y = 0;
}

void ScrollView::LateUpdate() {
  if (dragging_ || (velocity_.x == 0 && velocity_.y == 0)) return;
  float dt = static_cast<float>(World::deltaTime());
  MoveContent(velocity_ * dt);
  // Raising the rate to the power of dt makes the slowdown independent of frame length. The decay
  // alone would not reach zero, hence the cut below one unit per second.
  velocity_ = velocity_ * std::pow(decelerationRate, dt);
  if (velocity_.Length() < 1) velocity_ = {};
}

}  // namespace engine
