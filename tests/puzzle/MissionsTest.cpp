/*
 * Plays small seeded boards and checks how mission counts fall, when a stage counts as won, what a
 * win records and how a defeat can be continued. Loading a stage fills the static
 * PuzzleMission::missions, so a test builds its stage first and then reads or retargets a mission.
 * A popped tile lowers its count only once its copy has flown to the egg, which is why most checks
 * follow a settle. The player state, stage ID, egg grade and milk flag are statics of
 * PuzzleManager too, shared by the tests in one run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Random.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleMission.h"
#include "puzzle/PuzzleTile.h"
#include "tests/puzzle/PuzzleTestStage.h"

using puzzle::Direction;
using puzzle::TileType;

namespace {

// A player state that hatches a fixed Nubling and counts the draws.
class CountingPlayer : public InMemoryPlayerState {
 public:
  std::optional<HatchedNubling> DrawNubling(Global::Grade grade) override {
    ++draws;
    lastGrade = grade;
    return HatchedNubling{.id = "Bunbear"};
  }
  int draws = 0;
  // Starts at a grade the win test does not expect, so the Legend it checks must have come from a
  // draw.
  Global::Grade lastGrade = Global::Grade::Common;
};

}  // namespace

TEST(Missions, APopCountsWhenItReachesTheEgg) {
  PuzzleTestStage stage(SixColourStage("Move,10\nMission,Fruit,10\n", kOneMoveBoard));
  ASSERT_TRUE(stage.Settle());
  // The stage text names no colour for a Fruit mission, so it is set to the colour the swap lines
  // up.
  PuzzleMission::missions[0]->tileType = TileType::Muffin;
  ASSERT_TRUE(stage.board().TileMove(1, 2, Direction::Right));
  // Ten frames are a sixth of a second of game time: long enough for the pop, too short for the
  // flight.
  stage.Step(10);
  EXPECT_EQ(stage.Remain(0), 10);  // popped, still flying
  stage.SettleOrEnd();
  // The run takes three off ten. Tiles falling in afterwards may pop more muffins, so 7 is an
  // upper limit.
  EXPECT_LE(stage.Remain(0), 7);
}

TEST(Missions, ASpecialMadeFromTheMissionColourCountsOnceForItsMatch) {
  PuzzleTestStage stage(SixColourStage("Move,10\nMission,Fruit,10\n", "B C M D E\nC D M E B\nD E M B C\nE B M C D\nB C D E B\n"));
  // Four muffins in column 2 from the start: three pop, the fourth becomes a line clearer and its
  // copy flies to the egg in its place.
  PuzzleMission::missions[0]->tileType = TileType::Muffin;
  // The run is there from the start, so the colour has to be set before this first settle.
  stage.SettleOrEnd();
  EXPECT_EQ(stage.events.Count("special"), 1);
  // Three pops and one special give 10 - 3 - 1 = 6; a special counted twice would give 5.
  EXPECT_EQ(stage.Remain(0), 6);
}

TEST(Missions, AnAllClearIceMissionIsWonByTheLastMelt) {
  PuzzleTestStage stage(SixColourStage("Move,10\nMission,Ice,All\n", "B C M D E\nC D M Cake+Ice+1 B\nD M E B C\nE B C D F\nB C D E B\n"));
  ASSERT_TRUE(stage.Settle());
  // "All" becomes the number of iced tiles on the board, here the single one at (3,1).
  EXPECT_EQ(stage.Remain(0), 1);
  // The swap completes a run from (2,0) to (2,2), and its middle tile lies beside the ice.
  ASSERT_TRUE(stage.Swap(1, 2, Direction::Right));
  EXPECT_EQ(stage.Remain(0), 0);
  EXPECT_TRUE(stage.board().isGameCleared);
}

TEST(Missions, ColourMissionsTakeDistinctColoursEvenWhenTheListRepeatsOne) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    PuzzleTestStage stage("Puzzle Size,5,5\nTile List,Muffin,Muffin,Muffin,Cake,Candy\nMove,5\n"
                          "Mission,Fruit,20,Fruit,15,Fruit,5\n" +
                              BoardRows(kOneMoveBoard),
                          seed);
    ASSERT_EQ(PuzzleMission::missions.size(), 3u);
    std::set<TileType> colours;
    for (const PuzzleMission* m : PuzzleMission::missions) colours.insert(m->tileType);
    // Three missions share a list with just three different colours, so each colour must be used
    // exactly once.
    EXPECT_EQ(colours.size(), 3u) << "seed " << seed;
    EXPECT_EQ(PuzzleMission::missions[0]->remainCount, 20);
    EXPECT_EQ(PuzzleMission::missions[2]->remainCount, 5);
  }
}

TEST(Missions, AStageWithNoMissionIsNeverWon) {
  PuzzleTestStage stage(SixColourStage("Move,10\n", kOneMoveBoard));
  stage.SettleOrEnd();
  // An empty mission list must not count as all clear, although a plain "all of them" test over
  // nothing would be true.
  EXPECT_FALSE(PuzzleMission::IsAllClear());
  EXPECT_FALSE(stage.board().isGameCleared);
}

TEST(Missions, TheWinRecordsTheClearAndHatchesOnce) {
  PuzzleTestStage stage(SixColourStage("Move,10\nMission,Ice,All\n", "B C M D E\nC D M Cake+Ice+1 B\nD M E B C\nE B C D F\nB C D E B\n"));
  CountingPlayer player;
  // Comes after the stage is built, because its constructor installs the stage's own player.
  PuzzleManager::SetPlayerState(&player);
  PuzzleManager::stageID = 7;
  PuzzleManager::eggGrade = Global::Grade::Epic;
  PuzzleManager::useMilk = true;
  ASSERT_TRUE(stage.Settle());
  ASSERT_TRUE(stage.Swap(1, 2, Direction::Right));
  ASSERT_TRUE(stage.board().isGameCleared);
  stage.board().OpenClearPopup();
  // The second call checks that opening the popup again does not hatch a second time.
  stage.board().OpenClearPopup();
  stage.Step(30);
  EXPECT_EQ(player.draws, 1);
  EXPECT_EQ(player.lastGrade, Global::Grade::Legend);  // milk raises an epic egg
  EXPECT_TRUE(player.IsStageClear("7"));
  EXPECT_EQ(stage.board().hatchedNubling(), HatchedNubling{.id = "Bunbear"});
  // The local player dies before the stage does, so the manager is pointed back at the stage's
  // player first.
  PuzzleManager::SetPlayerState(&stage.player);
  PuzzleManager::useMilk = false;
  PuzzleManager::eggGrade = Global::Grade::Common;
}

TEST(Missions, AContinueGivesFiveMovesOnceAndTheNextDefeatIsFinal) {
  PuzzleTestStage stage(SixColourStage("Move,1\nMission,Fruit,99\n", kOneMoveBoard));
  ASSERT_TRUE(stage.Settle());
  // This spends the only move, and 99 fruits are far out of reach, so the stage ends in defeat.
  ASSERT_TRUE(stage.Swap(1, 2, Direction::Right));
  PuzzleManager& board = stage.board();
  ASSERT_TRUE(board.isDefeated());
  board.OnContinueByWatchAds();
  EXPECT_EQ(board.moveRemain(), 5);
  board.OnContinueByWatchAds();  // no second continue while playing
  EXPECT_EQ(board.moveRemain(), 5);
  // Forces the second defeat without playing out the five moves.
  board.SetMoveRemain(0);
  board.OnDefeat();
  EXPECT_TRUE(board.isDefeated());
  board.OnContinueByWatchAds();
  EXPECT_TRUE(board.isDefeated());
  EXPECT_EQ(board.moveRemain(), 0);
}
