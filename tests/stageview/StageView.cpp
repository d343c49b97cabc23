#include "tests/stageview/StageView.h"

#include <fstream>
#include <set>

#include "engine/Builders.h"
#include "engine/DataFolder.h"
#include "engine/GameTime.h"
#include "engine/HitTest.h"
#include "engine/Random.h"
#include "engine/SceneList.h"
#include "engine/Services.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzlePanelGenerator.h"
#include "puzzle/PuzzleStageScene.h"
#include "puzzle/PuzzleTile.h"
#include "shell/AdServiceHelper.h"
#include "shell/SceneStatics.h"
#include "tests/data/FixtureTables.h"
#include "tests/support/ProcessState.h"
#include "ui/PublicTemplates.h"

StageView::StageView(const std::string& stageText, uint64_t seed,
                     const std::function<void(engine::World&)>& beforeStart) {
  std::filesystem::path file = dir / "Stage.csv";
  std::ofstream(file, std::ios::binary) << stageText;
  engine::Random::Shared().Seed(seed);
  PuzzleLaunch::stageSeed = seed;
  PuzzleManager::SetPlayerState(&player);
  PuzzlePanelGenerator::stageFileOverride = file;
  BuildPuzzleStage(world, nullptr);
  // The scene exists by now but has not run a frame, so layout changes made here are in place when
  // the first `Step` starts the stage.
  if (beforeStart) beforeStart(world);
  Step();
}

StageView::~StageView() {
  PuzzlePanelGenerator::stageFileOverride.reset();
  PuzzleManager::SetPlayerState(nullptr);
}

PuzzleManager& StageView::board() const { return *PuzzleManager::instance; }
PuzzleTile* StageView::tile(int x, int y) const { return board().GetTileOrNull(x, y); }

namespace {
// Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre: (100, 200) and (180,
// 280) give (140, 240).
engine::Vec2 Centre(const engine::GameObject& o) {
  engine::Vec2 c[4];
  engine::WorldCorners(o, c);
  return (c[0] + c[2]) * 0.5f;
}
}  // namespace

// Needs a cell that holds a tile, because the result of `tile` is dereferenced unchecked.
engine::Vec2 StageView::TileCentre(int x, int y) const { return Centre(tile(x, y)->tileImage->gameObject()); }

// Subtracting the mapped origin cancels the board's offset on the canvas and leaves only the
// scaled width.
float StageView::CellOnScreen() const {
  return PuzzleManager::BoardToWorld({PuzzleManager::tileSize, 0, 0}).x - PuzzleManager::BoardToWorld({}).x;
}

engine::Vec2 StageView::CentreOf(const std::string& name) const {
  engine::GameObject* o = world.Find(name);
  // A missing object gives a point off the canvas, so `TapObject` with a wrong name presses at
  // (-1, -1).
  return o ? Centre(*o) : engine::Vec2{-1, -1};
}

void StageView::StepSeconds(double seconds) { world.StepFrames(engine::SecondsToFrames(seconds)); }

// Takes at least one step, even for zero seconds. The popup is looked up again after each step,
// and one that does not exist counts as gone.
bool StageView::SettleForInput(double seconds) {
  const int64_t limit = world.frame() + engine::SecondsToFrames(seconds);
  do {
    Step();
    const engine::GameObject* popup = world.FindByName("MissionPopup");
    if (board().IsReadyForInput() && (!popup || !popup->activeSelf())) return true;
  } while (world.frame() < limit);
  return false;
}

void StageView::Drag(engine::Vec2 from, engine::Vec2 to, int frames) {
  input.PointerDown(0, from);
  // Starts at 1 because the press is already at `from`; the last pass has t = 1 and lands on `to`
  // before the release.
  for (int i = 1; i <= frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    input.PointerMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    Step();
  }
  input.PointerUp(0, to);
  Step();
}

void StageView::Tap(engine::Vec2 at) {
  input.PointerDown(0, at);
  input.PointerUp(0, at);
  Step();
}

engine::SurfacePtr StageView::Draw() {
  renderer.Draw(world);
  return backend.renderer().ReadPixels();
}

int DistinctColours(SDL_Surface& frame) {
  std::set<uint32_t> colours;
  for (int y = 0; y < frame.h; y += 8)
    for (int x = 0; x < frame.w; x += 8) {
      SDL_Color c = engine::ReadSurfacePixel(frame, x, y);
      // Packs the colour as 0xRRGGBB without alpha. A 720 × 1280 frame gives 90 × 160 = 14400
      // samples.
      colours.insert(static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b);
    }
  return static_cast<int>(colours.size());
}

std::string FruitStage(int mission, int moves) {
  return "Puzzle Size,6,6\n"
         "Tile List,Muffin,Cake,Candy,Icecream\n"
         "Mission,Fruit," + std::to_string(mission) + "\n"
         "Move," + std::to_string(moves) + "\n";
}

void StageExitsTest::SetUp() {
  engine::DataFolder::SetOverride(saveDir.path());
  testsupport::ForgetProcessState();
  ASSERT_TRUE(fixtures::LoadTables());
  PublicTemplates::Register();
  static const char* const kScenes[] = {"Scenes/Loading", "Scenes/MainScene", "Scenes/PuzzleStage"};
  for (const char* path : kScenes)
    engine::Builders::Register(path, [](engine::World& w, engine::GameObject*) { return &w.CreateObject("Empty"); });
  engine::SceneList::Set({kScenes[0], kScenes[1], kScenes[2]});
  PuzzleLaunch::stageID = 1;
}

void StageExitsTest::TearDown() {
  engine::Services::ResetToHeadless();
  testsupport::ForgetProcessState();
  engine::DataFolder::ClearOverride();
}

void StageExitsTest::Build(const std::string& stageText, const std::function<void(engine::World&)>& beforeStart) {
  // `emplace` destroys an earlier stage first, so its destructor resets the statics before the new
  // constructor sets them.
  stage.emplace(stageText, 1, beforeStart);
  stage->world.CreateObject("AdServiceHelper").AddComponent<AdServiceHelper>();
}
