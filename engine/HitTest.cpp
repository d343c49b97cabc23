/*
 * Finds the object under a canvas point by walking the tree from the world's roots in drawing
 * order. Visit hands the group state and clip rectangle down by value, so they affect a subtree
 * but not its siblings, while the hit is one shared reference that later matches overwrite.
 */
#include "engine/HitTest.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RectMask.h"
#include "engine/Visuals.h"
#include "engine/World.h"

namespace engine {

namespace {

struct Bounds {
  float minX = -1e30f, minY = -1e30f, maxX = 1e30f, maxY = 1e30f;
  bool Contains(Vec2 p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
  Bounds Intersect(const Bounds& o) const {
    return {std::max(minX, o.minX), std::max(minY, o.minY), std::min(maxX, o.maxX), std::min(maxY, o.maxY)};
  }
};

// The upright box around the four corners: a 100 by 100 square turned by 45 degrees gives one
// about 141 wide.
Bounds BoundsOf(const GameObject& o) {
  Vec2 c[4];
  WorldCorners(o, c);
  Bounds b{c[0].x, c[0].y, c[0].x, c[0].y};
  for (const Vec2& p : c) {
    b.minX = std::min(b.minX, p.x);
    b.minY = std::min(b.minY, p.y);
    b.maxX = std::max(b.maxX, p.x);
    b.maxY = std::max(b.maxY, p.y);
  }
  return b;
}

bool CatchesPointer(const GameObject& o) {
  if (auto* image = o.GetComponent<Image>(); image && image->isShown() && image->raycastTarget) return true;
  if (auto* raw = o.GetComponent<RawImage>(); raw && raw->isShown() && raw->raycastTarget) return true;
  if (auto* label = o.GetComponent<Label>(); label && label->isShown()) return true;
  return false;
}

void Visit(GameObject& o, Vec2 point, bool blocks, Bounds clip, GameObject*& hit) {
  // The object's own flag is enough, as the walk never gets below an inactive parent.
  if (o.isDestroyed() || !o.activeSelf()) return;
  // A group that lets input pass does not end the walk, because a group further down with
  // ignoreParentGroups can turn blocking on again.
  if (auto* group = o.GetComponent<Group>(); group && group->enabled())
    blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
  // Later objects draw over earlier ones, so the last one hit is the one on top.
  if (blocks && clip.Contains(point) && CatchesPointer(o) && RectContains(o, point)) hit = &o;
  // Narrowed after the object's own test, so a mask limits its descendants but not itself. Masks
  // that do not overlap leave min above max, which contains no point.
  if (auto* mask = o.GetComponent<RectMask>(); mask && mask->enabled()) clip = clip.Intersect(BoundsOf(o));
  for (size_t i = 0; i < o.childCount(); ++i) Visit(*o.child(i), point, blocks, clip, hit);
}

}  // namespace

void WorldCorners(const GameObject& object, Vec2 out[4]) {
  const Transform& t = object.transform();
  Affine2 m = t.localToWorld();
  Vec2 lo = t.rectMin(), hi = t.rectMax();
  out[0] = m.Apply(lo);
  out[1] = m.Apply({hi.x, lo.y});
  out[2] = m.Apply(hi);
  out[3] = m.Apply({lo.x, hi.y});
}

bool RectContains(const GameObject& object, Vec2 canvas) {
  const Transform& t = object.transform();
  // Compared in the object's own space, where its rectangle is upright however it is turned or
  // scaled; the edges count as inside.
  Vec2 local = t.worldToLocal().Apply(canvas);
  Vec2 lo = t.rectMin(), hi = t.rectMax();
  return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

GameObject* HitTest(World& world, Vec2 canvas) {
  GameObject* hit = nullptr;
  for (size_t i = 0; i < world.rootCount(); ++i) Visit(*world.root(i), canvas, true, Bounds{}, hit);
  return hit;
}

bool GroupsAllowInteraction(const GameObject& object) { return Group::EffectiveInteractable(object); }

}  // namespace engine
