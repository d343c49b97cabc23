#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleMission.h"
#include "puzzle/PuzzleTile.h"
#include "puzzle/objects/PuzzleDish.h"
#include "tests/puzzle/PuzzleTestStage.h"
#include "tests/puzzle/StageFixture.h"

using puzzle::Cell;
using puzzle::VisibleType;

namespace {

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

// The cells hidden by a dish, in board order.
std::set<std::pair<int, int>> HiddenCells(const PuzzleManager& board) {
  std::set<std::pair<int, int>> hidden;
  for (int y = 0; y < board.Rows(); ++y)
    for (int x = 0; x < board.Length(); ++x)
      if (board.GetVisibleType(x, y) == VisibleType::HiddenByDish) hidden.insert({x, y});
  return hidden;
}

std::set<std::pair<int, int>> Block(Cell c) { return {{c.x, c.y}, {c.x + 1, c.y}, {c.x, c.y + 1}, {c.x + 1, c.y + 1}}; }

// A pop report of the tiles standing on `cells`.
PangList PopsAt(const PuzzleTestStage& stage, std::initializer_list<Cell> cells) {
  PangList pangs;
  for (Cell c : cells) pangs.Add(stage.tile(c.x, c.y), puzzle::SpecialTileType::Normal);
  return pangs;
}

// The dish is drawn where the board shows the block it stands on.
bool ShownOnItsBlock(const PuzzleDish& dish) {
  const engine::Vec3 at = PuzzleManager::WorldToBoard(dish.transform().position());
  const engine::Vec3 block = dish.DisplayPoint();
  return std::fabs(at.x - block.x) < 0.01f && std::fabs(at.y - block.y) < 0.01f;
}

}  // namespace

TEST(Dish, HidesItsBlockAndWalksBeforeTheFirstMove) {
  PuzzleTestStage stage(StageFixture("dish_walk.csv"));
  ASSERT_EQ(stage.loadError, "");
  ASSERT_EQ(PuzzleDish::dishes.size(), 1u);
  PuzzleDish& dish = *PuzzleDish::dishes[0];
  EXPECT_EQ(dish.position, (Cell{2, 2}));
  EXPECT_EQ(dish.dishHp, 3);
  EXPECT_EQ(HiddenCells(stage.board()), Block({2, 2}));
  EXPECT_FALSE(stage.tile(2, 2)->isDamagable());

  ASSERT_TRUE(stage.Settle());
  // One walk for the settled board, made before input opened, and shown to its end.
  EXPECT_EQ(PuzzleDish::lastDishMoveTurn, 10);
  EXPECT_TRUE(dish.isDishMovable);
  EXPECT_FALSE(dish.isDishMoving);
  EXPECT_EQ(HiddenCells(stage.board()), Block(dish.position));
  EXPECT_TRUE(ShownOnItsBlock(dish));
  EXPECT_EQ(dish.dishAnimator->currentState(), "Stay");
  EXPECT_EQ(stage.events.Count("shuffle"), 0);

  // A second movement phase for the same move count does nothing.
  const Cell walkedTo = dish.position;
  PuzzleDish::MoveAll();
  EXPECT_FALSE(dish.isDishMoving);
  EXPECT_EQ(dish.position, walkedTo);
}

TEST(Dish, BoxedInMakesNoStepAndCoversItsCellsAgainAtOnce) {
  PuzzleTestStage stage(StageFixture("dish_boxed.csv"));
  ASSERT_EQ(stage.loadError, "");
  ASSERT_TRUE(stage.Settle());
  PuzzleDish& dish = *PuzzleDish::dishes[0];
  EXPECT_EQ(PuzzleDish::lastDishMoveTurn, 10);
  EXPECT_EQ(dish.position, (Cell{2, 2}));
  EXPECT_FALSE(dish.isDishMovable);  // no landing sound either
  EXPECT_EQ(dish.dishAnimator->currentState(), "Stay");
  EXPECT_EQ(HiddenCells(stage.board()), Block({2, 2}));
}

// Stopped short after one step, the dish is still sliding: input waits for the end of its "Move".
TEST(Dish, StoppedShortFinishesOnceAtTheEndOfItsMove) {
  PuzzleTestStage stage(StageFixture("dish_stuck.csv"));
  ASSERT_EQ(stage.loadError, "");
  PuzzleDish& dish = *PuzzleDish::dishes[0];
  for (int frame = 0; frame < 600 && PuzzleDish::lastDishMoveTurn != 10; ++frame) stage.Step();
  ASSERT_EQ(PuzzleDish::lastDishMoveTurn, 10);
  EXPECT_EQ(dish.position, (Cell{1, 0}));
  int slidingFrames = 0;
  while (dish.isDishMoving && slidingFrames < 600) {
    EXPECT_TRUE(stage.board().AnyAnimating());
    EXPECT_FALSE(stage.board().IsReadyForInput());
    stage.Step();
    ++slidingFrames;
  }
  EXPECT_EQ(slidingFrames, 36);  // the 0.6 s "Move" state, ending once the slide is done
  EXPECT_TRUE(ShownOnItsBlock(dish));
  EXPECT_EQ(HiddenCells(stage.board()), (std::set<std::pair<int, int>>{{1, 0}, {2, 0}, {1, 1}, {2, 1}}));
  ASSERT_TRUE(stage.Settle());
  EXPECT_EQ(dish.position, (Cell{1, 0}));
}

TEST(Dish, TakesOneHitPerReportFromTilesBesideItsBlock) {
  PuzzleTestStage stage(Replace(StageFixture("dish_boxed.csv"), "Dish_3_x", "Dish_20_x"));
  ASSERT_TRUE(stage.Settle());
  PuzzleDish& dish = *PuzzleDish::dishes[0];  // boxed in on (2, 2)
  struct Case {
    const char* what;
    std::initializer_list<Cell> pops;
    int hits;
  };
  const Case cases[] = {
      {"left side", {{1, 2}}, 1},
      {"right side", {{4, 3}}, 1},
      {"top side", {{2, 1}}, 1},
      {"bottom side", {{3, 4}}, 1},
      {"a row of three above", {{1, 1}, {2, 1}, {3, 1}}, 1},
      {"two sides at once", {{1, 3}, {4, 2}}, 1},
      {"diagonal corners", {{1, 1}, {4, 4}, {1, 4}, {4, 1}}, 0},
      {"two cells away", {{0, 2}, {2, 0}}, 0},
  };
  int expectedHp = 20;
  for (const Case& c : cases) {
    PuzzleDish::OnPang(PopsAt(stage, c.pops));
    expectedHp -= c.hits;
    EXPECT_EQ(dish.dishHp, expectedHp) << c.what;
  }
  EXPECT_EQ(dish.dishHpGauge->value(), static_cast<float>(dish.dishHp));

  // A hit while the dish moves is lost, not kept for later.
  dish.isDishMoving = true;
  PuzzleDish::OnPang(PopsAt(stage, {{1, 2}}));
  dish.isDishMoving = false;
  EXPECT_EQ(dish.dishHp, expectedHp);
}

TEST(Dish, WithNoHitPointsPopsOnItsFirstHitAndUncoversItsTiles) {
  PuzzleTestStage stage(Replace(StageFixture("dish_boxed.csv"), "Dish_3_x", "Dish_0_x"));
  ASSERT_TRUE(stage.Settle());
  PuzzleDish* dish = PuzzleDish::dishes[0];
  engine::Ref<PuzzleDish> alive(dish);
  ASSERT_EQ(PuzzleMission::missions.size(), 1u);
  EXPECT_EQ(PuzzleMission::missions[0]->GetRemainCount(), 1);

  PuzzleDish::OnPang(PopsAt(stage, {{1, 2}}));
  // Out of the count at once, before its pop animation has played.
  EXPECT_EQ(PuzzleDish::remainDish(), 0);
  EXPECT_EQ(PuzzleMission::missions[0]->GetRemainCount(), 0);
  EXPECT_EQ(HiddenCells(stage.board()), Block({2, 2}));
  stage.Step(31);  // the 0.5 s "Pang" state ends by destroying the dish
  EXPECT_FALSE(alive);
  EXPECT_TRUE(HiddenCells(stage.board()).empty());
}

TEST(Dish, NeverStepsOntoAnotherDish) {
  PuzzleTestStage stage(StageFixture("dish_pair.csv"));
  ASSERT_EQ(stage.loadError, "");
  ASSERT_TRUE(stage.Settle());
  ASSERT_EQ(PuzzleDish::dishes.size(), 2u);
  const PuzzleDish& first = *PuzzleDish::dishes[0];
  const PuzzleDish& second = *PuzzleDish::dishes[1];
  std::set<std::pair<int, int>> seen;
  for (int turn = 0; turn < 20; ++turn) {
    stage.board().SetMoveRemain(stage.board().moveRemain() - 1);
    PuzzleDish::MoveAll();
    ASSERT_TRUE(stage.Settle());
    // Edge to edge (two cells apart) is allowed; any overlap is not.
    const bool overlap =
        std::abs(first.position.x - second.position.x) <= 1 && std::abs(first.position.y - second.position.y) <= 1;
    EXPECT_FALSE(overlap) << "turn " << turn;
    seen.insert({first.position.x * 10 + first.position.y, second.position.x * 10 + second.position.y});
  }
  EXPECT_GT(seen.size(), 1u);  // they did wander
}
