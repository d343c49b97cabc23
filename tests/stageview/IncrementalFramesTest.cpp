// A frame drawn only where it differs from the one before is the frame drawn whole, pixel for
// pixel: through a played stage's cascades, its popups fading in and out, and its victory.
#include <gtest/gtest.h>

#include <cstring>

#include "data/DB.h"
#include "data/Localization.h"
#include "engine/DataFolder.h"
#include "engine/HeadlessBackend.h"
#include "engine/SceneRenderer.h"
#include "puzzle/GreedyBot.h"
#include "player/Inventory.h"
#include "puzzle/PuzzleManager.h"
#include "tests/data/FixtureTables.h"
#include "tests/stageview/StageView.h"

namespace {

// How many pixels differ between two frames of the same size.
int DifferentPixels(SDL_Surface& a, SDL_Surface& b) {
  int different = 0;
  for (int y = 0; y < a.h; ++y) {
    const auto* rowA = static_cast<const uint32_t*>(a.pixels) + static_cast<ptrdiff_t>(y) * a.pitch / 4;
    const auto* rowB = static_cast<const uint32_t*>(b.pixels) + static_cast<ptrdiff_t>(y) * b.pitch / 4;
    for (int x = 0; x < a.w; ++x) different += rowA[x] != rowB[x] ? 1 : 0;
  }
  return different;
}

class IncrementalFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::DataFolder::SetOverride(saves.path());
    ASSERT_TRUE(fixtures::LoadTables());  // the victory draws a Nubling from them
    Localization::Clear();
    ASSERT_TRUE(Localization::LoadPhraseTable());
  }
  void TearDown() override {
    Localization::Clear();
    Inventory::Reset();
    DB::Clear();
    engine::DataFolder::ClearOverride();
  }
  testsupport::TempDir saves;
};

TEST_F(IncrementalFrames, AreTheFramesDrawnWhole) {
  StageView stage("Puzzle Size,6,6\nTile List,Muffin,Cake,Candy,Icecream\nMission,Fruit,3\nMove,20\n", 5);
  stage.player.hatches = HatchedNubling{.id = "Dustbun"};
  engine::HeadlessBackend wholeBackend(720, 1280);
  engine::SceneRenderer whole(wholeBackend);
  PuzzleManager& board = stage.board();
  int compared = 0, drawnInParts = 0;
  // From the mission popup through every move of a won stage, then into its victory popup with its
  // turning light.
  int64_t clearedAt = -1;
  for (int frame = 1; frame < 60 * 60 && (clearedAt < 0 || frame - clearedAt < 60 * 6); ++frame) {
    if (board.IsReadyForInput()) {
      std::optional<PuzzleAction> move = GreedyBot::Choose(board);
      ASSERT_TRUE(move && Perform(board, *move));
    }
    stage.Step();
    engine::SurfacePtr shown = stage.Draw();
    drawnInParts += stage.renderer.drewWhole() ? 0 : 1;
    if (clearedAt < 0 && board.isGameCleared) clearedAt = frame;
    // The reference draws every frame too, so both have made the same copies of pictures drawn at
    // one size frame after frame.
    whole.RedrawWhole();
    whole.Draw(stage.world);
    if (frame % 7 != 0) continue;
    engine::SurfacePtr reference = wholeBackend.renderer().ReadPixels();
    ASSERT_TRUE(shown && reference);
    ASSERT_EQ(DifferentPixels(*shown, *reference), 0) << "frame " << frame;
    ++compared;
  }
  EXPECT_GE(clearedAt, 0) << "the stage was won";
  EXPECT_GT(compared, 40);
  EXPECT_GT(drawnInParts, compared) << "most frames redraw only where they changed";
}

}  // namespace
