// What a frame of the puzzle stage costs while it is played: the shipped stage 1, played by the
// autoplay's greedy bot through drags at the tiles' screen positions, updated and drawn headless in
// software at 720 × 1280, or at --size WxH (targets: 95th percentile under 4 ms, 99th under 8 ms, at
// 1440 × 2560 too). The frame that
// builds the stage is timed apart ("load_ms"); the percentiles count every frame after it, to the
// end of the stage and a few seconds of its result popup, and again split at the stage's end
// ("play_…" and "result_…"). When a play ends the next one starts with the next seed, so every
// frame kind is sampled.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "data/DB.h"
#include "engine/HeadlessBackend.h"
#include "engine/Log.h"
#include "engine/PointerInput.h"
#include "engine/Random.h"
#include "engine/SceneList.h"
#include "engine/SceneRenderer.h"
#include "engine/World.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleStageScene.h"
#include "screens/Autoplay.h"
#include "shell/ScenePaths.h"
#include "tools/benchsupport/BenchMain.h"
#include "tools/benchsupport/DrawnGame.h"
#include "tools/benchsupport/Percentile.h"

namespace {

using benchsupport::Percentile;

benchsupport::FrameSize frameSize;
constexpr int64_t kResultFrames = 3 * 60;    // the result popup's steps, after the stage ends
constexpr int64_t kMaxPlayFrames = 180 * 60;  // a play that takes longer is cut off

double MillisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_Stage1Autoplay(benchmark::State& state) {
  engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
  DB::LoadDB();  // the stage's texts and the hatch draw's tables
  benchsupport::DrawnGame game(frameSize);
  engine::World& world = game.world;
  engine::PointerInput& input = game.input;
  RegisterPuzzleStageScene();
  Autoplay autoplay(input);
  world.onInput = [&] { autoplay.RunFrame(world); };

  std::vector<double> frameMs, playMs, resultMs, loadMs;
  uint64_t seed = 1;
  int plays = 0;
  int64_t playStart = 0, endedAt = -1;
  auto startPlay = [&] {
    PuzzleLaunch::stageSeed = seed;
    engine::Random::Shared().Seed(seed++);
    PuzzleManager::stageID = 1;
    engine::SceneList::Load(world, engine::SceneList::IndexOf(ScenePaths::kPuzzleStage));
    loadMs.push_back(MillisecondsOf([&] { world.Step(); }));
    playStart = world.frame();
    endedAt = -1;
    ++plays;
  };
  auto playOver = [&] {
    const PuzzleManager* board = PuzzleManager::instance;
    if (!board) return true;
    if (endedAt < 0 && (board->isGameCleared || board->isDefeated())) endedAt = world.frame();
    return (endedAt >= 0 && world.frame() - endedAt >= kResultFrames) || world.frame() - playStart >= kMaxPlayFrames;
  };

  startPlay();
  for (auto _ : state) {
    if (playOver()) {
      state.PauseTiming();
      startPlay();
      state.ResumeTiming();
    }
    const bool ended = endedAt >= 0;
    const double ms = MillisecondsOf([&] { world.Step(); });
    frameMs.push_back(ms);
    (ended ? resultMs : playMs).push_back(ms);
  }
  state.counters["p50_ms"] = Percentile(frameMs, 0.50);
  state.counters["p95_ms"] = Percentile(frameMs, 0.95);
  state.counters["p99_ms"] = Percentile(frameMs, 0.99);
  state.counters["max_ms"] = Percentile(frameMs, 1.0);
  state.counters["load_ms"] = Percentile(loadMs, 0.5);
  // The same split at the stage's end: the board in play, then its result popup.
  state.counters["play_p50_ms"] = Percentile(playMs, 0.50);
  state.counters["play_p95_ms"] = Percentile(playMs, 0.95);
  state.counters["play_p99_ms"] = Percentile(playMs, 0.99);
  state.counters["result_p50_ms"] = Percentile(resultMs, 0.50);
  state.counters["result_p95_ms"] = Percentile(resultMs, 0.95);
  state.counters["result_p99_ms"] = Percentile(resultMs, 0.99);
  state.counters["plays"] = plays;
  engine::Log::SetSink({});
}

}  // namespace

BENCHMARK(BM_Stage1Autoplay)->Unit(benchmark::kMillisecond)->Iterations(20000);

int main(int argc, char** argv) { return benchsupport::RunBenchmarksAtSize(argc, argv, frameSize); }
