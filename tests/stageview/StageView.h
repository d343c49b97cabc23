#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/HeadlessBackend.h"
#include "engine/PointerInput.h"
#include "engine/SceneRenderer.h"
#include "engine/Surface.h"
#include "engine/World.h"
#include "puzzle/InMemoryPlayerState.h"
#include "tests/support/TempDir.h"

class PuzzleManager;
class PuzzleTile;

// A player state held in memory that hatches a chosen Nubling and counts its draws.
class HatchingPlayerState : public InMemoryPlayerState {
 public:
  std::optional<HatchedNubling> DrawNubling(Global::Grade) override {
    ++draws;
    return hatches;
  }
  std::optional<HatchedNubling> hatches;
  int draws = 0;
};

// The puzzle stage scene built from the text of a stage file, drawn headless at 720 × 1280 and
// played through the real pointer input, against a player state held in memory.
class StageView {
 public:
  // `beforeStart` may change the scene's layout before the stage is read and laid out.
  explicit StageView(const std::string& stageText, uint64_t seed = 1,
                     const std::function<void(engine::World&)>& beforeStart = {});
  ~StageView();
  StageView(const StageView&) = delete;
  StageView& operator=(const StageView&) = delete;

  PuzzleManager& board() const;
  PuzzleTile* tile(int x, int y) const;
  // Where a tile's picture is on the canvas.
  engine::Vec2 TileCentre(int x, int y) const;
  // A cell's width on the canvas, as the board is drawn.
  float CellOnScreen() const;
  // The centre of an object found by its name anywhere in the scene.
  engine::Vec2 CentreOf(const std::string& name) const;

  void Step(int frames = 1) { world.StepFrames(frames); }
  void StepSeconds(double seconds);
  // Steps until the board takes input and the mission popup has gone; false after `seconds`.
  bool SettleForInput(double seconds = 30);
  // Presses at `from`, moves to `to` over `frames` frames, releases.
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 6);
  void Tap(engine::Vec2 at);
  void TapObject(const std::string& name) { Tap(CentreOf(name)); }

  // Draws the frame and returns its pixels.
  engine::SurfacePtr Draw();

  testsupport::TempDir dir;
  engine::World world;
  engine::PointerInput input{world};
  engine::HeadlessBackend backend{720, 1280};
  engine::SceneRenderer renderer{backend};
  HatchingPlayerState player;
};

// A test of a stage whose exits lead somewhere: the fixture tables, an empty player, the popups'
// templates, fresh launch values, and empty scenes standing for the loading and main scenes, so a
// test sees where the stage sends the player, not what is there.
class StageExitsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The stage from its text, with the advert helper its popups call.
  void Build(const std::string& stageText, const std::function<void(engine::World&)>& beforeStart = {});

  testsupport::TempDir saveDir;
  std::optional<StageView> stage;
};

// A 6 × 6 board of four colours that the greedy bot plays; `mission` (fruit to collect) and `moves`
// decide how it ends.
std::string FruitStage(int mission, int moves);

// How many distinct colours a frame holds, sampled on a grid: a blank frame has one or two.
int DistinctColours(SDL_Surface& frame);
