// The game playing a stage by itself, through the pointer as a finger does: it only makes moves a
// finger can reach, never presses a refused move again, says when a stage froze, and now and then
// uses an item or takes the continue.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/GameTime.h"
#include "engine/Log.h"
#include "engine/ScriptedAdService.h"
#include "engine/Services.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"
#include "screens/Autoplay.h"
#include "tests/stageview/StageView.h"

using Global::ItemType;

namespace {

// The muffin at (0,0) sits in a cell the stage hides: it shows no picture and catches no finger.
// Swapping it right makes Muffin Muffin Muffin in the top row, the board's best move and its first.
const char* kHiddenMuffin =
    "Puzzle Size,5,5\n"
    "Tile List,Muffin,Cake,Candy,Icecream\n"
    "Mission,Fruit,99\n"
    "Move,10\n"
    "Muffin+Invisible,Cake,Muffin,Muffin,Candy\n"
    "Candy,Icecream,Candy,Icecream,Cake\n"
    "Cake,Candy,Muffin,Candy,Muffin\n"
    "Icecream,Muffin,Cake,Muffin,Icecream\n"
    "Candy,Cake,Candy,Cake,Candy\n";

class AutoplayStageTest : public StageExitsTest {
 protected:
  void SetUp() override {
    StageExitsTest::SetUp();
    engine::Services::Install<engine::ScriptedAdService>();
  }
  void TearDown() override {
    engine::Log::SetSink({});
    StageExitsTest::TearDown();
  }
  // The stage settled for its first move, then the autoplay's finger on it.
  void Play(const std::string& stageText, Autoplay::Habits habits = Autoplay::Habits::None(),
            const std::function<void(engine::World&)>& beforeStart = {}) {
    Build(stageText, beforeStart);
    ASSERT_TRUE(stage->SettleForInput());
    autoplay.emplace(stage->input, 1, habits);
    stage->world.onInput = [this] { autoplay->RunFrame(stage->world); };
  }
  PuzzleManager& board() { return stage->board(); }
  // Steps until `done` holds; false if it does not within `seconds`.
  bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
    for (int64_t frame = 0; frame < engine::SecondsToFrames(seconds); ++frame) {
      if (done()) return true;
      stage->Step();
    }
    return done();
  }

  std::optional<Autoplay> autoplay;
};

}  // namespace

TEST_F(AutoplayStageTest, AMoveWithAHiddenTileIsDraggedFromItsPartnerAndTakenOnce) {
  Play(kHiddenMuffin);
  PuzzleTile* cake = stage->tile(1, 0);
  ASSERT_TRUE(StepUntil([&] { return board().moveRemain() == 9; })) << "the swap was never taken";
  EXPECT_EQ(autoplay->gestures(), 1);
  EXPECT_EQ(stage->tile(0, 0), cake) << "the cake went into the hidden cell";
}

TEST_F(AutoplayStageTest, AStageThatNeverTakesInputAgainIsReportedAsFrozen) {
  std::string log;
  engine::Log::SetSink([&log](engine::Log::Level, std::string_view line) { log += std::string(line) + "\n"; });
  Play(FruitStage(99, 10));
  board().ableUserInput = false;  // as a board whose turn never ends
  stage->StepSeconds(Autoplay::kStallSeconds - 1);
  EXPECT_FALSE(autoplay->stalled());
  stage->StepSeconds(2);
  EXPECT_TRUE(autoplay->stalled());
  EXPECT_NE(log.find("autoplay: stage 1 froze: its board never took input again"), std::string::npos) << log;
}

TEST_F(AutoplayStageTest, WhenItsHabitComesItUsesAnItemOnATile) {
  Autoplay::Habits habits = Autoplay::Habits::None();
  habits.item = 1;
  Play(FruitStage(99, 10), habits, [](engine::World&) { PuzzleManager::playerState().AddItem(ItemType::Bomb, 1); });
  ASSERT_TRUE(StepUntil([&] { return stage->player.items[ItemType::Bomb] == 0; })) << "the bomb was never used";
  EXPECT_EQ(board().moveRemain(), 9) << "set off on a tile, before any move";
}

TEST_F(AutoplayStageTest, WhenItsHabitComesItWatchesTheAdvertThatContinuesALostStage) {
  Autoplay::Habits habits = Autoplay::Habits::None();
  habits.continueAdvert = 1;
  Play(FruitStage(99, 1), habits);
  ASSERT_TRUE(StepUntil([&] { return board().isRevived; }, 30)) << "the continue was never taken";
  EXPECT_EQ(board().moveRemain(), 5);
}
