/*
 * Plays small 5 x 5 boards to check how ice, stone, steel, boxes, transform tiles and forced cells
 * react to pops and blasts. Tests build their text with Stage, mostly let the board settle first
 * because it refuses swaps while busy, then act by a swap or by calling a tile directly. Results
 * are read back from the cell text, the event log and the mission counts.
 */
#include <gtest/gtest.h>

#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleMission.h"
#include "puzzle/PuzzleTile.h"
#include "tests/puzzle/PuzzleTestStage.h"

using puzzle::Direction;
using puzzle::TileState;

namespace {

// The tile list has to stand before the missions, as colour missions are checked against the
// colours listed so far. Tests that want the stage to stay open ask for "Fruit,99", far more than
// one swap collects.
std::string Stage(const std::string& missions, const std::string& rows) {
  return "Puzzle Size,5,5\nTile List,Muffin,Cake,Candy,Icecream,Juice,Macaron\nMove,10\nMission," + missions + "\n" +
         BoardRows(rows);
}

// The swap of (1,2) to the right makes a column of three muffins in column 2, rows 0 to 2.
std::string AroundTheRun(const std::string& at31, const std::string& at33) {
  // The swap lifts the muffin of row 2 from column 1 to column 2, under the two already there.
  // at31 then touches the run's middle tile by a side, while at33 meets its lowest tile only at a
  // corner.
  return "B C M D E\nC D M " + at31 + " B\nD M E B C\nE B C " + at33 + " F\nB C D E B\n";
}

}  // namespace

TEST(States, IceBesideAPopTakesOneHit) {
  PuzzleTestStage stage(Stage("Fruit,99", AroundTheRun("Cake+Ice", "D")));
  ASSERT_TRUE(stage.Settle());
  ASSERT_TRUE(stage.board().TileMove(1, 2, Direction::Right));
  // Checked right after the move, before the board steps on, so later falls cannot add hits. One
  // hit leaves 1, so ice written without a number starts at 2.
  EXPECT_EQ(stage.events.Count("damage"), 1);
  EXPECT_EQ(stage.cell(3, 1), "Cake+Ice+1");
}

TEST(States, HitsWithinASecondCountOnce) {
  PuzzleTestStage stage(Stage("Fruit,99", AroundTheRun("Cake+Ice+3", "D")));
  ASSERT_TRUE(stage.Settle());
  PuzzleTile* ice = stage.tile(3, 1);
  ice->OnDamaged();
  ice->OnDamaged();
  EXPECT_EQ(ice->brokenHP, 2);
  // Takes the clock just past the one-second window, so the next hit counts again: 3 became 2 for
  // the first pair of hits and now becomes 1.
  stage.Step(61);
  ice->OnDamaged();
  EXPECT_EQ(ice->brokenHP, 1);
}

TEST(States, IceAtOneMeltsIntoAPlainTile) {
  PuzzleTestStage stage(Stage("Ice,All", AroundTheRun("Cake+Ice+1", "D")));
  ASSERT_TRUE(stage.Settle());
  ASSERT_TRUE(stage.Swap(1, 2, Direction::Right));
  EXPECT_EQ(stage.cell(3, 1), "Cake");
  // The only mission was to clear the ice.
  EXPECT_TRUE(stage.board().isGameCleared);
}

TEST(States, StoneShowsItsCracksAndBreaks) {
  PuzzleTestStage stage(Stage("Fruit,99", AroundTheRun("Stone+3", "D")));
  ASSERT_TRUE(stage.Settle());
  PuzzleTile* stone = stage.tile(3, 1);
  EXPECT_EQ(stone->tileForeground->picture, "PuzzleStage/Tile/Stone_Hard");
  // The picture follows the hit points left: 3 and 2 show the hard stone, 1 the cracked one, and
  // the third hit breaks it. Without the pauses the later hits would be ignored.
  stone->OnDamaged();
  EXPECT_EQ(stone->tileForeground->picture, "PuzzleStage/Tile/Stone_Hard");
  stage.Step(61);
  stone->OnDamaged();
  EXPECT_EQ(stone->tileForeground->picture, "PuzzleStage/Tile/Stone_Cracked");
  stage.Step(61);
  stone->OnDamaged();
  EXPECT_FALSE(stone->isOnBoard());  // broken: its cell is refilled
  EXPECT_NE(stage.tile(3, 1), stone);
}

TEST(States, SteelInABlastIsNeitherPoppedNorPushed) {
  PuzzleTestStage stage(Stage("Fruit,99", "B C D E B\nC Steel E B C\nD E Muffin+Bomb C D\nE B C D E\nB C D E Steel\n"));
  ASSERT_TRUE(stage.Settle());
  PangList pangs;
  BombList bombs;
  PuzzleTile* bomb = stage.tile(2, 2);
  // The blast covers the 3 x 3 block around (2, 2): nine cells less the steel at (1, 1) leave
  // eight, the bomb's own included. The steel at (4, 4) stands in the ring outside that block.
  bomb->Bomb(1, pangs, bombs, true);
  EXPECT_FALSE(pangs.Contains(stage.tile(1, 1)));
  EXPECT_FALSE(bombs.Contains(stage.tile(4, 4)));
  EXPECT_EQ(pangs.size(), 8u);
}

TEST(States, ABoxBesideAPopOpensAndIsCollected) {
  PuzzleTestStage stage(Stage("RandomBox,1", AroundTheRun("Cake+RandomBox", "D")));
  ASSERT_TRUE(stage.Settle());
  ASSERT_TRUE(stage.board().TileMove(1, 2, Direction::Right));
  // Opened, the box is used up: it pops, and counts when it reaches the egg.
  EXPECT_EQ(stage.events.Count("pang 3,1 Cake+RandomBox Normal"), 1);
  EXPECT_EQ(stage.Remain(0), 1);
  // Collecting the box completes the only mission, so the stage may end here instead of taking
  // input again.
  stage.SettleOrEnd();
  EXPECT_EQ(stage.Remain(0), 0);
}

TEST(States, ABoxTouchedOnlyDiagonallyStaysShut) {
  PuzzleTestStage stage(Stage("Fruit,99", AroundTheRun("D", "Cake+RandomBox")));
  ASSERT_TRUE(stage.Settle());
  ASSERT_TRUE(stage.board().TileMove(1, 2, Direction::Right));
  EXPECT_EQ(stage.cell(3, 3), "Cake+RandomBox");
  EXPECT_EQ(stage.board().GetMatchedTileCount(TileState::Ice) + stage.board().GetMatchedTileCount(TileState::Stone), 0);
}

TEST(States, ATransformTileChangesColourEveryTurnUnlessFrozen) {
  // No colour at (2,2) or (2,0) can make a run with its neighbours.
  PuzzleTestStage stage(Stage("Fruit,99", "B Muffin+Ice+Transform E F C\nD F B C D\nD E Muffin+Transform B C\nC B D E F\nB C E F B\n"));
  stage.Step();
  PuzzleTile* transform = stage.tile(2, 2);
  // Read before the board settles, because settling starts the turn that applies this colour. A
  // run at (2, 2) would pop the tile and leave the pointer useless.
  const puzzle::TileType next = transform->nextTileType;
  ASSERT_TRUE(stage.Settle());
  EXPECT_EQ(transform->tileType, next);
  EXPECT_EQ(stage.tile(1, 0)->tileType, puzzle::TileType::Muffin);
}

TEST(States, AForcedPangCellCollectsTheFoodOnIt) {
  PuzzleTestStage stage(
      Stage("SpecialFood,1", "B C D E B\nC D E B C\nD E B C D\nE B C D E\nB C Muffin+SpecialFood+ForcePang_SpecialFood E B\n"));
  // No swap is made: the food already lies on its forced cell and is collected while the board
  // settles.
  stage.SettleOrEnd();
  EXPECT_EQ(stage.events.Count("pang 2,4 Muffin+SpecialFood Normal"), 1);
  EXPECT_TRUE(stage.board().isGameCleared);
}
