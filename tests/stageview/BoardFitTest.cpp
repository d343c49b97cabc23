// The board drawn to fit the screen: a small stage grows to the width the nine-column board takes,
// within the room between the items bar and the top bar, and the finger still finds each cell.
#include <gtest/gtest.h>

#include <string>

#include "engine/HitTest.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzlePanelGenerator.h"
#include "puzzle/PuzzleTile.h"
#include "tests/stageview/StageView.h"

namespace {

std::string Sized(int columns, int rows) {
  return "Puzzle Size," + std::to_string(columns) + "," + std::to_string(rows) +
         "\nTile List,Muffin,Cake,Candy,Icecream\nMission,Fruit,99\nMove,10\n";
}

// No runs at the start; dragging the muffin at (0,0) to the right makes three muffins in the top row.
constexpr const char* kSevenBySeven =
    "Puzzle Size,7,7\n"
    "Tile List,Muffin,Cake,Candy,Icecream\n"
    "Mission,Fruit,99\n"
    "Move,10\n"
    "Muffin,Cake,Muffin,Muffin,Candy,Icecream,Cake\n"
    "Candy,Icecream,Candy,Icecream,Cake,Muffin,Candy\n"
    "Cake,Candy,Icecream,Candy,Muffin,Cake,Icecream\n"
    "Icecream,Muffin,Cake,Muffin,Icecream,Candy,Muffin\n"
    "Candy,Cake,Candy,Cake,Candy,Icecream,Cake\n"
    "Muffin,Icecream,Muffin,Icecream,Muffin,Cake,Candy\n"
    "Cake,Candy,Cake,Candy,Cake,Muffin,Icecream\n";

constexpr float kWidest = 1404;                  // nine cells and the frame
constexpr float kLowest = 310, kHighest = 2040;  // the items bar's top, the top bar's bottom

}  // namespace

TEST(BoardFit, ASmallBoardSpansTheWidthAndEveryBoardStaysWithinTheLayout) {
  const struct {
    int columns, rows;
    float width, height;  // as drawn
  } cases[] = {
      {7, 7, kWidest, kWidest},                                          // grows to the width
      {9, 9, kWidest, kWidest},                                          // drawn as laid out
      {6, 9, 960 * (kHighest - kLowest) / kWidest, kHighest - kLowest},  // a tall board meets the bars first
      {9, 12, 1404 * (kHighest - kLowest) / 1848, kHighest - kLowest},   // a board too tall shrinks
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows));
    StageView stage(Sized(c.columns, c.rows));
    engine::Vec2 corners[4];
    engine::WorldCorners(*stage.world.FindByName("Board"), corners);
    EXPECT_NEAR(corners[2].x - corners[0].x, c.width, 0.5f);
    EXPECT_NEAR(corners[2].y - corners[0].y, c.height, 0.5f);
    EXPECT_NEAR((corners[0].x + corners[2].x) / 2, 720, 0.5f) << "centred";
    EXPECT_GE(corners[0].y, kLowest - 0.5f);
    EXPECT_LE(corners[2].y, kHighest + 0.5f);
    // The cells are drawn at the board's scale: the top-left one a frame and half a cell in.
    engine::Vec2 cell[4];
    const auto& generator = *stage.world.FindByName("PuzzlePanelGenerator")->GetComponent<PuzzlePanelGenerator>();
    engine::WorldCorners(*generator.backgrounds().front(), cell);
    const float scale = c.width / static_cast<float>(c.columns * 148 + 72);
    EXPECT_NEAR((cell[0].x + cell[2].x) / 2, corners[0].x + (36 + 74) * scale, 0.5f);
    EXPECT_NEAR(cell[2].x - cell[0].x, 148 * scale, 0.5f);
  }
}

TEST(BoardFit, APressOnACellAsDrawnTakesThatCellAndADragFollowsTheDrawnSize) {
  StageView stage(kSevenBySeven);
  ASSERT_TRUE(stage.SettleForInput());
  const float cell = stage.CellOnScreen();
  ASSERT_NEAR(cell, 148 * kWidest / 1108, 0.5f);
  // Near the outer corner of the top-left cell: inside it as drawn, far outside it as laid out.
  const engine::Vec2 centre = stage.TileCentre(0, 0);
  const engine::Vec2 corner{centre.x - 0.4f * cell, centre.y + 0.4f * cell};
  PuzzleTile* muffin = stage.tile(0, 0);
  engine::GameObject* hit = engine::HitTest(stage.world, corner);
  while (hit && !hit->GetComponent<PuzzleTile>()) hit = hit->parent();
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->GetComponent<PuzzleTile>(), muffin);

  // Less than half a drawn cell is no swap; more is.
  stage.Drag(corner, {corner.x + 0.45f * cell, corner.y});
  ASSERT_TRUE(stage.SettleForInput());
  EXPECT_EQ(stage.board().moveRemain(), 10);
  PuzzleTile* cake = stage.tile(1, 0);
  stage.Drag(corner, {corner.x + 0.6f * cell, corner.y});
  ASSERT_TRUE(stage.SettleForInput());
  EXPECT_EQ(stage.board().moveRemain(), 9);
  EXPECT_EQ(stage.tile(0, 0), cake) << "the cake took the muffin's place; the three muffins popped";
}
