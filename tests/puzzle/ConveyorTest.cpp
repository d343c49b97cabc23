#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <variant>

#include "puzzle/PuzzleLine.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"
#include "puzzle/StageFile.h"
#include "puzzle/objects/PuzzleConveyor.h"
#include "tests/puzzle/PuzzleTestStage.h"
#include "tests/puzzle/StageFixture.h"

using puzzle::Cell;
using puzzle::Direction;

namespace {

PuzzleConveyor* PieceAt(const PuzzleTestStage& stage, Cell cell) {
  for (PuzzleConveyor* piece : stage.world.root(0)->GetComponentsInChildren<PuzzleConveyor>())
    if (piece->conveyorPosition == cell) return piece;
  return nullptr;
}

std::string LoadError(const std::string& text) {
  auto result = ReadStageFile(text, "Stage.csv");
  return std::holds_alternative<StageFileError>(result) ? std::get<StageFileError>(result).message : "loaded";
}

}  // namespace

TEST(Conveyor, LoopCarriesEveryTileOnePieceAlong) {
  PuzzleTestStage stage(StageFixture("belt_loop.csv"));
  ASSERT_EQ(stage.loadError, "");
  // Linked into one belt, held by its head.
  ASSERT_EQ(PuzzleConveyor::conveyors.size(), 1u);
  EXPECT_EQ(PuzzleConveyor::conveyors[0]->conveyorPosition, (Cell{1, 1}));
  const std::map<Cell, Cell, bool (*)(Cell, Cell)> along(
      {{{1, 1}, {2, 1}}, {{2, 1}, {2, 2}}, {{2, 2}, {1, 2}}, {{1, 2}, {1, 1}}},
      [](Cell a, Cell b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  std::map<PuzzleTile*, Cell> expected;
  for (auto [from, to] : along) expected[stage.tile(from.x, from.y)] = to;

  ASSERT_TRUE(stage.Settle());
  for (auto [tile, to] : expected) {
    EXPECT_EQ(stage.tile(to.x, to.y), tile) << "to " << to.x << "," << to.y;
    EXPECT_EQ(tile->position, tile->cellPosition());  // landed on its new cell
  }
  EXPECT_EQ(stage.events.Count("pang"), 0);

  // A second advance in the same turn moves nothing.
  PuzzleConveyor::Conveyoring();
  for (auto [tile, to] : expected) EXPECT_EQ(stage.tile(to.x, to.y), tile);
}

TEST(Conveyor, PiecesTurnTheirPictureToFitTheBelt) {
  PuzzleTestStage stage(StageFixture("belt_loop.csv"));
  stage.Step();
  struct Case {
    Cell cell;
    Direction from;
    const char* state;
    float rotation;
    engine::Vec2 mirror;
  };
  const Case cases[] = {
      {{1, 1}, Direction::Up, "Corner", 90, {-1, 1}},    // arrives Up, leaves Right
      {{2, 1}, Direction::Right, "Corner", 0, {-1, 1}},  // arrives Right, leaves Down
      {{2, 2}, Direction::Down, "Corner", 90, {1, -1}},  // arrives Down, leaves Left
      {{1, 2}, Direction::Left, "Corner", 0, {1, -1}},   // arrives Left, leaves Up
  };
  for (const Case& c : cases) {
    const PuzzleConveyor* piece = PieceAt(stage, c.cell);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->fromDirection, c.from);
    EXPECT_EQ(piece->conveyorAnimator->currentState(), c.state);
    EXPECT_EQ(piece->transform().localEulerAngles().z, c.rotation);
    EXPECT_EQ(piece->transform().localScale().x, c.mirror.x);
    EXPECT_EQ(piece->transform().localScale().y, c.mirror.y);
  }
}

TEST(Conveyor, TeleportCarriesTheBottomTileOffTheBoardAndBackInAtTheTop) {
  PuzzleTestStage stage(StageFixture("belt_teleport.csv"));
  ASSERT_EQ(stage.loadError, "");
  PuzzleTile* bottom = stage.tile(0, 4);
  PuzzleTile* top = stage.tile(0, 0);
  const float topY = stage.board().GetLine(0)->linePositionList[0].y;

  // Watch the bottom tile's ride: it goes down off the board and comes back above the top cell.
  int rideFrames = 0;
  float highest = bottom->position.y;
  for (int frame = 0; frame < 1200 && !(rideFrames > 0 && !bottom->conveyoringAnimation.isPlay()); ++frame) {
    stage.Step();
    if (!bottom->conveyoringAnimation.isPlay()) continue;
    ++rideFrames;
    highest = std::max(highest, bottom->position.y);
  }
  EXPECT_EQ(rideFrames, 42);  // landing 0.14 s + two slides of 0.28 s
  EXPECT_GT(highest, topY + PuzzleManager::tileSize / 2);

  ASSERT_TRUE(stage.Settle());
  EXPECT_EQ(stage.tile(0, 0), bottom);
  EXPECT_EQ(stage.tile(0, 1), top);
  EXPECT_EQ(bottom->position, bottom->cellPosition());
  // The piece after the teleport runs straight in its own direction.
  const PuzzleConveyor* head = PieceAt(stage, {0, 0});
  EXPECT_EQ(head->fromDirection, Direction::Down);
  EXPECT_EQ(head->conveyorAnimator->currentState(), "Line");
  EXPECT_EQ(head->transform().localEulerAngles().z, 180);
}

TEST(Conveyor, CarriedTilesAreCheckedForMatchesWhenTheyLand) {
  PuzzleTestStage stage(StageFixture("belt_match.csv"));
  ASSERT_EQ(stage.loadError, "");
  ASSERT_TRUE(stage.Settle());
  // The muffin carried from (1, 0) to (1, 1) completes the row with (2, 1) and (3, 1).
  for (const char* pop : {"pang 1,1 Muffin Normal", "pang 2,1 Muffin Normal", "pang 3,1 Muffin Normal"})
    EXPECT_NE(std::find(stage.events.lines.begin(), stage.events.lines.end(), pop), stage.events.lines.end()) << pop;
}

TEST(Conveyor, BeltsThatDoNotCloseAreLoadErrors) {
  const std::string head = "Puzzle Size,3,3\nTile List,Muffin,Cake,Candy\n";
  struct Case {
    std::string rows;
    std::string error;
  };
  const Case cases[] = {
      {"Conveyor_Right,Conveyor_Down\n,Muffin\n",
       "Stage.csv:3: the conveyor at column 1, row 0 leads to column 1, row 1, where no conveyor lies: every belt "
       "must close into a loop"},
      {"Conveyor_Left\n",
       "Stage.csv:3: the conveyor at column 0, row 0 leads to column -1, row 0, where no conveyor lies: every belt "
       "must close into a loop"},
      {"Conveyor_Down_5_0\nConveyor_Up\n",
       "Stage.csv:3: the conveyor at column 0, row 0 leads to column 5, row 0, where no conveyor lies: every belt "
       "must close into a loop"},
      {"Conveyor_Right,Conveyor_Down,Conveyor_Left\n,Conveyor_Up\n",
       "Stage.csv:3: the conveyors at column 0, row 0 and column 2, row 0 both lead to column 1, row 0: belts must "
       "not merge"},
      {"Conveyor_Right+Conveyor_Down,Conveyor_Left\n", "Stage.csv:3: two conveyors lie on column 0, row 0"},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadError(head + c.rows), c.error) << c.rows;
  // Loops close, also through a teleport.
  EXPECT_EQ(LoadError(head + "Conveyor_Right,Conveyor_Down\nConveyor_Up,Conveyor_Left\n"), "loaded");
  EXPECT_EQ(LoadError(head + "Conveyor_Down\nConveyor_Down\nConveyor_Down_0_0\n"), "loaded");
}

// A forced pang on the belt refills its column in the same step, before the belt moves: the tiles
// it carries were already on their way down, and must not keep that way once carried up.
TEST(Conveyor, CarriedTilesForgetAFallBegunInTheSameStep) {
  PuzzleTestStage stage(StageFixture("belt_forcepang.csv"));
  ASSERT_EQ(stage.loadError, "");
  ASSERT_TRUE(stage.Settle());
  EXPECT_EQ(stage.events.Count("pang 0,3 Muffin+SpecialFood"), 1);
  for (int y = 0; y < stage.board().Rows(); ++y)
    for (int x = 0; x < stage.board().Length(); ++x)
      EXPECT_EQ(stage.tile(x, y)->position, stage.tile(x, y)->cellPosition()) << x << "," << y;
}
