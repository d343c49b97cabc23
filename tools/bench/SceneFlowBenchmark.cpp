// The whole game playing itself headless, as a player's session would go: the start scene, the
// loading screen, the main scene, then hatch runs (hatch screen, stage, result popup, back home)
// until --runs of them are done, from a fresh save in a temporary folder (or in --save-dir DIR, kept
// afterwards, so that a second run starts as a player's next launch does). Every frame is updated,
// drawn in software at --size and timed on its own. It reports:
// - the frames' percentiles, the slowest frame and how many went over 16.7 and 33 ms;
// - the peak memory of the process;
// - the first frame of each visit to the main scene and to a stage;
// - the scene changes a player waits through, in frames and in seconds at 60 frames a second (each
//   frame slower than 1/60 s counting its own time): from the tap on the hatch screen's launch
//   button to the first frame of the stage's mission popup; from that popup closing to the stage
//   taking input; from the tap on a result popup's way home to the main scene taking input.
// With --slow MS, each frame slower than that is listed as it goes, with its number, its scene and
// the monotonic clock's seconds at its start (to pick the frame out of a profile recorded with
// `perf record -k CLOCK_MONOTONIC`, by `perf report --time`).
// Frames run back to back, except while pictures or other work are being made ahead on worker
// threads (the loading screen): those frames are held to 1/60 s, as on a screen, so the workers get
// the time they would have there.
// Targets: a frame's 99th percentile under 16.7 ms and none over 33 ms; the first frames under
// 16.7 ms at 720 × 1280; launch to mission popup and result to main scene each under 1.5 s, the
// stage taking input within 0.3 s of the mission popup closing.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/HeadlessBackend.h"
#include "engine/HitTest.h"
#include "engine/PointerInput.h"
#include "engine/SceneList.h"
#include "engine/ScenePreparation.h"
#include "engine/SceneRenderer.h"
#include "engine/World.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleStageScene.h"
#include "puzzle/UI_MissionPopup.h"
#include "screens/Autoplay.h"
#include "screens/MainSceneLayout.h"
#include "screens/room/RoomManager.h"
#include "shell/ScenePaths.h"
#include "tools/benchsupport/BenchSave.h"
#include "tools/benchsupport/BenchSize.h"
#include "tools/benchsupport/DrawnGame.h"
#include "tools/benchsupport/Percentile.h"

namespace {

using benchsupport::Percentile;

constexpr double kFrameMs = 1000.0 / 60;
constexpr int64_t kMaxFrames = 60 * 60 * 20;  // a session that takes longer has stalled

// A wait a player sits through: frames from one moment to another, and the seconds they take at
// 60 frames a second when every frame slower than that takes its own time.
struct Wait {
  const char* name;
  int64_t from = -1;
  std::vector<double> frames, seconds;

  void Start(int64_t frame) { from = frame; }
  bool running() const { return from >= 0; }
  void Stop(int64_t frame, const std::vector<double>& frameMs) {
    double ms = 0;
    for (int64_t f = from; f < frame; ++f) ms += std::max(kFrameMs, frameMs[static_cast<size_t>(f)]);
    frames.push_back(static_cast<double>(frame - from));
    seconds.push_back(ms / 1000);
    from = -1;
  }
  void Report() const {
    std::printf("%-34s", name);
    for (size_t i = 0; i < frames.size(); ++i) std::printf("  %.0f frames %.3f s", frames[i], seconds[i]);
    std::printf("%s\n", frames.empty() ? "  (not seen)" : "");
  }
};

bool Takes(engine::World& world, const engine::GameObject& control) {
  const auto* button = control.GetComponent<engine::Button>();
  if (!button || !control.activeInHierarchy() || !button->IsInteractable()) return false;
  engine::Vec2 corners[4];
  engine::WorldCorners(control, corners);
  for (const engine::GameObject* hit = engine::HitTest(world, (corners[0] + corners[2]) * 0.5f); hit; hit = hit->parent())
    if (hit == &control) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const benchsupport::FrameSize size = benchsupport::TakeSizeOption(argc, argv);
  int runs = 3;
  double slowMs = 0;  // 0: none listed
  std::filesystem::path keptSave;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
    if (std::string(argv[i]) == "--save-dir") keptSave = argv[i + 1];
    if (std::string(argv[i]) == "--slow") slowMs = std::atof(argv[i + 1]);
  }

  benchsupport::PrintOnlyLogErrors();
  const benchsupport::BenchSave save("nubling-bench-scenes", keptSave);
  const std::filesystem::path& saveDir = save.folder();

  benchsupport::DrawnGame game(size);
  engine::World& world = game.world;
  engine::PointerInput& input = game.input;
  game.renderer.pictures().RememberFirstPicturesIn(saveDir / "first-pictures.cache", size.width, size.height);
  RegisterPuzzleStageScene();
  RegisterMainScene();
  Autoplay autoplay(input);
  Wait launch{"launch tap to mission popup"}, missionToInput{"mission popup closed to input"},
      resultToHome{"result tap to main scene input"};
  world.onInput = [&] { autoplay.RunFrame(world); };
  autoplay.onMoment = [&](const std::string& moment) {
    if (moment == "hatch-screen") launch.Start(world.frame());
    if (moment == "result-popup") resultToHome.Start(world.frame());
  };

  std::vector<double> frameMs;  // by frame number - 1
  std::vector<double> mainFirst, stageFirst;
  int lastScene = -1;
  bool missionSeenOpen = false;
  const int mainIndex = engine::SceneList::IndexOf(ScenePaths::kMainScene);
  const int stageIndex = engine::SceneList::IndexOf(ScenePaths::kPuzzleStage);
  engine::SceneList::Load(world, engine::SceneList::IndexOf(ScenePaths::kStart));
  while (autoplay.runsCompleted() < runs && world.frame() < kMaxFrames) {
    const int scene = engine::SceneList::activeIndex();
    const auto start = std::chrono::steady_clock::now();
    world.Step();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    frameMs.push_back(ms);
    if (slowMs > 0 && ms > slowMs)
      std::printf("slow frame %lld: %.2f ms in %s at %.6f s\n", static_cast<long long>(world.frame()), ms,
                  engine::SceneList::paths()[static_cast<size_t>(scene)].c_str(), std::chrono::duration<double>(start.time_since_epoch()).count());
    if (const engine::ScenePreparation* preparation = engine::ScenePreparation::Current();
        preparation && (preparation->preparing() > 0 || engine::ScenePreparation::WorkUnderWay()))
      std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
    // The frame a scene was built at the end of is its predecessor's; the next one is its first.
    if (scene != lastScene && scene == mainIndex) mainFirst.push_back(ms);
    if (scene != lastScene && scene == stageIndex) stageFirst.push_back(ms);
    lastScene = scene;

    const int64_t frame = world.frame();
    const engine::GameObject* missionObject = world.FindByName("MissionPopup");
    const auto* mission = missionObject ? missionObject->GetComponent<UI_MissionPopup>() : nullptr;
    const bool missionOpen = mission && missionObject->activeInHierarchy() && mission->isOpend();
    if (missionOpen && launch.running()) launch.Stop(frame, frameMs);
    if (missionOpen) missionSeenOpen = true;
    if (!missionOpen && missionSeenOpen && scene == stageIndex) {
      missionSeenOpen = false;
      missionToInput.Start(frame);
    }
    if (missionToInput.running() && PuzzleManager::instance && PuzzleManager::instance->IsReadyForInput())
      missionToInput.Stop(frame, frameMs);
    if (resultToHome.running() && RoomManager::instance)
      if (const engine::GameObject* open = world.Find(MainScene::kOpenHatchButton); open && Takes(world, *open))
        resultToHome.Stop(frame, frameMs);
  }

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto over = [&](double limit) { return std::count_if(frameMs.begin(), frameMs.end(), [&](double ms) { return ms > limit; }); };
  std::printf("size %dx%d, %d hatch runs, %zu frames\n", size.width, size.height, autoplay.runsCompleted(), frameMs.size());
  std::printf("frames: p50 %.2f  p95 %.2f  p99 %.2f  max %.2f ms;  over 16.7 ms: %td, over 33 ms: %td\n",
              Percentile(frameMs, 0.5), Percentile(frameMs, 0.95), Percentile(frameMs, 0.99), Percentile(frameMs, 1.0),
              over(kFrameMs), over(2 * kFrameMs));
  std::printf("peak memory %.0f MB\n", static_cast<double>(usage.ru_maxrss) / 1024);
  std::printf("first frame of the main scene:");
  for (double ms : mainFirst) std::printf(" %.2f", ms);
  std::printf(" ms\nfirst frame of a stage:");
  for (double ms : stageFirst) std::printf(" %.2f", ms);
  std::printf(" ms\n");
  launch.Report();
  missionToInput.Report();
  resultToHome.Report();
  return autoplay.runsCompleted() >= runs ? 0 : 1;
}
