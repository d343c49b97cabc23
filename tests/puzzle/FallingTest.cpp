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

namespace {

engine::Vec3 At(PuzzleManager& board, puzzle::Cell cell) { return board.GetLine(cell.x)->linePositionList[cell.y]; }

// Takes a tile off the board for good, as if it had popped long ago.
void Remove(PuzzleTestStage& stage, int x, int y) {
  PuzzleTile* tile = stage.tile(x, y);
  stage.board().GetLine(x)->SetLine(nullptr, y);
  tile->isAlive = false;
}

// Sends `tile`, now at `from`, along `way` to the way's last cell, as a refill plans a fall.
void Send(PuzzleManager& board, PuzzleTile* tile, engine::Vec3 from, const std::vector<puzzle::Cell>& way) {
  if (tile->isOnBoard()) tile->parentLine->SetLine(nullptr, tile->index);
  tile->position = from;
  tile->lastWaypoint = from;
  tile->waypoints.clear();
  for (puzzle::Cell cell : way) tile->waypoints.push_back(At(board, cell));
  board.GetLine(way.back().x)->SetLine(tile, way.back().y);
}

// Column 1 is stopped by steel on top, so all of it is fed through (1,1) from both sides.
const std::string kFedFromBothSides = Stage(3, 6, "", "B Steel C\nC D E\nD E F\nE F B\nF B C\nB C D\n");

}  // namespace

TEST(Falling, AShoveCutShortByASecondBlastStillEndsWhereTheTileWas) {
  // A tile in a cell that refills in place, shoved up twice while the cells below it pop: the first
  // shove is cut short, and had the second started from the pushed place the tile would hang above
  // the cell's new tile for good.
  PuzzleTestStage stage(Stage(1, 3, "", "Null+FixedSpawn\nC\nD\n"));
  ASSERT_TRUE(stage.Settle());
  PuzzleTile* shoved = stage.tile(0, 0);
  shoved->OnNeighborBomb(stage.tile(0, 1));
  stage.Step(3);
  ASSERT_GT(shoved->position.y, At(stage.board(), {0, 0}).y);
  Pop(stage, 0, 2);
  Pop(stage, 0, 2);
  ASSERT_EQ(stage.tile(0, 2), shoved);
  shoved->OnNeighborBomb(stage.tile(0, 0));
  ASSERT_TRUE(stage.Settle());
  EXPECT_EQ(shoved->position, At(stage.board(), {0, 2}));
}

TEST(Falling, TilesFedIntoAColumnFromBothSidesNeverWaitForEachOtherInACircle) {
  using Way = std::vector<puzzle::Cell>;
  // Three tiles bound through (1,1): one on the left, one right behind it, one on the right. Each
  // case once froze with each waiting for the next.
  const struct {
    const char* what;
    Way front, behind, right;
    // Where each ends: the waits a meeting point needs, and only those, are kept, or the tiles
    // trade ways where the order of a way is wrong.
    puzzle::Cell frontEnds, behindEnds, rightEnds;
  } cases[] = {
      // The front one goes back out to (0,3). Bound for a lower row, the one from the right made it
      // wait, while it waited for the one behind the front one; but only a tile bound on through
      // where a tile stops needs to go first.
      {"parting ways",
       {{1, 1}, {1, 2}, {0, 3}},
       {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}},
       {{1, 1}, {1, 2}, {1, 3}, {1, 4}},
       {0, 3},
       {1, 5},
       {1, 4}},
      // The front one must let the one from the right by, which must let the one behind the front
      // one by: the order of the left way is wrong, and only a trade of ways mends it.
      {"a way in the wrong order",
       {{1, 1}, {1, 2}},
       {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}},
       {{1, 1}, {1, 2}, {1, 3}},
       {1, 4},
       {1, 2},
       {1, 3}},
  };
  for (const auto& c : cases) {
    PuzzleTestStage stage(kFedFromBothSides);
    ASSERT_TRUE(stage.Settle());
    PuzzleManager& board = stage.board();
    PuzzleTile* front = stage.tile(0, 0);
    PuzzleTile* behind = stage.tile(1, 1);
    PuzzleTile* right = stage.tile(2, 0);
    // The way down column 1 and the cells they are bound for are empty.
    for (puzzle::Cell cell : {puzzle::Cell{1, 2}, {1, 3}, c.front.back(), c.behind.back(), c.right.back()})
      if (stage.tile(cell.x, cell.y)) Remove(stage, cell.x, cell.y);
    Send(board, front, At(board, {0, 0}), c.front);
    Send(board, behind, At(board, {0, 0}) + engine::Vec3{0, PuzzleManager::tileSize, 0}, c.behind);
    Send(board, right, At(board, {2, 0}), c.right);
    ASSERT_TRUE(stage.Settle()) << c.what;
    EXPECT_EQ(front->position, At(board, c.frontEnds)) << c.what;
    EXPECT_EQ(behind->position, At(board, c.behindEnds)) << c.what;
    EXPECT_EQ(right->position, At(board, c.rightEnds)) << c.what;
  }
}

TEST(Falling, ATileOvertakenOnItsWayIntoAnotherColumnTradesCellsToo) {
  PuzzleTestStage stage(Stage(3, 3, "", "B C D\nC D B\nD B E\n"));
  ASSERT_TRUE(stage.Settle());
  PuzzleManager& board = stage.board();
  // The tile at (1,0) is bound for (0,2) through (1,1), where another tile already rests.
  PuzzleTile* high = stage.tile(1, 0);
  PuzzleTile* low = stage.tile(1, 1);
  Remove(stage, 0, 2);
  Send(board, high, At(board, {1, 0}), {{1, 1}, {0, 2}});
  ASSERT_TRUE(board.TakeOvertakenCell(high, low));
  EXPECT_EQ(stage.tile(1, 1), high);
  EXPECT_EQ(stage.tile(0, 2), low);
  EXPECT_EQ(high->waypoints, (std::vector<engine::Vec3>{At(board, {1, 1})}));
  EXPECT_EQ(low->waypoints, (std::vector<engine::Vec3>{At(board, {0, 2})}));
  ASSERT_TRUE(stage.Settle());
  EXPECT_EQ(low->position, At(board, {0, 2}));
}
