/*
 * Checks which actions AcceptedActions offers on a board and how the greedy and random bots choose
 * among them. The tests on fixed boards ask for choices without performing them. GreedyGame does
 * play its moves, and turns the game into a log of strings, so that two runs can be compared by
 * plain equality.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/Random.h"
#include "puzzle/BoardText.h"
#include "puzzle/GreedyBot.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleMission.h"
#include "puzzle/PuzzleStageScene.h"
#include "puzzle/RandomBot.h"
#include "tests/puzzle/PuzzleTestStage.h"

using puzzle::Direction;

namespace {

// Two moves: three muffins in column 2 for a swap of (1,2) right or of (3,2) left, and four
// cakes in row 4 for a swap of (2,3) down.
const std::string kChoices = "B C M D E\nC D M E F\nD M E M C\nE F B D F\nB B C B D\n";

// The greedy bot's game of the benchmark stage, up to `moves` moves: every board report and
// mission count change with its frame, each move, then the board at the end.
std::vector<std::string> GreedyGame(bool seenAndHeard, int moves) {
  // This global is set before the stage is built and restored only after the inner block has
  // destroyed it, so the whole game runs under one setting.
  puzzleStageWithPresentation = seenAndHeard;
  std::ifstream file(testsupport::FixtureDir() / "stages" / "Bench9x9.csv");
  std::stringstream text;
  text << file.rdbuf();
  std::vector<std::string> log;
  {
    PuzzleTestStage stage(text.str(), 5);
    std::vector<int> remains;
    auto drain = [&] {
      const std::string frame = std::to_string(stage.world.frame());
      for (const std::string& line : stage.events.Take()) log.push_back(frame + " " + line);
      // New entries start at -1, so that a mission's starting count is logged as well as its later
      // changes.
      remains.resize(PuzzleMission::missions.size(), -1);
      for (size_t i = 0; i < remains.size(); ++i)
        if (stage.Remain(i) != remains[i]) {
          remains[i] = stage.Remain(i);
          log.push_back(frame + " mission " + std::to_string(i) + " " + std::to_string(remains[i]));
        }
    };
    for (int move = 0; move < moves && !stage.board().isGameCleared && !stage.board().isDefeated(); ++move) {
      // Draining after each step tags a report with the frame it came in. The cap of 1800 frames
      // keeps a board that never opens from hanging the test.
      for (int frame = 0; frame < 1800 && !stage.board().IsReadyForInput(); ++frame) {
        stage.Step();
        drain();
      }
      std::optional<PuzzleAction> action = GreedyBot::Choose(stage.board());
      if (!action) break;
      log.push_back(std::to_string(stage.world.frame()) + " move " + action->ToString());
      Perform(stage.board(), *action);
      drain();
    }
    stage.SettleOrEnd();
    // Reports from this last settling are logged together, under the final frame number.
    drain();
    for (const std::vector<std::string>& row : DescribeBoard(stage.board())) {
      std::string line;
      for (const std::string& cell : row) line += cell + " ";
      log.push_back(line);
    }
  }
  puzzleStageWithPresentation = true;
  return log;
}

}  // namespace

TEST(Bots, AGreedyGameGoesTheSameWhetherOrNotItIsSeenAndHeard) {
  const std::vector<std::string> seen = GreedyGame(true, 10);
  // Two empty logs would be equal too, so the first must show that a game was really played.
  ASSERT_GT(seen.size(), 100u);
  EXPECT_EQ(GreedyGame(false, 10), seen);
}

TEST(Bots, TheActionsAreTheSwapsTheBoardTakesWithTheTilesTheyPop) {
  PuzzleTestStage stage(SixColourStage(kChoices));
  ASSERT_TRUE(stage.Settle());
  std::vector<ScoredAction> actions = AcceptedActions(stage.board());
  // An action missing from the list scores 0, so the 0 expected below means that the board does
  // not take that swap.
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
  PuzzleTestStage stage(SixColourStage(kChoices));
  ASSERT_TRUE(stage.Settle());
  const auto before = DescribeBoard(stage.board());
  // The shared generator and a separate one start from the same seed. Had Choose drawn a number
  // from the shared one, the last check would get its second value instead of its first.
  engine::Random::Shared().Seed(42);
  const uint32_t next = engine::Random(42).NextUInt();
  std::optional<PuzzleAction> choice = GreedyBot::Choose(stage.board());
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->ToString(), "2,3,Down");
  EXPECT_EQ(DescribeBoard(stage.board()), before);
  EXPECT_EQ(engine::Random::Shared().NextUInt(), next);  // no chance drawn
}

TEST(Bots, TheGreedyBotPrefersASpecialAndTakesTheFirstOfEqualOnes) {
  PuzzleTestStage stage(SixColourStage("B C D E B\nC D E B C\nD Muffin+Bomb E B D\nE B C D Cake+Bomb\nB C D E B\n"));
  ASSERT_TRUE(stage.Settle());
  std::optional<PuzzleAction> choice = GreedyBot::Choose(stage.board());
  ASSERT_TRUE(choice.has_value());
  // The bombs stand on (1,2) and (4,3). The first of them comes earlier whether cells are taken by
  // row or by column.
  EXPECT_EQ(choice->ToString(), "dtap:1,2");
}

TEST(Bots, NothingIsOfferedWhileTheBoardIsBusy) {
  PuzzleTestStage stage(SixColourStage(kChoices));
  EXPECT_TRUE(AcceptedActions(stage.board()).empty());  // still landing its first tiles
  EXPECT_FALSE(GreedyBot::Choose(stage.board()).has_value());
}

TEST(Bots, TheRandomBotPlaysAcceptedActionsTheSameWayForTheSameSeed) {
  PuzzleTestStage stage(SixColourStage(kChoices));
  ASSERT_TRUE(stage.Settle());
  // The loop performs none of the choices, so the board stays as it is and this list holds for all
  // ten rounds.
  std::vector<ScoredAction> actions = AcceptedActions(stage.board());
  RandomBot first(7), second(7);
  for (int i = 0; i < 10; ++i) {
    std::optional<PuzzleAction> a = first.Choose(stage.board());
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a, second.Choose(stage.board()));
    EXPECT_TRUE(std::any_of(actions.begin(), actions.end(), [&](const ScoredAction& s) { return s.action == *a; }));
  }
}
