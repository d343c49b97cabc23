#pragma once
#include <cstdint>

#include "engine/Math.h"

namespace engine {

class GameObject;

// Where an object sits under its parent. Units are reference-canvas pixels (1440 × 2560), origin at
// the bottom-left, y up. An object may also be a rectangle: anchors on the parent's rectangle, a
// pivot and a size, like a UI layout; its local position is then its anchored position measured from
// the anchor reference point.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  // Copies the pose and rectangle (not the owner) — used when a template is copied.
  void CopyPoseFrom(const Transform& other);

  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 p);
  Vec3 localEulerAngles() const { return euler_; }
  void SetLocalEulerAngles(Vec3 e) { euler_ = e; }
  Vec3 localScale() const { return scale_; }
  void SetLocalScale(Vec3 s) { scale_ = s; }

  // Rectangle layout. Making an object a rectangle keeps its current local position.
  bool isRect() const { return isRect_; }
  void MakeRect();
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 anchoredPosition() const { return anchored_; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 p);
  void SetSizeDelta(Vec2 s);
  void SetAnchoredPosition(Vec2 p);
  // The rectangle's size after its anchors stretch it over the parent.
  Vec2 rectSize() const;
  // Counts, over all objects, the changes that may change a rectangle's size: an anchor or size
  // setting, an object becoming a rectangle or taking a copied pose, an object given a new parent.
  // A size read when the count was the same is still the size: a layout reads its inside, a walk
  // up the tree, only after a change.
  static uint64_t sizeChanges() { return sizeChanges_; }
  // The rectangle's lower-left and upper-right corners in its own local space.
  Vec2 rectMin() const;
  Vec2 rectMax() const;

  Affine2 localMatrix() const;
  Affine2 localToWorld() const;
  Affine2 worldToLocal() const { return localToWorld().Inverse(); }
  Vec3 position() const;         // world position of the pivot
  void SetPosition(Vec3 world);  // keeps the parent, moves in its space

 private:
  Vec2 AnchorReference() const;  // anchor point in the parent's local space
  // Each setting of the rectangle (its anchors, pivot, size or anchored position) is counted by the
  // parent, so a layout of the parent's children that finds the count it left knows that nothing
  // has touched them since.
  void RectChanged();
  friend class GameObject;
  static inline uint64_t sizeChanges_ = 0;

  GameObject& owner_;
  Vec3 position_{};  // used when not a rectangle
  float rectZ_ = 0;
  Vec3 euler_{};
  Vec3 scale_{1, 1, 1};
  bool isRect_ = false;
  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{}, anchored_{};
};

}  // namespace engine
