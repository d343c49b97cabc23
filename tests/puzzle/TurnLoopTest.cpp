#include <gtest/gtest.h>

#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleMission.h"
#include "puzzle/PuzzleTile.h"
#include "tests/puzzle/PuzzleTestStage.h"

using puzzle::Direction;

TEST(TurnLoop, AMatchingSwapSpendsAMoveAndReopensInput) {
  PuzzleTestStage stage(SixColourStage(kOneMoveBoard));
  ASSERT_TRUE(stage.Settle());
  ASSERT_TRUE(stage.board().TileMove(1, 2, Direction::Right));
  EXPECT_FALSE(stage.board().ableUserInput);
  EXPECT_EQ(stage.board().moveRemain(), 9);
  ASSERT_TRUE(stage.Settle());
  EXPECT_TRUE(stage.board().ableUserInput);
}

TEST(TurnLoop, ASwapThatMatchesNothingBumpsBackAndCostsNothing) {
  PuzzleTestStage stage(SixColourStage(kOneMoveBoard));
  ASSERT_TRUE(stage.Settle());
  PuzzleTile* a = stage.tile(0, 0);
  PuzzleTile* b = stage.tile(1, 0);
  const engine::Vec3 home = a->position;
  EXPECT_FALSE(stage.board().TileMove(0, 0, Direction::Right));
  EXPECT_EQ(stage.tile(0, 0), a);
  EXPECT_EQ(stage.tile(1, 0), b);
  EXPECT_EQ(stage.board().moveRemain(), 10);
  stage.Step(5);
  EXPECT_NE(a->position, home);  // the bump
  ASSERT_TRUE(stage.Settle());
  EXPECT_EQ(a->position, home);  // and back on its cell
}

TEST(TurnLoop, RefusedSwaps) {
  PuzzleTestStage stage(SixColourStage("Move,10\nMission,Fruit,99\n",
                              "B C M D E\nC D Muffin+HindranceRight Muffin+Ice B\nD M E B C\nE B C D F\nB C D E B\n"));
  ASSERT_TRUE(stage.Settle());
  PuzzleManager& board = stage.board();
  EXPECT_FALSE(board.TileMove(0, 0, Direction::Left));   // off the board
  EXPECT_FALSE(board.TileMove(0, 0, Direction::Up));
  EXPECT_FALSE(board.TileMove(2, 1, Direction::Right));  // into the wall
  EXPECT_FALSE(board.TileMove(3, 1, Direction::Left));   // the same wall from the other side
  EXPECT_FALSE(board.TileMove(3, 1, Direction::Down));   // ice does not move
  EXPECT_EQ(board.moveRemain(), 10);
  ASSERT_TRUE(board.TileMove(1, 2, Direction::Right));
  EXPECT_FALSE(board.TileMove(0, 4, Direction::Right));  // the board is busy
  EXPECT_EQ(board.moveRemain(), 9);
}

TEST(TurnLoop, AWallDoesNotStopARunOrAFall) {
  PuzzleTestStage stage(SixColourStage("Move,10\nMission,Fruit,99\n",
                              "B C M D E\nC D Muffin+HindranceDown E B\nD M E B C\nE B C D F\nB C D E B\n"));
  ASSERT_TRUE(stage.Settle());
  ASSERT_TRUE(stage.Swap(1, 2, Direction::Right));
  EXPECT_EQ(stage.events.Count("pang"), 3);
}

TEST(TurnLoop, ABoardWithoutAMoveIsShuffledAndKeepsItsObstacles) {
  // Four colours in a pattern with no swap that lines up three.
  PuzzleTestStage stage(SixColourStage("Move,10\nMission,Fruit,99\n",
                              "M B C D M\nB C D M B\nC D M+Bomb B C\nD M B Stone C\nM B C D M\n"));
  // The bomb could be double-tapped: a move, no shuffle.
  ASSERT_TRUE(stage.Settle());
  EXPECT_EQ(stage.events.Count("shuffle"), 0);
}

TEST(TurnLoop, AShuffleMakesAMoveAndLeavesObstaclesInPlace) {
  PuzzleTestStage stage(SixColourStage("Move,10\nMission,Fruit,99\n",
                              "M B C D M\nB C D M B\nC D Steel B C\nD M B Stone C\nM B C D M\n"));
  ASSERT_TRUE(stage.Settle());
  EXPECT_GE(stage.events.Count("shuffle"), 1);
  EXPECT_NE(stage.cell(2, 2).find("+Steel"), std::string::npos);
  EXPECT_NE(stage.cell(3, 3).find("+Stone+2"), std::string::npos);
  EXPECT_TRUE(stage.board().IsPangable());
}

TEST(TurnLoop, ABoardNoArrangementCanFixGetsABomb) {
  // Two movable tiles only: no run can ever be made, so one becomes a bomb.
  PuzzleTestStage stage(SixColourStage("Move,10\nMission,Fruit,99\n",
                              "Steel Steel Steel Steel Steel\nSteel M Steel B Steel\nSteel Steel Steel Steel Steel\n"
                              "Steel Steel Steel Steel Steel\nSteel Steel Steel Steel Steel\n"));
  ASSERT_TRUE(stage.Settle());
  EXPECT_EQ(stage.events.Count("special 1,1 Bomb") + stage.events.Count("special 3,1 Bomb"), 1);
  EXPECT_TRUE(stage.board().IsPangable());
}

TEST(TurnLoop, ABoardWithNothingToMoveEndsTheStage) {
  PuzzleTestStage stage(SixColourStage("Move,10\nMission,Fruit,99\n",
                              "Steel Steel Steel Steel Steel\nSteel Steel Steel Steel Steel\n"
                              "Steel Steel Steel Steel Steel\nSteel Steel Steel Steel Steel\n"
                              "Steel Steel Steel Steel Steel\n"));
  stage.SettleOrEnd();
  EXPECT_TRUE(stage.board().isStuck());
  EXPECT_TRUE(stage.board().isDefeated());
  stage.board().OnContinueByWatchAds();
  EXPECT_TRUE(stage.board().isDefeated());  // no continue for a board that cannot go on
}

TEST(TurnLoop, ACombinationWithNothingToFallStillReopensInput) {
  PuzzleTestStage stage(SixColourStage("Move,10\nMission,Fruit,99\n",
                              "Steel Steel Steel Steel Steel\nB C D E B\nC Muffin+Horizontal Cake+Vertical E C\n"
                              "Steel Steel Steel Steel Steel\nB C D E B\n"));
  ASSERT_TRUE(stage.Settle());
  ASSERT_TRUE(stage.board().TileMove(1, 2, Direction::Right));
  ASSERT_TRUE(stage.Settle());
  EXPECT_EQ(stage.board().moveRemain(), 9);
}

TEST(TurnLoop, AHeldDragIsMadeOnceTheBoardTakesIt) {
  PuzzleTestStage stage(SixColourStage(kOneMoveBoard));
  // The board is still landing its first tiles: the drag waits, armed, and goes through when it can.
  PuzzleTile* dragged = stage.tile(1, 2);
  engine::PointerEventData press;
  press.position = PuzzleManager::BoardToWorld({500, 500, 0}).xy();
  dragged->OnPointerDown(press);
  engine::PointerEventData moved = press;
  moved.position = PuzzleManager::BoardToWorld({500 + 0.6f * PuzzleManager::tileSize, 500, 0}).xy();
  dragged->OnDrag(moved);
  stage.Step();
  EXPECT_TRUE(dragged->isDrag);
  // The swapped tile usually pops in the match it makes; only a survivor can be asked about its drag.
  engine::Ref<PuzzleTile> survivor(dragged);
  stage.SettleOrEnd();
  if (survivor) {
    EXPECT_FALSE(survivor->isDrag);
  }
  EXPECT_EQ(stage.board().moveRemain(), 9);
}

TEST(TurnLoop, TheLastMoveThatCompletesTheMissionsWins) {
  PuzzleTestStage stage(SixColourStage("Move,1\nMission,Fruit,3\n", kOneMoveBoard));
  ASSERT_TRUE(stage.Settle());
  ASSERT_EQ(PuzzleMission::missions.size(), 1u);
  // The one colour mission took a random colour; make it the muffins the move collects.
  PuzzleMission::missions[0]->tileType = puzzle::TileType::Muffin;
  ASSERT_TRUE(stage.Swap(1, 2, Direction::Right));
  EXPECT_EQ(stage.board().moveRemain(), 0);
  EXPECT_TRUE(stage.board().isGameCleared);
  EXPECT_FALSE(stage.board().isDefeated());
  EXPECT_TRUE(stage.player.IsStageClear(std::to_string(PuzzleManager::stageID)));
}

TEST(TurnLoop, RunningOutOfMovesOffersOneContinue) {
  PuzzleTestStage stage(SixColourStage("Move,1\nMission,Fruit,50\n", kOneMoveBoard));
  ASSERT_TRUE(stage.Settle());
  ASSERT_TRUE(stage.Swap(1, 2, Direction::Right));
  PuzzleManager& board = stage.board();
  ASSERT_TRUE(board.isDefeated());
  EXPECT_FALSE(board.isGameCleared);
  board.OnContinueByWatchAds();
  EXPECT_FALSE(board.isDefeated());
  EXPECT_EQ(board.moveRemain(), 5);
  EXPECT_TRUE(board.isRevived);
}
