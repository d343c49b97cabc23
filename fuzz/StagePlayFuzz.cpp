// A stage read from the input and played for a few moves, headless on the fixed-step clock: the
// input is the stage's text, a NUL byte, then the moves, three bytes each (what, column, row).
// Whatever a stage file the reader accepts and whatever the player does, the board never crashes.
// A board that does not settle in time ends the play quietly: a stage too big for its colours may
// cascade for ever, which the content checker refuses, not the game.
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/Random.h"
#include "engine/World.h"
#include "fuzz/FuzzInput.h"
#include "puzzle/InMemoryPlayerState.h"
#include "puzzle/PuzzleAction.h"
#include "puzzle/PuzzleItem.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzlePanelGenerator.h"
#include "puzzle/PuzzleStageScene.h"
#include "puzzle/PuzzleTile.h"
#include "shell/SceneStatics.h"

namespace {

constexpr size_t kMaxMoves = 8;
constexpr int64_t kSettleFrames = 10 * 60;
constexpr puzzle::Direction kDirections[] = {puzzle::Direction::Left, puzzle::Direction::Right, puzzle::Direction::Up,
                                             puzzle::Direction::Down};
constexpr Global::ItemType kItems[] = {Global::ItemType::Bomb, Global::ItemType::HealthDrink,
                                       Global::ItemType::AddMoveCount};

std::filesystem::path stageFile;

bool Settle(engine::World& world, const PuzzleManager& board) {
  for (int64_t frame = 0; frame < kSettleFrames; ++frame) {
    world.Step();
    const bool ended = board.isGameCleared || board.isDefeated();
    if ((ended || board.IsReadyForInput()) && board.tilesInFlight() == 0) return true;
  }
  return false;
}

void UseItem(Global::ItemType type, PuzzleTile* tile) {
  for (PuzzleItem* item : PuzzleItem::items)
    if (item->itemType == type) item->UseItem(item->isImmediate() ? nullptr : tile);
}

// One move: the low three bits choose a swap direction, a double tap, a tap, an item or the
// continue; the higher bits choose the item.
void Move(PuzzleManager& board, uint8_t what, uint8_t column, uint8_t row) {
  const puzzle::Cell cell{column % board.Length(), row % board.Rows()};
  PuzzleTile* tile = board.GetTileOrNull(cell);
  if (PuzzleTile::IsPlaceholder(tile)) tile = nullptr;
  switch (what % 8) {
    case 4:
      Perform(board, {PuzzleAction::Kind::DoubleTap, cell});
      break;
    case 5:
      if (tile) tile->OnTap();
      break;
    case 6:
      UseItem(kItems[(what / 8) % 3], tile);
      break;
    case 7:  // offered only on a defeat
      if (board.isDefeated()) board.OnContinueByWatchAds();
      break;
    default:
      Perform(board, {PuzzleAction::Kind::Swap, cell, kDirections[what % 8]});
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::SilenceLog();
  // Headless as the tests are, also when an input is replayed by hand.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::filesystem::path shm = "/dev/shm";
  stageFile = (std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
              ("nubling-fuzz-stage-" + std::to_string(getpid()) + ".csv");
  PuzzlePanelGenerator::stageFileOverride = stageFile;
  // The rules play the same without the painted board and the effects, at a fraction of the cost.
  puzzleStageWithPresentation = false;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = fuzzing::AsText(data, size);
  const size_t split = std::min(input.find('\0'), input.size());
  std::ofstream(stageFile, std::ios::binary | std::ios::trunc) << input.substr(0, split);
  const std::string_view moves = input.substr(std::min(split + 1, input.size()));

  InMemoryPlayerState player;
  for (Global::ItemType item : kItems) player.AddItem(item, 3);
  PuzzleManager::SetPlayerState(&player);
  PuzzleLaunch::isRetry = true;  // no egg was spent on this play
  engine::Random::Shared().Seed(1);
  PuzzleLaunch::stageSeed = 1;
  {
    engine::World world;
    BuildPuzzleStage(world, nullptr);
    world.Step();  // the stage loads on its first frame
    auto* generator = world.FindByName("PuzzlePanelGenerator")->GetComponent<PuzzlePanelGenerator>();
    PuzzleManager* board = PuzzleManager::instance;
    if (!generator->loadError() && board && Settle(world, *board)) {
      for (size_t at = 0; at + 3 <= moves.size() && at / 3 < kMaxMoves; at += 3) {
        Move(*board, static_cast<uint8_t>(moves[at]), static_cast<uint8_t>(moves[at + 1]),
             static_cast<uint8_t>(moves[at + 2]));
        if (!Settle(world, *board)) break;
      }
    }
  }
  PuzzleManager::SetPlayerState(nullptr);
  return 0;
}
