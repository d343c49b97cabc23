// What one frame of the UI gallery costs, updated and drawn headless in software at 720 × 1280, or
// at --size WxH (target: under 4 ms). The gallery holds every widget and two open popups, so it draws more than
// most screens of the game. Each frame is timed on its own; the median and the 95th percentile are
// reported as counters (milliseconds), besides Google Benchmark's mean time per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/HeadlessBackend.h"
#include "engine/Log.h"
#include "engine/PointerInput.h"
#include "engine/SceneList.h"
#include "engine/SceneRenderer.h"
#include "engine/World.h"
#include "shell/ScenePaths.h"
#include "shell/ShellScenes.h"
#include "tools/benchsupport/BenchMain.h"
#include "tools/benchsupport/Percentile.h"

namespace {

using benchsupport::Percentile;

benchsupport::FrameSize frameSize;

// `pointerBusy`: a finger scrolls the gallery's list up and down all the while, so layout, clipping
// and hit testing run every frame too.
void RunGalleryFrames(benchmark::State& state, bool pointerBusy) {
  engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
  engine::HeadlessBackend backend(frameSize.width, frameSize.height);
  engine::World world;
  engine::PointerInput input(world);
  engine::SceneRenderer renderer(backend);
  RegisterShellScenes();
  world.onDraw = [&] { renderer.Draw(world); };
  engine::SceneList::Load(world, engine::SceneList::IndexOf(ScenePaths::kGallery));
  world.StepFrames(60);  // popups open, pictures and text runs cached, as on a screen in use

  const engine::Vec2 list{430, 1000};  // the list in the gallery's middle band
  if (pointerBusy) input.PointerDown(0, list);
  std::vector<double> frameMs;
  for (auto _ : state) {
    if (pointerBusy) {
      const float phase = static_cast<float>(world.frame() % 120) / 120.0f;
      input.PointerMove(0, {list.x, list.y + 300 * (phase < 0.5f ? phase : 1 - phase)});
    }
    const auto start = std::chrono::steady_clock::now();
    world.Step();
    frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["median_ms"] = Percentile(frameMs, 0.5);
  state.counters["p95_ms"] = Percentile(frameMs, 0.95);
  engine::Log::SetSink({});
}

void BM_GalleryFrame(benchmark::State& state) { RunGalleryFrames(state, false); }
void BM_GalleryFrameWhileScrolling(benchmark::State& state) { RunGalleryFrames(state, true); }

}  // namespace

BENCHMARK(BM_GalleryFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_GalleryFrameWhileScrolling)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) { return benchsupport::RunBenchmarksAtSize(argc, argv, frameSize); }
