#include "engine/LayoutGroup.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

void LayoutGroup::Rebuild() {
  std::vector<GameObject*>& children = children_;  // kept from frame to frame with its room
  children.clear();
  for (size_t i = 0; i < gameObject().childCount(); ++i) {
    GameObject* c = gameObject().child(i);
    if (c->activeSelf() && !c->isDestroyed()) children.push_back(c);
  }
  Vec2 used = Arrange(children);
  if (!fitContent) return;
  Transform& t = transform();
  Vec2 want{used.x + padding.left + padding.right, used.y + padding.top + padding.bottom};
  Vec2 size = t.rectSize(), delta = t.sizeDelta();
  // Only the axes that the anchors do not stretch can be fitted.
  if (t.anchorMin().x == t.anchorMax().x) delta.x += want.x - size.x;
  if (t.anchorMin().y == t.anchorMax().y) delta.y += want.y - size.y;
  t.SetSizeDelta(delta);
}

void LayoutGroup::PlaceTopLeft(GameObject& child, Vec2 topLeftDown, Vec2 size) {
  // Children are pinned to the parent's top-left corner, whatever they had, so positions never
  // depend on the parent's size.
  Transform& t = child.transform();
  t.MakeRect();
  // Groups place their children every frame; moving the anchors costs a walk up the tree, so it
  // is done only when they are not pinned yet.
  const Vec2 topLeft{0, 1};
  if (t.anchorMin() != topLeft || t.anchorMax() != topLeft) t.SetAnchors(topLeft, topLeft);
  t.SetSizeDelta(size);
  t.SetAnchoredPosition({topLeftDown.x + t.pivot().x * size.x, -topLeftDown.y - (1 - t.pivot().y) * size.y});
}

Vec2 HorizontalLayoutGroup::Arrange(const std::vector<GameObject*>& children) {
  float x = padding.left, tallest = 0;
  for (GameObject* c : children) {
    Vec2 size = c->transform().rectSize();
    PlaceTopLeft(*c, {x, padding.top}, size);
    x += size.x + spacing;
    tallest = std::max(tallest, size.y);
  }
  float width = children.empty() ? 0 : x - spacing - padding.left;
  return {width, tallest};
}

Vec2 VerticalLayoutGroup::Arrange(const std::vector<GameObject*>& children) {
  float y = padding.top, widest = 0;
  for (GameObject* c : children) {
    Vec2 size = c->transform().rectSize();
    PlaceTopLeft(*c, {padding.left, y}, size);
    y += size.y + spacing;
    widest = std::max(widest, size.x);
  }
  float height = children.empty() ? 0 : y - spacing - padding.top;
  return {widest, height};
}

Vec2 GridLayoutGroup::Arrange(const std::vector<GameObject*>& children) {
  int cols = std::max(columns, 1);
  for (size_t i = 0; i < children.size(); ++i) {
    int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
    PlaceTopLeft(*children[i],
                 {padding.left + col * (cellSize.x + spacing), padding.top + row * (cellSize.y + spacing)}, cellSize);
  }
  if (children.empty()) return {};
  int rows = (static_cast<int>(children.size()) + cols - 1) / cols;
  int usedCols = std::min(cols, static_cast<int>(children.size()));
  return {usedCols * cellSize.x + (usedCols - 1) * spacing, rows * cellSize.y + (rows - 1) * spacing};
}

}  // namespace engine
