/*
 * Sets special tiles on small boards and checks which cells they clear, alone, in pairs and
 * against food. Most tests play a real turn with TileMove or a double tap and take the report
 * lines at once, before a frame is stepped, so later cascades are not mixed in. The others call a
 * tile's own method with an empty PangList and BombList and look at what it collects. Apart from
 * the runs and specials a test needs, the boards hold no three in a row, so the pops can be put
 * down to the special.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"
#include "tests/puzzle/PuzzleTestStage.h"

using puzzle::Direction;

namespace {

// Like SixColourStage, but with a choice of moves, for the test that has to run out of them.
std::string Stage(const std::string& rows, int moves = 10) {
  return "Puzzle Size,5,5\nTile List,Muffin,Cake,Candy,Icecream,Juice,Macaron\nMove," + std::to_string(moves) +
         "\nMission,Fruit,99\n" + BoardRows(rows);
}

// The cells popped, in order, from the board's report lines.
std::vector<std::string> Pops(const std::vector<std::string>& events) {
  // In "pang 3,4 Muffin Normal" the cell starts at 5 and the next space is at 8, which gives
  // "3,4". Repeats are kept, so the size counts reports, not different cells.
  std::vector<std::string> cells;
  for (const std::string& e : events)
    if (e.rfind("pang ", 0) == 0) cells.push_back(e.substr(5, e.find(' ', 5) - 5));
  return cells;
}

bool Has(const std::vector<std::string>& v, const std::string& x) { return std::find(v.begin(), v.end(), x) != v.end(); }

}  // namespace

TEST(Specials, ARowClearerInARunClearsItsRow) {
  // The row clearer at (2,1) is part of the column of muffins the swap makes.
  PuzzleTestStage stage(Stage("B C M D E\nC D Muffin+Horizontal E B\nD M E B C\nE B C D F\nB C D E B\n"));
  ASSERT_TRUE(stage.Settle());
  // The muffin from (1,2) lands on (2,2) and completes the run from (2,0) to (2,2).
  ASSERT_TRUE(stage.board().TileMove(1, 2, Direction::Right));
  std::vector<std::string> pops = Pops(stage.events.Take());
  for (int x = 0; x < 5; ++x) EXPECT_TRUE(Has(pops, std::to_string(x) + ",1")) << x;
}

TEST(Specials, ALineSweepSetsOffTheLineClearersItHits) {
  // A column clearer in column 0 goes off; its sweep hits the row clearer at (0,3), which clears row 3.
  PuzzleTestStage stage(Stage("Muffin+Vertical C M D E\nC D M E B\nD M E B C\nMuffin+Horizontal B C D F\nB C D E B\n"));
  ASSERT_TRUE(stage.Settle());
  PangList pangs;
  BombList bombs;
  PuzzleTile* clearer = stage.tile(0, 0);
  // Called directly, so just the lists are filled and no turn is played. Column 0 and row 3 share
  // (0,3), which makes nine different tiles.
  clearer->ExecuteSpecialMethod(pangs, bombs, clearer, false, false);
  for (int y = 0; y < 5; ++y) EXPECT_TRUE(pangs.Contains(stage.tile(0, y))) << y;
  for (int x = 0; x < 5; ++x) EXPECT_TRUE(pangs.Contains(stage.tile(x, 3))) << x;
  // Lies on neither line, which shows that the chain does not spread beyond them.
  EXPECT_FALSE(pangs.Contains(stage.tile(1, 2)));
}

TEST(Specials, ABlastClearsItsSquareAndShakesTheRing) {
  PuzzleTestStage stage(Stage("B C D E B\nC D E B C\nD E Muffin+Bomb C D\nE B C D E\nB C D E B\n"));
  ASSERT_TRUE(stage.Settle());
  PangList pangs;
  BombList bombs;
  PuzzleTile* bomb = stage.tile(2, 2);
  bomb->Bomb(1, pangs, bombs, true);
  // A reach of 1 gives the 3 × 3 square around (2,2).
  EXPECT_EQ(pangs.size(), 9u);
  // The shaken ring is the next square out without the blast itself: 25 - 9 = 16.
  EXPECT_EQ(bombs.size(), 16u);
  EXPECT_TRUE(bombs.Contains(stage.tile(0, 0)));
}

TEST(Specials, ADoubleTapSetsOffABombAndSpendsAMove) {
  PuzzleTestStage stage(Stage("B C D E B\nC D E B C\nD E Muffin+Bomb C D\nE B C D E\nB C D E B\n"));
  ASSERT_TRUE(stage.Settle());
  PuzzleTile* bomb = stage.tile(2, 2);
  // The first tap only prepares the bomb; the second, with no frame between them, sets it off.
  EXPECT_FALSE(bomb->OnTap());
  EXPECT_TRUE(bomb->OnTap());
  EXPECT_EQ(stage.board().moveRemain(), 9);
  std::vector<std::string> pops = Pops(stage.events.Take());
  // The 3 × 3 square, the bomb's own cell included.
  EXPECT_EQ(pops.size(), 9u);
  EXPECT_TRUE(Has(pops, "2,2"));
  EXPECT_TRUE(stage.SettleOrEnd());
  EXPECT_TRUE(stage.board().IsReadyForInput());
}

TEST(Specials, ADoubleTapOnABusyBoardOrWithoutMovesDoesNothing) {
  // One move only: the swap spends it, so the same board serves both for the busy case and for
  // having none left.
  PuzzleTestStage stage(Stage("B C M D E\nC D M E B\nD M E B C\nE B C Muffin+Bomb D\nB C D E B\n", 1));
  ASSERT_TRUE(stage.Settle());
  ASSERT_TRUE(stage.board().TileMove(1, 2, Direction::Right));
  // The run the swap makes is in column 2, so it does not take this bomb and the tile can be
  // tapped again later.
  PuzzleTile* bomb = stage.board().GetTileOrNull(3, 3);
  bomb->OnTap();
  EXPECT_FALSE(bomb->OnTap());  // the turn is still running
  stage.SettleOrEnd();
  EXPECT_EQ(stage.board().moveRemain(), 0);
  bomb->OnTap();
  EXPECT_FALSE(bomb->OnTap());  // no move left
}

TEST(Specials, TwoBombsSwappedTogetherBothPop) {
  PuzzleTestStage stage(Stage("B C D E B\nC D E B C\nD Muffin+Bomb Cake+Bomb C D\nE B C D E\nB C D E B\n"));
  ASSERT_TRUE(stage.Settle());
  // The swap lines up no three of a colour, so it is accepted for the bombs alone. It still costs
  // one move, not one for each bomb.
  ASSERT_TRUE(stage.board().TileMove(1, 2, Direction::Right));
  std::vector<std::string> pops = Pops(stage.events.Take());
  EXPECT_TRUE(Has(pops, "1,2"));
  EXPECT_TRUE(Has(pops, "2,2"));
  EXPECT_EQ(stage.board().moveRemain(), 9);
}

TEST(Specials, ABigBombWithABombBlastsSevenBySevenAndBothPop) {
  // A 5 × 5 board could not tell this blast from a smaller one. On 7 × 7, a square of that size
  // centred on (3,3) covers columns 0 to 6; centred on (4,3) it would miss column 0.
  PuzzleTestStage stage("Puzzle Size,7,7\nTile List,Muffin,Cake,Candy,Icecream,Juice,Macaron\nMove,10\nMission,Fruit,99\n" +
                        BoardRows("B C D E B C D\nC D E B C D E\nD E B C D E B\nE B C Muffin+BigBomb Muffin+Bomb B C\n"
                                  "B C D E B C D\nC D E B C D E\nD E B C D E B\n"));
  ASSERT_TRUE(stage.Settle());
  ASSERT_TRUE(stage.board().TileMove(3, 3, Direction::Right));
  std::vector<std::string> pops = Pops(stage.events.Take());
  EXPECT_TRUE(Has(pops, "3,3"));
  EXPECT_TRUE(Has(pops, "4,3"));
  EXPECT_EQ(pops.size(), 49u);  // every cell of the 7 × 7 board
}

TEST(Specials, ARowClearerAndAColumnClearerClearACross) {
  PuzzleTestStage stage(Stage("B C D E B\nC D E B C\nD Muffin+Horizontal Cake+Vertical C D\nE B C D E\nB C D E B\n"));
  ASSERT_TRUE(stage.Settle());
  ASSERT_TRUE(stage.board().TileMove(1, 2, Direction::Right));
  std::vector<std::string> pops = Pops(stage.events.Take());
  // The cross stands on the neighbour the row clearer was dragged onto.
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(Has(pops, std::to_string(i) + ",2")) << i;
    EXPECT_TRUE(Has(pops, "2," + std::to_string(i))) << i;
  }
  // Row 2 and column 2 have five cells each and share (2,2): 5 + 5 - 1 = 9.
  EXPECT_EQ(pops.size(), 9u);
}

TEST(Specials, ADrinkSwappedWithATileTakesEveryTileOfItsColour) {
  PuzzleTestStage stage(Stage("M C D E M\nC Muffin+Ice E B C\nD M Drink C D\nE B C D Muffin+SpecialFood\nM C D E B\n"));
  ASSERT_TRUE(stage.Settle());
  ASSERT_TRUE(stage.board().TileMove(2, 2, Direction::Left));
  std::vector<std::string> events = stage.events.Take();
  std::vector<std::string> pops = Pops(events);
  // Six muffins and the drink itself. The iced one at (1,1) and the food at (4,3) are included,
  // and both cells of the swap are in the list.
  for (const char* cell : {"0,0", "4,0", "1,1", "1,2", "2,2", "4,3", "0,4"}) EXPECT_TRUE(Has(pops, cell)) << cell;
  EXPECT_EQ(pops.size(), 7u);
  // The iced muffin is reported as popped and as damaged, and its ice is still there with 1 left.
  EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const std::string& e) { return e == "damage 1,1 Muffin+Ice+1"; }));
}

TEST(Specials, TwoDrinksTakeEveryTileButIceAndStone) {
  PuzzleTestStage stage(Stage("M C D E M\nC Muffin+Ice E B C\nD Drink Drink C D\nE B Stone+2 D Steel\nM C D E B\n"));
  ASSERT_TRUE(stage.Settle());
  ASSERT_TRUE(stage.board().TileMove(1, 2, Direction::Right));
  std::vector<std::string> pops = Pops(stage.events.Take());
  // One drink reports an iced tile of its colour, but a pair leaves ice out altogether.
  EXPECT_FALSE(Has(pops, "1,1"));
  EXPECT_FALSE(Has(pops, "2,3"));
  EXPECT_FALSE(Has(pops, "4,3"));
  // 25 cells less the ice, the stone and the steel; both drinks are among the 22.
  EXPECT_EQ(pops.size(), 22u);
}

TEST(Specials, SpecialsAndDrinksRefuseFood) {
  PuzzleTestStage stage(Stage("B C D E B\nC D E B C\nD Drink Muffin+SpecialFood Muffin+Bomb D\nE B C D E\nB C D E B\n"));
  ASSERT_TRUE(stage.Settle());
  // The food at (2,2) is tried from both sides, by a drink and by a bomb. A refused swap costs no
  // move, so ten remain.
  EXPECT_FALSE(stage.board().TileMove(1, 2, Direction::Right));
  EXPECT_FALSE(stage.board().TileMove(3, 2, Direction::Left));
  EXPECT_EQ(stage.board().moveRemain(), 10);
}

TEST(Specials, ASpecialMadeThisInstantDoesNotGoOff) {
  PuzzleTestStage stage(Stage("B C D E B\nC D E B C\nD E Muffin+Bomb C D\nE B C D E\nB C D E B\n"));
  ASSERT_TRUE(stage.Settle());
  PuzzleTile* bomb = stage.tile(2, 2);
  // The tile is a bomb already, so converting it again changes only that it was made just now.
  // Without this rule, a special formed by a run could go off in the very turn that made it.
  bomb->ConvertToSpecialTile(puzzle::SpecialTileType::Bomb, false);
  PangList pangs;
  BombList bombs;
  bomb->ExecuteSpecialMethod(pangs, bombs, bomb, false, true);
  EXPECT_TRUE(pangs.empty());
}
