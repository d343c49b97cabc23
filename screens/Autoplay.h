#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
class PointerInput;
class World;
}  // namespace engine
class MainScene_Hatch;
class PuzzleManager;
struct PuzzleAction;

// The game playing itself through the same input a player gives: taps and drags at the screen
// positions of controls and tiles. On the main scene it opens the hatch screen and hatches the
// first grade that has eggs (or waits for a refill); in a stage the greedy bot picks each move,
// made as a drag between the tiles' cells (or a double tap on a bomb); on a result popup it takes
// the way back to the main scene. It serves demos, soak runs and the end-to-end test.
class Autoplay {
 public:
  explicit Autoplay(engine::PointerInput& input) : input_(input) {}

  // Frames between two gestures, so every action's answer is on screen before the next one.
  static constexpr int kGapFrames = 12;
  static constexpr int kDragFrames = 8;
  static constexpr int kDoubleTapFrames = 6;
  // The result popups' buttons back to the main scene.
  static constexpr const char* kStageExitButton = "Home";

  // Call once per frame from the frame's input step.
  void RunFrame(engine::World& world);
  // The gestures made so far (taps, drags and double taps each count once).
  int gestures() const { return gestures_; }
  // Hatch runs that have come back to the main scene from their stage.
  int runsCompleted() const { return runsCompleted_; }

  // The moments worth a picture, each told once per run as it is on screen: "hatch-screen" (the egg
  // chosen, about to hatch), "board-cascade" (the first move's tiles popping and falling) and
  // "result-popup" (the stage's outcome, about to head home).
  std::function<void(const std::string& moment)> onMoment;
  // How long after the first move the board is photographed: its tiles are in the air by then.
  static constexpr int kCascadeFrames = 27;

 private:
  // A press, some moves and a release over a few frames; a tap is one of zero length.
  struct Gesture {
    engine::Vec2 from{}, to{};
    int64_t startFrame = 0;
    int frames = 0;
    int taps = 1;  // a double tap presses twice
  };

  void Continue(int64_t frame);
  void Tap(const engine::GameObject& target, int64_t frame);
  void Begin(Gesture gesture);
  // What to do on each screen; false when there is nothing to do this frame.
  bool PlayMainScene(engine::World& world, int64_t frame);
  bool PlayHatchScreen(MainScene_Hatch& hatch, int64_t frame);
  bool PlayStage(engine::World& world, PuzzleManager& board, int64_t frame);
  bool PerformMove(PuzzleManager& board, const PuzzleAction& action, int64_t frame);
  void Tell(const char* moment);
  // Follows the scenes: a stage that gave way to the main scene completes a run.
  void NoteScene(bool inStage);

  engine::PointerInput& input_;
  std::optional<Gesture> gesture_;
  int64_t nextFrame_ = 0;
  int gestures_ = 0;
  int runsCompleted_ = 0;
  bool wasInStage_ = false;
  int64_t firstMoveFrame_ = -1;  // of the stage on screen; -1 before its first move
  bool cascadeTold_ = false;
};
