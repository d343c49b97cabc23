/*
 * Measures and shifts elements in world units, and searches or clears the object tree below a
 * given object.
 */
#include <cmath>

#include "data/Utility.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace Utility {

ScreenRect RectToScreenSpace(const engine::Transform& element) {
  const engine::Affine2 world = element.localToWorld();
  // The length of each matrix axis is its scale, whatever the rotation: a = 0, b = 2 still gives
  // 2.
  const engine::Vec2 scale{std::hypot(world.a, world.b), std::hypot(world.c, world.d)};
  const engine::Vec2 rect = element.rectSize();
  const engine::Vec2 size{rect.x * scale.x, rect.y * scale.y};
  return {element.position().xy() - size * 0.5f, size};
}

void MoveToTarget(engine::Transform& panel, const engine::Transform& target) {
  // World units are reference-canvas pixels, so the screen's centre is half the reference width.
  const float shift = static_cast<float>(static_cast<int>(baseW) / 2) - target.position().x;
  // A target at x 900 gives a shift of 720 - 900 = -180. The target is centred only if it moves
  // along with the panel.
  panel.SetPosition(panel.position() + engine::Vec3{shift, 0, 0});
}

namespace {
void Find(std::vector<engine::GameObject*>& list, const engine::GameObject& root, const std::string& name) {
  for (size_t i = 0; i < root.childCount(); ++i) {
    engine::GameObject* child = root.child(i);
    // Skips the destroyed object's whole subtree as well.
    if (child->isDestroyed()) continue;
    if (child->name() == name) list.push_back(child);
    Find(list, *child, name);
  }
}
}  // namespace

std::vector<engine::GameObject*> FindSceneObjects(const engine::GameObject& root, const std::string& name) {
  std::vector<engine::GameObject*> list;
  Find(list, root, name);
  return list;
}

engine::GameObject* FindSceneObject(const engine::GameObject& root, const std::string& name) {
  return root.FindInDescendants(name);
}

void ClearActiveChilds(engine::GameObject& parent) {
  // The test runs before the decrement, so the unsigned index ends at 0 without wrapping, and an
  // empty parent is skipped.
  for (size_t i = parent.childCount(); i-- > 0;) {
    engine::GameObject* child = parent.child(i);
    if (child->activeSelf() && !child->isDestroyed()) parent.world().Destroy(*child);
  }
}

}  // namespace Utility
