/*
 * Walks the active objects under the content at each frame's end and sets the alpha of each group
 * it meets to 1 or 0, by whether its box overlaps the viewport's box widened by the margin. A
 * value set elsewhere on such a group lasts only until the next pass reaches it.
 */
#include "screens/collection/ScrollCulling.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/HitTest.h"
#include "engine/Visuals.h"

namespace {

struct Box {
  float minX, minY, maxX, maxY;
  // Boxes whose edges just touch count as overlapping.
  bool Overlaps(const Box& o) const { return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY; }
};

// The object's rectangle in canvas units, squared to the axes (so never smaller than it is drawn).
Box CanvasBox(const engine::GameObject& o) {
  engine::Vec2 c[4];
  engine::WorldCorners(o, c);
  Box b{c[0].x, c[0].y, c[0].x, c[0].y};
  for (const engine::Vec2& p : c)
    b = {std::min(b.minX, p.x), std::min(b.minY, p.y), std::max(b.maxX, p.x), std::max(b.maxY, p.y)};
  return b;
}

void CullBelow(const engine::GameObject& o, const Box& window) {
  for (size_t i = 0; i < o.childCount(); ++i) {
    engine::GameObject& child = *o.child(i);
    if (!child.activeSelf() || child.isDestroyed()) continue;
    if (auto* piece = child.GetComponent<engine::Group>()) {
      const bool shows = CanvasBox(child).Overlaps(window);
      piece->alpha = shows ? 1.0f : 0.0f;
      // The pieces inside keep the alpha they had; they are judged afresh in the pass that shows
      // this one.
      if (!shows) continue;
    }
    CullBelow(child, window);
  }
}

}  // namespace

void ScrollCulling::Cull() {
  const engine::GameObject* view = viewport.get();
  const engine::GameObject* list = content.get();
  if (!view || !list) return;
  Box window = CanvasBox(*view);
  window = {window.minX - margin, window.minY - margin, window.maxX + margin, window.maxY + margin};
  CullBelow(*list, window);
}

void ScrollCulling::OnEnable() { StartRoutine(CullAtEachFrameEnd()); }

engine::Routine ScrollCulling::CullAtEachFrameEnd() {
  while (true) {
    co_await engine::WaitEndOfFrame{};
    Cull();
  }
}
