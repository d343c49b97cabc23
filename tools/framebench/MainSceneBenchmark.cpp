// What one frame of the main scene costs, updated and drawn headless in software at 720 × 1280, or
// at --size WxH (target: 95th percentile under 4 ms, at 1440 × 2560 too). The room is that of a
// player a few days in: four Nublings and five pieces of furniture collected in the first room, its
// resident and, the care service running, a babysitter. The prompts the scene opens on start are
// closed first, so the frames are the room's own. Each frame is timed on its own; the median, the
// 95th and 99th percentiles are reported as counters (milliseconds).
#include <benchmark/benchmark.h>


#include <chrono>
#include <string>
#include <vector>

#include "data/ContentNames.h"
#include "data/DB.h"
#include "engine/GameObject.h"
#include "engine/HeadlessBackend.h"
#include "engine/Log.h"
#include "engine/PointerInput.h"
#include "engine/SceneList.h"
#include "engine/SceneRenderer.h"
#include "engine/World.h"
#include "player/Care.h"
#include "player/Inventory.h"
#include "player/SaveScope.h"
#include "screens/MainSceneLayout.h"
#include "shell/DataLoader.h"
#include "shell/ScenePaths.h"
#include "tools/benchsupport/BenchMain.h"
#include "tools/benchsupport/BenchSave.h"
#include "tools/benchsupport/DrawnGame.h"
#include "tools/benchsupport/Percentile.h"

namespace {

using benchsupport::Percentile;

benchsupport::FrameSize frameSize;
constexpr int kNublings = 4, kFurniture = 5;

// The save of the room described above, in the data folder now in use.
void CollectInTheFirstRoom() {
  DataLoader::Instance().Init();
  DB::Room* room = DB::room.Get(std::string(ContentNames::defaultRoom));
  if (!room) return;
  Inventory::SaveScope oneWrite;
  int nublings = 0, furniture = 0;
  for (auto& [id, nubling] : room->nublings)
    if (nublings++ < kNublings) Inventory::Nubling::Collect(*nubling);
  for (auto& [id, piece] : room->furnitures) piece->isCollected = furniture++ < kFurniture;
  Inventory::SetCare("Nanny Owl", 7200);
  Inventory::Save();
}

// `panning`: a finger drags the room strip to and fro all the while, so the strip moves every frame.
void RunMainSceneFrames(benchmark::State& state, bool panning) {
  engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
  const benchsupport::BenchSave save("nubling-bench-main");

  benchsupport::DrawnGame game(frameSize);
  engine::World& world = game.world;
  CollectInTheFirstRoom();  // the loader lives in the world
  engine::PointerInput& input = game.input;
  RegisterMainScene();
  engine::SceneList::Load(world, engine::SceneList::IndexOf(ScenePaths::kMainScene));
  world.StepFrames(2);
  for (const char* prompt : {"ExistCharacteristicPop", "ExistDiaryPop"})
    if (engine::GameObject* pop = world.FindByName(prompt)) pop->SetActive(false);
  world.StepFrames(120);  // the room settled, its pictures and text runs made

  const engine::Vec2 strip{360, 700};  // the room strip, between the top bar and the dock
  if (panning) input.PointerDown(0, strip);
  std::vector<double> frameMs;
  for (auto _ : state) {
    if (panning) {
      const float phase = static_cast<float>(world.frame() % 120) / 120.0f;
      input.PointerMove(0, {strip.x + 300 * (phase < 0.5f ? phase : 1 - phase), strip.y});
    }
    const auto start = std::chrono::steady_clock::now();
    world.Step();
    frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["median_ms"] = Percentile(frameMs, 0.5);
  state.counters["p95_ms"] = Percentile(frameMs, 0.95);
  state.counters["p99_ms"] = Percentile(frameMs, 0.99);
  engine::Log::SetSink({});
}

void BM_MainSceneFrame(benchmark::State& state) { RunMainSceneFrames(state, false); }
void BM_MainSceneFrameWhilePanning(benchmark::State& state) { RunMainSceneFrames(state, true); }

}  // namespace

BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_MainSceneFrameWhilePanning)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) { return benchsupport::RunBenchmarksAtSize(argc, argv, frameSize); }
