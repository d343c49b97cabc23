#include <cmath>

#include "data/Utility.h"
#include "engine/Transform.h"

namespace Utility {

ScreenRect RectToScreenSpace(const engine::Transform& element) {
  const engine::Affine2 world = element.localToWorld();
  const engine::Vec2 scale{std::hypot(world.a, world.b), std::hypot(world.c, world.d)};
  const engine::Vec2 rect = element.rectSize();
  const engine::Vec2 size{rect.x * scale.x, rect.y * scale.y};
  return {element.position().xy() - size * 0.5f, size};
}

void MoveToTarget(engine::Transform& panel, const engine::Transform& target) {
  // World units are reference-canvas pixels, so the screen's centre is half the reference width.
  const float shift = static_cast<float>(static_cast<int>(baseW) / 2) - target.position().x;
  panel.SetPosition(panel.position() + engine::Vec3{shift, 0, 0});
}

}  // namespace Utility
