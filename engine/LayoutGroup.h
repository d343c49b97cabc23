#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  constexpr bool operator==(const Padding&) const = default;
};

// Arranges the active children of its object in a row, a column or a grid, every late update (and
// at once on Rebuild), so entries copied from a template line up by themselves. With `fitContent`
// the object's own rectangle grows or shrinks to hold them (a scroll view's content).
class LayoutGroup : public Component {
 public:
  Padding padding;
  float spacing = 0;  // between children (rows and columns alike in a grid)
  bool fitContent = false;
  // Where the children sit in the room the group leaves over, on each axis: 0 at the left or top,
  // 0.5 in the middle, 1 at the right or bottom. A row centres its buttons with {0.5, 0.5}.
  Vec2 childAlignment{0, 0};
  // A row makes its children as tall as its inside, a column as wide (a grid keeps its cells).
  bool fillCrossAxis = false;

  // Places the children now: after copying entries, before reading their positions.
  void Rebuild();

 protected:
  LayoutGroup() = default;
  // A copy takes the settings; it arranges its own children anew.
  LayoutGroup(const LayoutGroup& other)
      : Component(other),
        padding(other.padding),
        spacing(other.spacing),
        fitContent(other.fitContent),
        childAlignment(other.childAlignment),
        fillCrossAxis(other.fillCrossAxis) {}
  void LateUpdate() override { Rebuild(); }
  // Positions each child's top-left corner (in the group's top-left-origin, y-down frame) in the
  // group's inside (its rectangle less the padding); returns the extent used.
  virtual Vec2 Arrange(const std::vector<GameObject*>& children, Vec2 inside) = 0;
  static void PlaceTopLeft(GameObject& child, Vec2 topLeftDown, Vec2 size);
  // The room left over on each axis when `used` is placed in the inside: none on an axis the group
  // fits to its content. Children and blocks move by it times childAlignment.
  Vec2 RoomLeft(Vec2 used, Vec2 inside) const;
  // Children one after another along an axis (0 a row, 1 a column), with the group's alignment.
  Vec2 ArrangeLine(const std::vector<GameObject*>& children, Vec2 inside, int mainAxis);
  // What a kind of group adds to the common settings (a grid its cells); compared from frame to frame.
  struct Shape {
    Vec2 cellSize{};
    int columns = 0;
    constexpr bool operator==(const Shape&) const = default;
  };
  virtual Shape OwnShape() const { return {}; }

 private:
  // Everything an arrangement reads, the children as it left them counted by the object's
  // childrenVersion. While it stays the same, placing the children again would write what they
  // already hold, so the group leaves them be: most frames change nothing in a row of buttons.
  struct Arranged {
    uint64_t childrenVersion = 0;
    Vec2 inside{}, anchorMin{}, anchorMax{};
    Padding padding;
    float spacing = 0;
    bool fitContent = false, fillCrossAxis = false;
    Vec2 childAlignment{};
    Shape shape;
  };
  Arranged SettingsNow(Vec2 inside) const;
  bool StillArranged(Vec2 inside) const;
  bool SameSettings() const;
  // The group's inside. A rectangle's size walks up the tree as far as anchors stretch, and groups
  // arrange every frame, so it is read only after a change that may change a size.
  Vec2 Inside();

  // Kept from frame to frame with their room.
  std::vector<GameObject*> children_;
  std::vector<Vec2> sizes_;  // ArrangeLine's sizes of the children, in their order
  Arranged arranged_;
  bool hasArranged_ = false;
  Vec2 size_{};                       // the group's rectangle's size, read at
  uint64_t sizeReadAt_ = UINT64_MAX;  // this count of Transform::sizeChanges()
  uint64_t arrangedAtSizes_ = UINT64_MAX;  // the count at which the arrangement was last found to hold
};

class HorizontalLayoutGroup : public ClonableComponent<HorizontalLayoutGroup, LayoutGroup> {
 protected:
  Vec2 Arrange(const std::vector<GameObject*>& children, Vec2 inside) override;
};

class VerticalLayoutGroup : public ClonableComponent<VerticalLayoutGroup, LayoutGroup> {
 protected:
  Vec2 Arrange(const std::vector<GameObject*>& children, Vec2 inside) override;
};

// Marks a child its parent's layout group leaves where it is: a close button in a panel's corner
// while the panel stacks its content.
class LayoutIgnored : public ClonableComponent<LayoutIgnored> {};

// Fixed-size cells filled row by row, `columns` to a row.
class GridLayoutGroup : public ClonableComponent<GridLayoutGroup, LayoutGroup> {
 public:
  Vec2 cellSize{100, 100};
  int columns = 1;

 protected:
  Vec2 Arrange(const std::vector<GameObject*>& children, Vec2 inside) override;
  Shape OwnShape() const override { return {cellSize, columns}; }
};

}  // namespace engine
