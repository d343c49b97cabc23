#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Random.h"
#include "puzzle/PuzzleAction.h"

namespace engine {
class GameObject;
class PointerInput;
class World;
}  // namespace engine
namespace DB {
class Room;
}
class MainScene_Hatch;
class PuzzleManager;

// How likely it is to reach for each of the extras when the chance comes: once per hatch, per
// move or per lost stage. Drawn from the autoplay's own random stream, so the game's own draws
// stay as its seed makes them.
struct AutoplayHabits {
  float milk = 0.5f;            // milk on a Common or Rare egg, when there is milk
  float milkAdvert = 0.3f;      // an advert for milk, when there is none
  float item = 0.08f;           // an item before a move, when there is one
  float itemAdvert = 0.03f;     // an advert for items before a move, when there are none
  float continueAdvert = 0.5f;  // the advert that continues a lost stage with more moves
  float skipAdvert = 0.2f;      // skipping an advert rather than watching it to the end
  // Buying the next room open (the first closed one after an open one) whenever the gems allow.
  float openRoom = 1;

  // Only hatching, moves and the way home.
  static AutoplayHabits None() { return {0, 0, 0, 0, 0, 0, 0}; }
};

// The game playing itself through the same input a player gives: taps and drags at the screen
// positions of controls and tiles. On the main scene it buys the next room open when it has the
// gems (through the room list, and the town map for a room of another town) and moves into it,
// then opens the hatch screen and hatches the first grade that has eggs (or waits for a refill); in
// a stage the greedy bot picks each move that a finger can make, made as a drag between the tiles'
// cells (or a double tap on a bomb); on a result popup it takes the way back to the main scene. Now and then it also does what players do
// besides: milk on the egg, an item before a move, an advert for milk, items or a continue, and
// skipping an advert. It serves demos, soak runs and the end-to-end test.
class Autoplay {
 public:
  using Habits = AutoplayHabits;

  explicit Autoplay(engine::PointerInput& input, uint64_t seed = 1, Habits habits = {});

  // Frames between two gestures, so every action's answer is on screen before the next one.
  static constexpr int kGapFrames = 12;
  static constexpr int kDragFrames = 8;
  static constexpr int kDoubleTapFrames = 6;
  // The result popups' buttons back to the main scene.
  static constexpr const char* kStageExitButton = "Home";
  // A stage always gives the player something to press soon: its board settles and takes input,
  // or the stage ends and its result popup offers a way on. Nothing to press for this long (game
  // time) is a stage that froze.
  static constexpr double kStallSeconds = 300;

  // Call once per frame from the frame's input step.
  void RunFrame(engine::World& world);
  // The gestures made so far (taps, drags and double taps each count once).
  int gestures() const { return gestures_; }
  // Hatch runs that have come back to the main scene from their stage.
  int runsCompleted() const { return runsCompleted_; }
  // A stage froze: it offered nothing to press for kStallSeconds (logged once, with the stage).
  bool stalled() const { return stalled_; }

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
  // Where a finger makes a board action: the press and the drag's direction (none for a double tap).
  struct Touch {
    engine::Vec2 at{};
    puzzle::Direction direction = puzzle::Direction::None;
  };

  void Continue(int64_t frame);
  void Tap(const engine::GameObject& target, int64_t frame);
  void TapAt(engine::Vec2 at, int64_t frame);
  void Begin(Gesture gesture);
  bool Chance(float likelihood);
  // What to do on each screen; false when there is nothing to do this frame.
  bool PlayAdvert(engine::World& world, int64_t frame);
  bool PlayMainScene(engine::World& world, int64_t frame);
  bool PlayRooms(engine::World& world, int64_t frame);
  bool PlayHatchScreen(engine::World& world, MainScene_Hatch& hatch, int64_t frame);
  bool PlayMilk(engine::World& world, MainScene_Hatch& hatch, int64_t frame);
  bool PlayStage(engine::World& world, PuzzleManager& board, int64_t frame);
  bool PlayMove(engine::World& world, PuzzleManager& board, int64_t frame);
  bool PlayItem(engine::World& world, const PuzzleManager& board, int64_t frame);
  bool PlayStageEnd(engine::World& world, const PuzzleManager& board, int64_t frame);
  // None when no tile of the action can be touched.
  static std::optional<Touch> FingerFor(engine::World& world, const PuzzleManager& board, const PuzzleAction& action);
  // Called when the board is ready again after a move: was it taken?
  void NoteAnswer(const PuzzleManager& board);
  void Tell(const char* moment);
  // Follows the scenes: a stage that gave way to the main scene completes a run.
  void NoteScene(bool inStage, int64_t frame);
  void WatchForStall(const PuzzleManager& board, int64_t frame);

  engine::PointerInput& input_;
  engine::Random random_;
  Habits habits_;
  std::optional<Gesture> gesture_;
  int64_t nextFrame_ = 0;
  int gestures_ = 0;
  int runsCompleted_ = 0;
  bool wasInStage_ = false;
  int64_t firstMoveFrame_ = -1;  // of the stage on screen; -1 before its first move
  bool cascadeTold_ = false;

  // Each extra is weighed once per chance: per visit of the hatch screen, per advert, per move
  // and per lost stage.
  bool milkAdvertWeighed_ = false, milkWeighed_ = false, wantMilk_ = false;
  bool advertWeighed_ = false;
  bool itemWeighed_ = false;
  bool continueWeighed_ = false;
  // An aimed item (bomb, health drink) chosen and waiting for its tile.
  bool aiming_ = false;
  // The room just bought, entered once its unlock has played.
  DB::Room* roomToEnter_ = nullptr;

  // The last move made and the moves left before it; the moves the board refused since it last
  // took one, never tried again on the same board.
  std::optional<PuzzleAction> lastMove_;
  int movesBeforeLastMove_ = 0;
  std::vector<PuzzleAction> refused_;

  int64_t lastGestureFrame_ = 0;
  bool stalled_ = false;
};
