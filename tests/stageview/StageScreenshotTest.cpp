// Headless pictures of the stage for a person to review: the board in the middle of a cascade and
// the victory popup. The tests check that they were written and are not blank.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "data/DB.h"
#include "data/Localization.h"
#include "engine/DataFolder.h"
#include "player/Inventory.h"
#include "puzzle/GreedyBot.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"
#include "tests/data/FixtureTables.h"
#include "tests/stageview/StageView.h"
#include "tests/support/ProcessState.h"
#include "ui/UI_PopupBehaviour.h"

namespace {

std::filesystem::path ShotFile(const std::string& name) {
  const char* build = std::getenv("NUBLING_BINARY_DIR");
  return std::filesystem::path(build ? build : ".") / name;
}

// Saves the frame and checks what a person would see first: a file, and a picture with content.
void ExpectShot(StageView& stage, const std::string& name) {
  engine::SurfacePtr frame = stage.Draw();
  ASSERT_TRUE(frame);
  const std::filesystem::path file = ShotFile(name);
  std::filesystem::remove(file);
  ASSERT_TRUE(engine::SaveSurfacePng(*frame, file.string()));
  EXPECT_GT(std::filesystem::file_size(file), 10000u);
  EXPECT_GT(DistinctColours(*frame), 40) << name << " looks blank";
}

// Random foods with two holes and a little ice, so the frame outlines more than a rectangle.
const char* kStage =
    "Puzzle Size,8,9\n"
    "Tile List,Muffin,Cake,Candy,Icecream,Juice\n"
    "Mission,Fruit,4,Ice,All\n"
    "Move,20\n"
    "Normal,Normal,Normal,Normal,Normal,Normal,Normal,Normal\n"
    "Normal,Normal,Ice,Normal,Normal,Ice,Normal,Normal\n"
    "Normal,Normal,Normal,Normal,Normal,Normal,Normal,Normal\n"
    "Normal,Normal,Normal,Empty,Empty,Normal,Normal,Normal\n"
    "Normal,Normal,Normal,Empty,Empty,Normal,Normal,Normal\n"
    "Normal,Normal,Normal,Normal,Normal,Normal,Normal,Normal\n"
    "Normal,Ice,Normal,Normal,Normal,Normal,Ice,Normal\n"
    "Normal,Normal,Normal,Normal,Normal,Normal,Normal,Normal\n"
    "Normal,Normal,Normal,Normal,Normal,Normal,Normal,Normal\n";

// The shipped phrases, so the pictures show the texts a player reads.
class StageScreenshot : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Localization::LoadPhraseTable()); }
  void TearDown() override { testsupport::ForgetProcessState(); }
};

}  // namespace

TEST_F(StageScreenshot, TheBoardInTheMiddleOfACascade) {
  StageView stage(kStage, 3);
  ASSERT_TRUE(stage.SettleForInput());
  std::optional<PuzzleAction> move = GreedyBot::Choose(stage.board());
  ASSERT_TRUE(move);
  ASSERT_TRUE(Perform(stage.board(), *move));
  // The pops burst 0.3 s after the swap and the tiles fly to the egg as the board refills.
  stage.StepSeconds(0.55);
  EXPECT_GT(stage.board().tilesInFlight(), 0) << "mid-cascade";
  ExpectShot(stage, "stageview-cascade.png");
}

TEST_F(StageScreenshot, TheVictoryPopup) {
  testsupport::TempDir saves;
  engine::DataFolder::SetOverride(saves.path());
  Localization::Clear();  // the tables bring their own few phrases; the shipped ones follow
  ASSERT_TRUE(fixtures::LoadTables());
  Localization::Clear();
  ASSERT_TRUE(Localization::LoadPhraseTable());
  {
    StageView stage("Puzzle Size,6,6\nTile List,Muffin,Cake,Candy,Icecream\nMission,Fruit,3\nMove,20\n");
    stage.player.hatches = HatchedNubling{.id = "Dustbun"};
    ASSERT_TRUE(stage.SettleForInput());
    PuzzleManager& board = stage.board();
    while (!board.isGameCleared) {
      std::optional<PuzzleAction> move = GreedyBot::Choose(board);
      ASSERT_TRUE(move && Perform(board, *move));
      while (!board.IsReadyForInput() && !board.isGameCleared) stage.Step();
    }
    engine::GameObject* victory = stage.world.FindByName("VictoryPopup");
    for (int frame = 0; frame < 600 && !victory->activeSelf(); ++frame) stage.Step();
    stage.StepSeconds(1.3 + 2.2 + 1.2);  // into the third step: the Nubling and its stars
    ASSERT_TRUE(victory->GetComponent<UI_PopupBehaviour>()->isOpend());
    ExpectShot(stage, "stageview-victory.png");
  }
  engine::DataFolder::ClearOverride();
}

TEST_F(StageScreenshot, TheDefeatChoicesAfterTheCountdown) {
  StageView stage("Puzzle Size,6,6\nTile List,Muffin,Cake,Candy,Icecream\nMission,Fruit,99\nMove,1\n");
  ASSERT_TRUE(stage.SettleForInput());
  std::optional<PuzzleAction> move = GreedyBot::Choose(stage.board());
  ASSERT_TRUE(move && Perform(stage.board(), *move));
  engine::GameObject* predefeat = stage.world.FindByName("PredefeatPopup");
  for (int frame = 0; frame < 600 && !predefeat->activeSelf(); ++frame) stage.Step();
  stage.StepSeconds(2);
  ExpectShot(stage, "stageview-predefeat.png");
  stage.StepSeconds(8);  // the count runs out, the egg breaks and the ways on appear
  ExpectShot(stage, "stageview-defeat.png");
}
