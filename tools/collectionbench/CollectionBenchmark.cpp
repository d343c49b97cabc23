// What the collection book costs with every Nubling of the shipped tables collected (48): the
// frame that opens it, which builds every room's list and slot, and the frames of a finger
// scrolling it from top to bottom and flicking it back, updated and drawn headless in software at
// 720 × 1280 (or --size WxH). Target: the scrolling frames under 8 ms at the 99th percentile.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "data/DB.h"
#include "engine/GameObject.h"
#include "engine/GameTime.h"
#include "engine/HeadlessBackend.h"
#include "engine/HitTest.h"
#include "engine/PointerInput.h"
#include "engine/SceneList.h"
#include "engine/SceneRenderer.h"
#include "engine/ScrollView.h"
#include "engine/World.h"
#include "player/InventoryNubling.h"
#include "player/InventoryWebtoon.h"
#include "screens/MainSceneControls.h"
#include "screens/MainSceneLayout.h"
#include "screens/collection/CollectionLayout.h"
#include "screens/collection/CollectionViewer.h"
#include "screens/room/RoomManager.h"
#include "shell/ScenePaths.h"
#include "tools/benchsupport/BenchSave.h"
#include "tools/benchsupport/BenchSize.h"
#include "tools/benchsupport/DrawnGame.h"
#include "ui/UiBuild.h"

namespace {

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const size_t at = std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())));
  return values[at];
}

engine::Vec2 Centre(const engine::GameObject& o) {
  engine::Vec2 c[4];
  engine::WorldCorners(o, c);
  return (c[0] + c[2]) * 0.5f;
}

// Steps one frame and returns how long it took, in milliseconds.
double TimedStep(engine::World& world) {
  const auto start = std::chrono::steady_clock::now();
  world.Step();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const benchsupport::FrameSize size = benchsupport::TakeSizeOption(argc, argv);
  int passes = 3;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--passes") passes = std::max(1, std::atoi(argv[i + 1]));

  benchsupport::PrintOnlyLogErrors();
  const benchsupport::BenchSave save("nubling-bench-collection");

  benchsupport::DrawnGame game(size);
  engine::World& world = game.world;
  engine::PointerInput& input = game.input;
  RegisterMainScene();

  // A player who has every Nubling and has watched the first episode.
  engine::SceneList::Load(world, engine::SceneList::IndexOf(ScenePaths::kMainScene));
  Inventory::Webtoon::Add(RoomManager::kFirstEpisode);
  Inventory::Nubling::DrawAllNublingTest();
  int collected = 0;
  for (const auto& [id, nubling] : DB::nubling) collected += nubling->isCollected ? 1 : 0;
  // The room settles for a second at the game's pace, its pictures drawn once, before the player
  // reaches for the book: run back to back, those frames would leave the picture workers a small part of
  // the time they have in the game.
  for (int f = 0; f < engine::kFramesPerSecond; ++f) {
    const auto due = std::chrono::steady_clock::now() + std::chrono::microseconds(1'000'000 / engine::kFramesPerSecond);
    world.Step();
    std::this_thread::sleep_until(due);
  }

  const engine::GameObject* control = world.Find(MainScene::ControlPath(MainSceneControl::Collection));
  auto* viewer = dynamic_cast<CollectionViewer*>(RoomManager::instance->nublingPop.get());
  if (!control || !viewer) {
    std::fprintf(stderr, "the main scene has no collection\n");
    return 1;
  }
  std::vector<double> opening, scrolling;
  size_t firstPassFrames = 0;  // the first scroll draws every picture and text for the first time
  for (int pass = 0; pass < passes; ++pass) {
    const engine::Vec2 at = Centre(*control);
    input.PointerDown(0, at);
    input.PointerUp(0, at);
    opening.push_back(TimedStep(world));                                 // the tap is taken, the book built and drawn
    for (int f = 0; f < 30; ++f) scrolling.push_back(TimedStep(world));  // its show animation

    engine::GameObject& list = *UiBuild::PanelOf(*viewer).Find(std::string("Lists/") + CollectionLayout::kNublingList);
    auto& scroll = *list.GetComponent<engine::ScrollView>();
    // A finger pushes the list up a screen's third at a time until its end shows, then flicks it back.
    const engine::Vec2 middle = Centre(list);
    while (scroll.verticalNormalizedPosition() > 0.001f) {  // 1 with its top showing, 0 with its end
      input.PointerDown(0, {middle.x, middle.y - 400});
      for (int f = 1; f <= 16; ++f) {
        input.PointerMove(0, {middle.x, middle.y - 400 + 50.0f * static_cast<float>(f)});
        scrolling.push_back(TimedStep(world));
      }
      input.PointerUp(0, {middle.x, middle.y + 400});
      for (int f = 0; f < 20; ++f) scrolling.push_back(TimedStep(world));
    }
    input.PointerDown(0, {middle.x, middle.y + 400});
    for (int f = 1; f <= 4; ++f) {
      input.PointerMove(0, {middle.x, middle.y + 400 - 200.0f * static_cast<float>(f)});
      scrolling.push_back(TimedStep(world));
    }
    input.PointerUp(0, {middle.x, middle.y - 400});
    for (int f = 0; f < 120; ++f) scrolling.push_back(TimedStep(world));  // the glide back up
    viewer->ClosePopup();
    world.StepFrames(30);
    if (pass == 0) firstPassFrames = scrolling.size();
  }

  std::printf("size %dx%d, %d Nublings collected, %d passes, %zu scrolling frames\n", size.width, size.height,
              collected, passes, scrolling.size());
  std::printf("opening frame: first %.2f ms, later %.2f ms (median)\n", opening.front(),
              opening.size() > 1 ? Percentile({opening.begin() + 1, opening.end()}, 0.5) : opening.front());
  std::printf("scrolling frames: p50 %.2f  p95 %.2f  p99 %.2f  max %.2f ms\n", Percentile(scrolling, 0.5),
              Percentile(scrolling, 0.95), Percentile(scrolling, 0.99), Percentile(scrolling, 1.0));
  const std::vector<double> first(scrolling.begin(), scrolling.begin() + static_cast<std::ptrdiff_t>(firstPassFrames));
  std::printf("first scroll only: p99 %.2f  max %.2f ms\n", Percentile(first, 0.99), Percentile(first, 1.0));
  if (firstPassFrames < scrolling.size()) {
    const std::vector<double> later(scrolling.begin() + static_cast<std::ptrdiff_t>(firstPassFrames), scrolling.end());
    std::printf("later scrolls: p99 %.2f  max %.2f ms\n", Percentile(later, 0.99), Percentile(later, 1.0));
  }
  return 0;
}
