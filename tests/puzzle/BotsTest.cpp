#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Random.h"
#include "puzzle/BoardText.h"
#include "puzzle/GreedyBot.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/RandomBot.h"
#include "tests/puzzle/PuzzleTestStage.h"

using puzzle::Direction;

namespace {

std::string Stage(const std::string& rows) {
  return "Puzzle Size,5,5\nTile List,Muffin,Cake,Candy,Icecream,Juice,Macaron\nMove,10\nMission,Fruit,99\n" +
         BoardRows(rows);
}

// Two moves: three muffins in column 2 for a swap of (1,2) right or of (3,2) left, and four
// cakes in row 4 for a swap of (2,3) down.
const std::string kChoices = "B C M D E\nC D M E F\nD M E M C\nE F B D F\nB B C B D\n";

}  // namespace

TEST(Bots, TheActionsAreTheSwapsTheBoardTakesWithTheTilesTheyPop) {
  PuzzleTestStage stage(Stage(kChoices));
  ASSERT_TRUE(stage.Settle());
  std::vector<ScoredAction> actions = AcceptedActions(stage.board());
  auto scoreOf = [&](PuzzleAction action) {
    auto it = std::find_if(actions.begin(), actions.end(), [&](const ScoredAction& a) { return a.action == action; });
    return it == actions.end() ? 0 : it->score;
  };
  EXPECT_EQ(scoreOf({PuzzleAction::Kind::Swap, {1, 2}, Direction::Right}), 3);
  EXPECT_EQ(scoreOf({PuzzleAction::Kind::Swap, {2, 2}, Direction::Left}), 3);  // the same pair
  EXPECT_EQ(scoreOf({PuzzleAction::Kind::Swap, {3, 2}, Direction::Left}), 3);
  EXPECT_EQ(scoreOf({PuzzleAction::Kind::Swap, {2, 3}, Direction::Down}), 4);
  EXPECT_EQ(scoreOf({PuzzleAction::Kind::Swap, {0, 0}, Direction::Right}), 0);
}

TEST(Bots, TheGreedyBotPlaysTheBestActionAndChangesNothing) {
  PuzzleTestStage stage(Stage(kChoices));
  ASSERT_TRUE(stage.Settle());
  const auto before = DescribeBoard(stage.board());
  engine::Random::Shared().Seed(42);
  const uint32_t next = engine::Random(42).NextUInt();
  std::optional<PuzzleAction> choice = GreedyBot::Choose(stage.board());
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->ToString(), "2,3,Down");
  EXPECT_EQ(DescribeBoard(stage.board()), before);
  EXPECT_EQ(engine::Random::Shared().NextUInt(), next);  // no chance drawn
}

TEST(Bots, TheGreedyBotPrefersASpecialAndTakesTheFirstOfEqualOnes) {
  PuzzleTestStage stage(Stage("B C D E B\nC D E B C\nD Muffin+Bomb E B D\nE B C D Cake+Bomb\nB C D E B\n"));
  ASSERT_TRUE(stage.Settle());
  std::optional<PuzzleAction> choice = GreedyBot::Choose(stage.board());
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->ToString(), "dtap:1,2");
}

TEST(Bots, NothingIsOfferedWhileTheBoardIsBusy) {
  PuzzleTestStage stage(Stage(kChoices));
  EXPECT_TRUE(AcceptedActions(stage.board()).empty());  // still landing its first tiles
  EXPECT_FALSE(GreedyBot::Choose(stage.board()).has_value());
}

TEST(Bots, TheRandomBotPlaysAcceptedActionsTheSameWayForTheSameSeed) {
  PuzzleTestStage stage(Stage(kChoices));
  ASSERT_TRUE(stage.Settle());
  std::vector<ScoredAction> actions = AcceptedActions(stage.board());
  RandomBot first(7), second(7);
  for (int i = 0; i < 10; ++i) {
    std::optional<PuzzleAction> a = first.Choose(stage.board());
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a, second.Choose(stage.board()));
    EXPECT_TRUE(std::any_of(actions.begin(), actions.end(), [&](const ScoredAction& s) { return s.action == *a; }));
  }
}
