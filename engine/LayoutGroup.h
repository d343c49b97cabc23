#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Arranges the active children of its object in a row, a column or a grid, from the top-left, every
// late update (and at once on Rebuild), so entries copied from a template line up by themselves.
// With `fitContent` the object's own rectangle grows or shrinks to hold them (a scroll view's content).
class LayoutGroup : public Component {
 public:
  Padding padding;
  float spacing = 0;     // between children (rows and columns alike in a grid)
  bool fitContent = false;

  // Places the children now: after copying entries, before reading their positions.
  void Rebuild();

 protected:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup&) = default;
  void LateUpdate() override { Rebuild(); }
  // Positions each child's top-left corner (in the group's top-left-origin, y-down frame); returns
  // the extent used.
  virtual Vec2 Arrange(const std::vector<GameObject*>& children) = 0;
  static void PlaceTopLeft(GameObject& child, Vec2 topLeftDown, Vec2 size);

 private:
  std::vector<GameObject*> children_;
};

class HorizontalLayoutGroup : public ClonableComponent<HorizontalLayoutGroup, LayoutGroup> {
 protected:
  Vec2 Arrange(const std::vector<GameObject*>& children) override;
};

class VerticalLayoutGroup : public ClonableComponent<VerticalLayoutGroup, LayoutGroup> {
 protected:
  Vec2 Arrange(const std::vector<GameObject*>& children) override;
};

// Fixed-size cells filled row by row, `columns` to a row.
class GridLayoutGroup : public ClonableComponent<GridLayoutGroup, LayoutGroup> {
 public:
  Vec2 cellSize{100, 100};
  int columns = 1;

 protected:
  Vec2 Arrange(const std::vector<GameObject*>& children) override;
};

}  // namespace engine
