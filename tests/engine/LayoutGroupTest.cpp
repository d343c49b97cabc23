/*
 * Steps small worlds frame by frame to check where horizontal, vertical and grid layout groups
 * place their children. The first test runs a table of changes: each is applied to a row that has
 * already settled and to a new one, and after one more frame both must report the same places, so
 * no coordinates need to be written down. The other two tests build their own trees and compare
 * with worked positions, one with a row nested in a column and one with a grid that reflows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/LayoutGroup.h"
#include "engine/World.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// A row of three 100 × 50 children in a 400 × 100 group, pinned at the group's top-left corner.
struct Row {
  // The order of these members matters: the group is created in the world and the layout is added
  // to the group, so each must be initialised after the one it uses.
  engine::World world;
  GameObject& group = world.CreateObject("Row");
  engine::HorizontalLayoutGroup& layout = group.AddComponent<engine::HorizontalLayoutGroup>();
  std::vector<GameObject*> children;

  Row() {
    group.transform().MakeRect();
    group.transform().SetSizeDelta({400, 100});
    for (int i = 0; i < 3; ++i) children.push_back(&AddChild("Child" + std::to_string(i)));
    layout.spacing = 10;
  }
  GameObject& AddChild(const std::string& name) {
    GameObject& child = group.CreateChild(name);
    child.transform().MakeRect();
    child.transform().SetSizeDelta({100, 50});
    return child;
  }
  // Each arranged child's anchored position, then its size.
  std::vector<Vec2> Placed() const {
    std::vector<Vec2> placed;
    // Goes through the group's current children, not the vector, which keeps its pointer to a
    // child even after that child is destroyed. The result follows sibling order, so a third child
    // moved to the front but not arranged again would put its old place first and fail the
    // comparison.
    for (size_t i = 0; i < group.childCount(); ++i) {
      const GameObject& child = *group.child(i);
      if (!child.activeSelf() || child.GetComponent<engine::LayoutIgnored>()) continue;
      placed.push_back(child.transform().anchoredPosition());
      placed.push_back(child.transform().sizeDelta());
    }
    return placed;
  }
};

}  // namespace

// A group that stands still leaves its children be; whatever changes what it reads is arranged on
// the next frame exactly as a group arranging from scratch places it.
TEST(LayoutGroup, EveryChangeItReadsIsArrangedOnTheNextFrame) {
  struct Case {
    const char* change;
    std::function<void(Row&)> apply;
    std::function<void(Row&)> setUp = [](Row&) {};  // before the row's first frames
  };
  // The group stretched over a 500 × 120 parent, with its children centred.
  const auto stretched = [](Row& r) {
    GameObject& frame = r.world.CreateObject("Frame");
    frame.transform().MakeRect();
    frame.transform().SetSizeDelta({500, 120});
    r.group.SetParent(&frame);
    r.group.transform().SetAnchors({0, 0}, {1, 1});
    // Stretched anchors add the size delta to the parent's size, so zero makes the group exactly
    // 500 × 120.
    r.group.transform().SetSizeDelta({0, 0});
    r.layout.childAlignment = {0.5f, 0.5f};
  };
  const Case cases[] = {
      {"a child moved by hand",
       [](Row& r) {
         r.children[1]->transform().SetAnchoredPosition({7, -7});
       }},
      {"a child resized",
       [](Row& r) {
         r.children[0]->transform().SetSizeDelta({150, 60});
       }},
      {"a child's pivot",
       [](Row& r) {
         r.children[2]->transform().SetPivot({0, 0});
       }},
      {"a child switched off", [](Row& r) { r.children[0]->SetActive(false); }},
      {"a child left out", [](Row& r) { r.children[0]->AddComponent<engine::LayoutIgnored>(); }},
      {"a child added", [](Row& r) { r.AddChild("Added"); }},
      {"a child moved among its siblings", [](Row& r) { r.children[2]->SetAsFirstSibling(); }},
      {"a child destroyed", [](Row& r) { r.world.Destroy(*r.children[1]); }},
      {"the spacing", [](Row& r) { r.layout.spacing = 30; }},
      {"the padding",
       [](Row& r) {
         r.layout.padding = {5, 0, 8, 0};
       }},
      {"the alignment",
       [](Row& r) {
         r.layout.childAlignment = {1, 0.5f};
       }},
      {"the cross axis filled", [](Row& r) { r.layout.fillCrossAxis = true; }},
      {"the group resized",
       [](Row& r) {
         // Children pinned to the top-left corner would stay put at any size; centred, their
         // places depend on it.
         r.layout.childAlignment = {0.5f, 0.5f};
         r.group.transform().SetSizeDelta({600, 200});
       }},
      {"the group put under a parent it stretches over", stretched},
      {"the parent it stretches over resized",
       [](Row& r) {
         // The group's own size delta stays {0, 0}; only the rectangle it gets from its parent
         // grows, from 500 × 120 to 800 × 300.
         r.group.parent()->transform().SetSizeDelta({800, 300});
       },
       stretched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Row row;
    c.setUp(row);
    // The first frame starts the layout, and the second gives it a frame in which nothing changed,
    // so the change below reaches a group that is standing still.
    row.world.StepFrames(2);
    c.apply(row);
    row.world.Step();
    // A fresh row given the same change arranges it on its first frame.
    Row fresh;
    c.setUp(fresh);
    c.apply(fresh);
    fresh.world.Step();
    EXPECT_EQ(row.Placed(), fresh.Placed());
  }
}

TEST(LayoutGroup, AColumnFollowsARowInsideItThatGrowsToHoldANewChild) {
  engine::World world;
  GameObject& column = world.CreateObject("Column");
  column.transform().MakeRect();
  column.transform().SetSizeDelta({600, 600});
  column.AddComponent<engine::VerticalLayoutGroup>().childAlignment = {0.5f, 0};
  GameObject& row = column.CreateChild("Row");
  row.transform().MakeRect();
  row.transform().SetPivot({0, 1});  // its anchored position is its left edge
  auto& rowLayout = row.AddComponent<engine::HorizontalLayoutGroup>();
  rowLayout.fitContent = true;
  for (int i = 0; i < 2; ++i) {
    GameObject& button = row.CreateChild("Button");
    button.transform().MakeRect();
    button.transform().SetSizeDelta({100, 40});
  }
  world.StepFrames(3);
  // Fitted to its content, the row is as wide as its two buttons, 200, and centring it leaves (600
  // - 200) / 2 = 200 to its left.
  EXPECT_EQ(row.transform().sizeDelta(), (Vec2{200, 40}));
  EXPECT_EQ(row.transform().anchoredPosition(), (Vec2{200, 0}));  // centred in the column

  GameObject& third = row.CreateChild("Button");
  third.transform().MakeRect();
  third.transform().SetSizeDelta({100, 40});
  // This one frame has to grow the row to 300 and also move it to (600 - 300) / 2 = 150. A column
  // that still used the old width would leave it at 200.
  world.Step();
  EXPECT_EQ(row.transform().sizeDelta(), (Vec2{300, 40}));
  EXPECT_EQ(row.transform().anchoredPosition(), (Vec2{150, 0}));
  // Measured inside the row to the button's centre: 200 for the two buttons before it plus half of
  // 100, and half of 40 down.
  EXPECT_EQ(third.transform().anchoredPosition(), (Vec2{250, -20}));
}

TEST(LayoutGroup, AGridGivenMoreColumnsPlacesItsCellsAgain) {
  engine::World world;
  GameObject& grid = world.CreateObject("Grid");
  grid.transform().MakeRect();
  grid.transform().SetSizeDelta({400, 400});
  auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
  layout.cellSize = {100, 100};
  layout.columns = 1;
  for (int i = 0; i < 2; ++i) grid.CreateChild("Cell").transform().MakeRect();
  world.StepFrames(2);
  // In one column the second cell lies under the first, so its centre is 100 / 2 = 50 across and
  // 100 + 50 = 150 down.
  EXPECT_EQ(grid.child(1)->transform().anchoredPosition(), (Vec2{50, -150}));
  layout.columns = 2;
  world.Step();
  // With two columns it moves up beside the first, at 100 + 50 = 150 across; cells of 80 then
  // bring it to 80 + 40 = 120.
  EXPECT_EQ(grid.child(1)->transform().anchoredPosition(), (Vec2{150, -50}));
  layout.cellSize = {80, 80};
  world.Step();
  EXPECT_EQ(grid.child(1)->transform().anchoredPosition(), (Vec2{120, -40}));
}
