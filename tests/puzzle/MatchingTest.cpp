#include <gtest/gtest.h>

#include <algorithm>

#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"
#include "tests/puzzle/PuzzleTestStage.h"

using puzzle::Direction;

// In this file's boards muffins (M) are the only colour that lines up; the other five fill in
// without runs of three.

namespace {

std::vector<PuzzleTile*> Tiles(size_t n) { return std::vector<PuzzleTile*>(n, nullptr); }

}  // namespace

TEST(Matching, ShapeWeights) {
  struct Case {
    size_t h, v;
    int weight;
  };
  for (Case c : {Case{2, 0, 0}, Case{0, 2, 0}, Case{3, 0, 1}, Case{0, 3, 1}, Case{4, 0, 3}, Case{0, 4, 3},
                 Case{2, 2, 2}, Case{3, 2, 2}, Case{4, 2, 3}})
    EXPECT_EQ(PuzzleManager::GetSpecialTileWeight(Tiles(c.h), Tiles(c.v)), c.weight) << c.h << "," << c.v;
}

TEST(Matching, ASidewaysSwapThatMakesFourInAColumnMakesARowClearer) {
  PuzzleTestStage stage(SixColourStage("B C M D E\nC D M E B\nD M E B C\nE B M C D\nB C D E B\n"));
  ASSERT_TRUE(stage.Settle());
  ASSERT_TRUE(stage.board().TileMove(1, 2, Direction::Right));
  // The run is listed upward from the moved tile, then downward.
  EXPECT_EQ(stage.events.Take(), (std::vector<std::string>{"special 2,2 Horizontal", "pang 2,1 Muffin Normal",
                                                           "pang 2,0 Muffin Normal", "pang 2,3 Muffin Normal"}));
  EXPECT_EQ(stage.board().moveRemain(), 9);
}

TEST(Matching, ADownwardSwapThatMakesFourInARowMakesAColumnClearer) {
  PuzzleTestStage stage(SixColourStage("B C D E B\nC D M B C\nM M E M D\nE B C D E\nB C D E B\n"));
  ASSERT_TRUE(stage.Settle());
  ASSERT_TRUE(stage.board().TileMove(2, 1, Direction::Down));
  std::vector<std::string> events = stage.events.Take();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0], "special 2,2 Vertical");
  EXPECT_EQ(events.size(), 4u);
}

TEST(Matching, ACascadeMakesTheSpecialByTheShapeOfTheRun) {
  // Four muffins in a column from the start: no direction, and the side run is short, so a column clearer.
  PuzzleTestStage stage(SixColourStage("B C M D E\nC D M E B\nD E M B C\nE B M C D\nB C D E B\n"));
  stage.Settle();
  std::vector<std::string> events = stage.events.Take();
  ASSERT_GE(events.size(), 4u);
  EXPECT_EQ(events[0].substr(0, 10), "special 2,");
  EXPECT_EQ(events[0].substr(events[0].size() - 8), "Vertical");
  // One shape, one special, however many of its tiles saw it.
  EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("special", 0) == 0; }), 1);
}

TEST(Matching, FiveInARowMakesADrink) {
  PuzzleTestStage stage(SixColourStage("B C D E B\nC D M B C\nM M E M M\nE B C D E\nB C D E B\n"));
  ASSERT_TRUE(stage.Settle());
  ASSERT_TRUE(stage.board().TileMove(2, 1, Direction::Down));
  std::vector<std::string> events = stage.events.Take();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0], "special 2,2 Drink");
  EXPECT_EQ(events.size(), 5u);  // the special, then the four others of the run
}

TEST(Matching, TheCornerOfAnLMakesABigBomb) {
  PuzzleTestStage stage(SixColourStage("B C D E B\nC D M B C\nM M E B D\nE B M C E\nB C M E B\n"));
  ASSERT_TRUE(stage.Settle());
  ASSERT_TRUE(stage.board().TileMove(2, 1, Direction::Down));
  std::vector<std::string> events = stage.events.Take();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0], "special 2,2 BigBomb");
  // The special stays on the board, and falls into the cells its run left below it.
  EXPECT_EQ(stage.cell(2, 4), "Muffin+BigBomb");
}

TEST(Matching, RunsStopAtBombsAndFood) {
  PuzzleTestStage stage(SixColourStage("B C D E B\nM M Muffin+Bomb M M\nC D E B C\nM M Muffin+SpecialFood M E\nB C D E B\n"));
  ASSERT_TRUE(stage.Settle());
  // Nothing popped by itself: neither the bomb nor the food joins a run.
  EXPECT_EQ(stage.events.Count("pang"), 0);
  std::vector<PuzzleTile*> h, v;
  EXPECT_FALSE(stage.board().PangCheck(stage.tile(0, 1), h, v));
}

TEST(Matching, ALineHitLaterKeepsOneEntryWithTheLineAsReason) {
  PangList list;
  PuzzleTestStage stage(SixColourStage("B C D E B\nC D E B C\nD E B C D\nE B C D E\nB C D E B\n"));
  PuzzleTile* a = stage.tile(0, 0);
  PuzzleTile* b = stage.tile(1, 0);
  PuzzleManager::AddPangList(list, a, a, puzzle::SpecialTileType::Normal);
  PuzzleManager::AddPangList(list, a, b, puzzle::SpecialTileType::Horizontal);
  PuzzleManager::AddPangList(list, a, b, puzzle::SpecialTileType::Vertical);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(*list.Find(a), puzzle::SpecialTileType::Horizontal);
}
