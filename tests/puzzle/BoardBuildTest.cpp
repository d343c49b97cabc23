/*
 * Builds small boards from stage text and checks the cells, positions and entrances that come out.
 * A test either looks at the board right after construction, to see the layout as read, or calls
 * Settle first, to see it with its tiles at rest. Cells are addressed by column, then row, and
 * GetLine takes a column.
 */
#include <gtest/gtest.h>

#include "puzzle/PuzzleLine.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"
#include "tests/puzzle/PuzzleTestStage.h"

using puzzle::TileState;

namespace {
// No three in a line anywhere, so nothing pops by itself.
const std::string kPlain =
    "Puzzle Size,4,4\nTile List,Muffin,Cake,Candy\nMove,10\nMission,Fruit,50\n"
    "Muffin,Cake,Muffin,Cake\n"
    "Cake,Muffin,Cake,Muffin\n"
    "Muffin,Cake,Muffin,Cake\n"
    "Cake,Muffin,Cake,Muffin\n";
}  // namespace

TEST(BoardBuild, LaysOutTheCellsAndSettles) {
  PuzzleTestStage stage(kPlain);
  ASSERT_EQ(stage.loadError, "");
  ASSERT_TRUE(stage.Settle());
  PuzzleManager& board = stage.board();
  EXPECT_EQ(board.Length(), 4);
  EXPECT_EQ(board.Rows(), 4);
  EXPECT_FLOAT_EQ(PuzzleManager::tileSize, 148);
  EXPECT_EQ(stage.row(0), (std::vector<std::string>{"Muffin", "Cake", "Muffin", "Cake"}));
  EXPECT_EQ(board.moveRemain(), 10);
  // Rows go down the screen: row 1 is one pitch below row 0.
  PuzzleLine* line = board.GetLine(0);
  EXPECT_FLOAT_EQ(line->linePositionList[0].y - line->linePositionList[1].y, 148);
  EXPECT_FLOAT_EQ(line->linePositionList[0].x + 148, board.GetLine(1)->linePositionList[0].x);
  EXPECT_TRUE(stage.events.lines.empty());
}

TEST(BoardBuild, LookupsOutsideTheBoardAreNull) {
  PuzzleTestStage stage(kPlain);
  PuzzleManager& board = stage.board();
  EXPECT_EQ(board.GetTileOrNull(-1, 0), nullptr);
  EXPECT_EQ(board.GetTileOrNull(4, 0), nullptr);
  EXPECT_EQ(board.GetTileOrNull(0, 4), nullptr);
  EXPECT_NE(board.GetTileOrNull(3, 3), nullptr);
}

TEST(BoardBuild, HolesShareAnUntouchedPlaceholder) {
  PuzzleTestStage stage(
      "Puzzle Size,3,3\nTile List,Muffin,Cake,Candy\nMove,5\nMission,Fruit,5\n"
      "Empty+Stone+3,Empty+Ice,Muffin\nCake,Muffin,Cake\nMuffin,Cake,Muffin\n");
  PuzzleTile* hole = stage.tile(0, 0);
  ASSERT_TRUE(PuzzleTile::IsPlaceholder(hole));
  // Both holes are one object, although the text adds Stone+3 to the first and Ice to the second.
  // A state written to it would show in every hole, so it must stay Empty, through settling too.
  EXPECT_EQ(stage.tile(1, 0), hole);
  EXPECT_EQ(hole->tileState, TileState::Empty);
  EXPECT_EQ(stage.board().GetLine(0)->GetTileType(0), puzzle::TileType::Empty);
  EXPECT_TRUE(stage.board().GetLine(0)->IsBlock(0));
  EXPECT_EQ(stage.cell(0, 0), "Empty");
  ASSERT_TRUE(stage.Settle());
  EXPECT_EQ(hole->tileState, TileState::Empty);
}

TEST(BoardBuild, HolesAtTheTopMoveTheEntrance) {
  PuzzleTestStage stage(
      "Puzzle Size,3,4\nTile List,Muffin,Cake,Candy\nMove,5\nMission,Fruit,5\n"
      "Empty,Empty,Null\nMuffin,Empty,Null\nNull,Null,Entrance\nNull,Null,Null\n");
  PuzzleManager& board = stage.board();
  // With holes at the top, the index is the row of the lowest one: 0 for one hole, 1 for two. An
  // Entrance in row 2 gives 3 instead, the row beneath it.
  EXPECT_EQ(board.GetLine(0)->entranceIndex, 0);  // one hole
  EXPECT_EQ(board.GetLine(1)->entranceIndex, 1);  // two holes
  EXPECT_EQ(board.GetLine(2)->entranceIndex, 3);
  PuzzleLine* line = board.GetLine(1);
  // The entrance lies 0.98 of a pitch, about 145 units, above the row of the entrance index.
  EXPECT_FLOAT_EQ(line->entrancePosition.y, line->linePositionList[1].y + 0.98f * 148);
}

TEST(BoardBuild, NullCellsFillByFalling) {
  // The text may fall short of the size: the empty field, the missing end of row 1 and the absent
  // row 2 must fill just like the cells marked Null.
  PuzzleTestStage stage(
      "Puzzle Size,3,3\nTile List,Muffin,Cake,Candy\nMove,5\nMission,Fruit,5\n"
      "Null,,Null\nMuffin,Cake\n");
  ASSERT_TRUE(stage.Settle());
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_NE(stage.cell(x, y), "Null") << x << "," << y;
}

TEST(BoardBuild, InvisibleCellsReadBack) {
  PuzzleTestStage stage(
      "Puzzle Size,3,3\nTile List,Muffin,Cake,Candy\nMove,5\nMission,Fruit,5\n"
      "Muffin+Invisible,Cake,Muffin\nCake,Muffin,Cake\nMuffin,Cake,Muffin\n");
  EXPECT_EQ(stage.cell(0, 0), "Muffin+Invisible");
  EXPECT_FALSE(stage.tile(0, 0)->isDamagable());
}
