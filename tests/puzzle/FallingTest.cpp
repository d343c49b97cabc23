#include <gtest/gtest.h>

#include "puzzle/PuzzleLine.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"
#include "tests/puzzle/PuzzleTestStage.h"

using puzzle::TileState;

namespace {

std::string Stage(int columns, int rows, const std::string& extra, const std::string& board) {
  return "Puzzle Size," + std::to_string(columns) + "," + std::to_string(rows) +
         "\nTile List,Muffin,Cake,Candy,Icecream,Juice,Macaron\nMove,10\nMission,Fruit,99\n" + extra + BoardRows(board);
}

// Empties a cell as a pop does, and lets the board refill it.
void Pop(PuzzleTestStage& stage, int x, int y) { stage.tile(x, y)->Pang(puzzle::SpecialTileType::Normal); }

}  // namespace

TEST(Falling, NewTilesEnterThroughHolesAtTheTop) {
  PuzzleTestStage stage(Stage(3, 4, "", "B Empty C\nC Empty D\nD B E\nE C B\n"));
  ASSERT_TRUE(stage.Settle());
  PuzzleTile* below = stage.tile(1, 2);
  Pop(stage, 1, 2);
  PuzzleTile* arrived = stage.tile(1, 2);
  ASSERT_NE(arrived, below);
  EXPECT_NE(arrived, nullptr);
  // It appears above the second hole and falls through both.
  EXPECT_GT(arrived->position.y, stage.board().GetLine(1)->linePositionList[1].y);
  ASSERT_TRUE(stage.Settle());
  EXPECT_EQ(arrived->position, stage.board().GetLine(1)->linePositionList[2]);
  EXPECT_EQ(stage.cell(1, 0), "Empty");
}

TEST(Falling, ABlockedColumnIsFedDiagonally) {
  PuzzleTestStage stage(Stage(3, 3, "", "B Steel C\nC D B\nD B E\n"));
  ASSERT_TRUE(stage.Settle());
  PuzzleTile* left = stage.tile(0, 0);
  PuzzleTile* right = stage.tile(2, 0);
  Pop(stage, 1, 1);
  // The steel stops the column; a neighbour's tile slides in under it.
  PuzzleTile* fed = stage.tile(1, 1);
  EXPECT_TRUE(fed == left || fed == right);
  ASSERT_TRUE(stage.Settle());
  EXPECT_NE(stage.cell(1, 1), "Null");
}

TEST(Falling, ACellWithBothNeighboursBlockedStaysEmpty) {
  PuzzleTestStage stage(Stage(3, 3, "", "Steel Steel Steel\nC D B\nD B E\n"));
  ASSERT_TRUE(stage.Settle());
  Pop(stage, 1, 1);
  EXPECT_EQ(stage.cell(1, 1), "Null");
  // Every accepted action still ends with the board open again, even with nothing to fall.
  ASSERT_TRUE(stage.Settle());
  EXPECT_EQ(stage.cell(1, 1), "Null");
}

TEST(Falling, ANotDragCellPassesNothingDown) {
  PuzzleTestStage stage(Stage(3, 3, "", "B C D\nC D+NotDrag B\nD B E\n"));
  ASSERT_TRUE(stage.Settle());
  Pop(stage, 1, 1);
  EXPECT_EQ(stage.cell(1, 1), "Null");
}

TEST(Falling, AFixedSpawnCellRefillsInPlaceWithItsState) {
  PuzzleTestStage stage(Stage(3, 3, "", "B C D\nC Null+FixedSpawn+Ice B\nD B E\n"));
  ASSERT_TRUE(stage.Settle());
  PuzzleTile* spawned = stage.tile(1, 1);
  ASSERT_NE(spawned, nullptr);
  EXPECT_EQ(spawned->tileState, TileState::Ice);
  EXPECT_EQ(spawned->position, stage.board().GetLine(1)->linePositionList[1]);
}

TEST(Falling, FoodSpawnsWhileTheBoardHasTooLittle) {
  PuzzleTestStage stage(Stage(3, 3, "SpecialFoodMin,2\n", "B Muffin+SpecialFood D\nC D B\nD B E\n"));
  ASSERT_TRUE(stage.Settle());
  Pop(stage, 2, 0);
  EXPECT_EQ(stage.tile(2, 0)->tileState, TileState::SpecialFood);
  EXPECT_FALSE(stage.tile(2, 0)->isTransformTile);
  Pop(stage, 0, 0);
  EXPECT_EQ(stage.tile(0, 0)->tileState, TileState::Normal);  // two on the board now
}

TEST(Falling, TilesSpawnedTogetherStackAboveTheEntrance) {
  PuzzleTestStage stage(Stage(1, 3, "", "B\nC\nD\n"));
  ASSERT_TRUE(stage.Settle());
  Pop(stage, 0, 2);
  Pop(stage, 0, 2);
  PuzzleLine* line = stage.board().GetLine(0);
  const float first = stage.tile(0, 1)->position.y;
  const float second = stage.tile(0, 0)->position.y;
  EXPECT_FLOAT_EQ(first, line->entrancePosition.y);
  EXPECT_FLOAT_EQ(second, first + PuzzleManager::tileSize);
  ASSERT_TRUE(stage.Settle());
}

TEST(Falling, ATileNeverMovesUp) {
  PuzzleTestStage stage(Stage(3, 4, "", "B C D\nC D B\nD B E\nE C B\n"));
  ASSERT_TRUE(stage.Settle());
  Pop(stage, 1, 3);
  PuzzleTile* falling = stage.tile(1, 3);
  float lastY = falling->position.y;
  // Only the landing bounce, an animation, takes it back up a little.
  for (int frame = 0; frame < 60 && falling->animationCount == 0; ++frame) {
    stage.Step();
    if (falling->animationCount == 0) {
      EXPECT_LE(falling->position.y, lastY);
    }
    lastY = falling->position.y;
  }
}

TEST(Falling, ATileOvertakenWhileHeldTradesCellsInsteadOfWaitingForEver) {
  PuzzleTestStage stage(Stage(1, 4, "", "B\nC\nD\nE\n"));
  ASSERT_TRUE(stage.Settle());
  PuzzleManager& board = stage.board();
  PuzzleLine* line = board.GetLine(0);
  // The tile at row 0 was sent to row 2 past row 1, but the tile at row 1 slipped in under it first.
  PuzzleTile* high = stage.tile(0, 0);
  PuzzleTile* low = stage.tile(0, 1);
  PuzzleTile* gone = stage.tile(0, 2);
  line->SetLine(nullptr, 2);
  gone->isAlive = false;
  line->SetLine(high, 2);
  line->SetLine(low, 1);
  line->SetLine(nullptr, 0);
  high->waypoints = {line->linePositionList[1], line->linePositionList[2]};
  ASSERT_TRUE(board.TakeOvertakenCell(high, low));
  EXPECT_EQ(stage.tile(0, 1), high);
  EXPECT_EQ(stage.tile(0, 2), low);
  EXPECT_EQ(high->waypoints, (std::vector<engine::Vec3>{line->linePositionList[1]}));
  EXPECT_EQ(low->waypoints, (std::vector<engine::Vec3>{line->linePositionList[2]}));
  EXPECT_FALSE(board.TakeOvertakenCell(low, high));  // the one below is not held up
}
