// How long a stage the game stopped in takes to come back: from the stage's build to the end of its
// first frame, in which it replays its record of 20 moves, each taken a second after the board
// took input (target: under 100 ms). The stage is a shipped one with its effects, as the game shows
// it; the record is made by the greedy bot in the game, with the continue when the moves run out.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "data/DB.h"
#include "engine/DataFolder.h"
#include "engine/GameTime.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "player/Inventory.h"
#include "player/InventoryLaunch.h"
#include "puzzle/GreedyBot.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleStageScene.h"
#include "puzzle/StageResume.h"
#include "shell/PuzzleLaunchRules.h"
#include "shell/SoundTemplates.h"
#include "ui/PublicTemplates.h"

namespace {

constexpr int kStage = 50;  // 18 moves and a continue: enough for 20
constexpr int kMoves = 20;

// The launch of the stage, played in the game for 20 moves and left as a kill would leave it.
Inventory::Launch::Record RecordTwentyMoves() {
  if (!DB::LoadDB()) throw std::runtime_error(DB::loadError);
  Inventory::Load();
  Inventory::AddEgg(Global::Grade::Common, 1);
  if (!PuzzleLaunchRules::StartNewGame(Global::Grade::Common, false, kStage)) throw std::runtime_error("no launch");
  engine::World world;
  BuildPuzzleStage(world, nullptr);
  int moves = 0, readyFor = 0;
  while (moves < kMoves) {
    if (world.frame() > 60 * 600) throw std::runtime_error("the bot could not make 20 moves");
    world.Step();
    PuzzleManager& board = *PuzzleManager::instance;
    if (board.isDefeated()) board.OnContinueByWatchAds();
    readyFor = board.IsReadyForInput() ? readyFor + 1 : 0;
    if (readyFor < engine::SecondsToFrames(1)) continue;
    readyFor = 0;
    if (const std::optional<PuzzleAction> action = GreedyBot::Choose(board); action && Perform(board, *action)) ++moves;
  }
  std::optional<Inventory::Launch::Record> record = Inventory::Launch::Resumable();
  if (!record) throw std::runtime_error("no record");
  return *record;
}

void ResumeTwentyMoves(benchmark::State& state) {
  engine::Log::SetSink([](engine::Log::Level level, std::string_view line) {
    if (level == engine::Log::Level::Error) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  });
  const auto saveDir = std::filesystem::temp_directory_path() / ("nubling-bench-resume-" + std::to_string(::getpid()));
  std::filesystem::remove_all(saveDir);
  engine::DataFolder::SetOverride(saveDir);
  engine::Random::Shared().Seed(1);
  RegisterSoundTemplates();
  PublicTemplates::Register();
  const Inventory::Launch::Record record = RecordTwentyMoves();
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<engine::World>();
    StageResume::Prepare(record, StageResume::Mode::CatchUp);
    state.ResumeTiming();
    BuildPuzzleStage(*world, nullptr);
    world->Step();
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.counters["actions"] = static_cast<double>(record.actions.size());
  state.counters["frames"] = static_cast<double>(record.actions.back().frame);
  std::filesystem::remove_all(saveDir);
}

}  // namespace

BENCHMARK(ResumeTwentyMoves)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
