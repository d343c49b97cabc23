/*
 * Works out where an object lies from its own pose and those of its parents. A plain object stores
 * its local position, while a rectangle derives it from the parent's rectangle; localToWorld
 * chains the resulting matrices up to the root. No result is cached, so a change in a parent shows
 * in the next read.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace engine {

void Transform::CopyPoseFrom(const Transform& o) {
  position_ = o.position_;
  rectZ_ = o.rectZ_;
  euler_ = o.euler_;
  scale_ = o.scale_;
  isRect_ = o.isRect_;
  anchorMin_ = o.anchorMin_;
  anchorMax_ = o.anchorMax_;
  pivot_ = o.pivot_;
  sizeDelta_ = o.sizeDelta_;
  anchored_ = o.anchored_;
  ++sizeChanges_;
  RectChanged();
}

void Transform::RectChanged() { owner_.NoteChangeForParent(); }

void Transform::SetPivot(Vec2 p) {
  pivot_ = p;
  RectChanged();
}

void Transform::SetSizeDelta(Vec2 s) {
  sizeDelta_ = s;
  ++sizeChanges_;
  RectChanged();
}

void Transform::SetAnchoredPosition(Vec2 p) {
  anchored_ = p;
  RectChanged();
}

Vec2 Transform::AnchorReference() const {
  const GameObject* parent = owner_.parent();
  if (!parent || !parent->transform().isRect()) return {};
  const Transform& p = parent->transform();
  Vec2 size = p.rectSize();
  Vec2 min = p.rectMin();
  return {min.x + size.x * Lerp(anchorMin_.x, anchorMax_.x, pivot_.x),
          min.y + size.y * Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
}

Vec3 Transform::localPosition() const {
  if (!isRect_) return position_;
  Vec2 p = AnchorReference() + anchored_;
  return {p.x, p.y, rectZ_};
}

void Transform::SetLocalPosition(Vec3 p) {
  if (!isRect_) {
    position_ = p;
    return;
  }
  anchored_ = p.xy() - AnchorReference();
  rectZ_ = p.z;
  RectChanged();
}

void Transform::MakeRect() {
  if (isRect_) return;
  Vec3 p = position_;
  // Must be set before SetLocalPosition, which then stores the old position as anchored_ and
  // rectZ_ instead of position_.
  isRect_ = true;
  ++sizeChanges_;
  RectChanged();
  SetLocalPosition(p);
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
  // Read under the old anchors, then expressed again from the new reference point: anchored_
  // changes, the local position does not.
  Vec3 keep = localPosition();
  ++sizeChanges_;
  RectChanged();
  anchorMin_ = min;
  anchorMax_ = max;
  SetLocalPosition(keep);
}

Vec2 Transform::rectSize() const {
  // Anchors at one point do not stretch: the parent's size, a walk up the tree, plays no part.
  if (anchorMin_ == anchorMax_) return sizeDelta_;
  // A parent 400 wide, anchors 0.25 to 0.75 and a sizeDelta of -20 give 400 × 0.5 - 20 = 180.
  Vec2 parentSize{};
  const GameObject* parent = owner_.parent();
  if (parent && parent->transform().isRect()) parentSize = parent->transform().rectSize();
  return {parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
          parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Vec2 Transform::rectMin() const {
  Vec2 s = rectSize();
  return {-pivot_.x * s.x, -pivot_.y * s.y};
}

Vec2 Transform::rectMax() const {
  Vec2 s = rectSize();
  return {(1 - pivot_.x) * s.x, (1 - pivot_.y) * s.y};
}

Affine2 Transform::localMatrix() const { return Affine2::FromTRS(localPosition().xy(), euler_.z, scale_.xy()); }

Affine2 Transform::localToWorld() const {
  Affine2 m = localMatrix();
  // Each parent multiplies from the left, so the child's own transform applies first.
  for (const GameObject* p = owner_.parent(); p; p = p->parent()) m = p->transform().localMatrix() * m;
  return m;
}

Vec3 Transform::position() const {
  Vec2 w = localToWorld().Apply({0, 0});
  float z = localPosition().z;
  for (const GameObject* p = owner_.parent(); p; p = p->parent()) z += p->transform().localPosition().z;
  return {w.x, w.y, z};
}

void Transform::SetPosition(Vec3 world) {
  // position() adds up z without scale or rotation, so the same plain sum is taken off here.
  float parentZ = 0;
  for (const GameObject* p = owner_.parent(); p; p = p->parent()) parentZ += p->transform().localPosition().z;
  Affine2 parentToWorld = owner_.parent() ? owner_.parent()->transform().localToWorld() : Affine2{};
  Vec2 local = parentToWorld.Inverse().Apply(world.xy());
  SetLocalPosition({local.x, local.y, world.z - parentZ});
}

}  // namespace engine
