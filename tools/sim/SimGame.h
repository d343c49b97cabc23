#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/World.h"
#include "tools/sim/SimMove.h"
#include "tools/sim/SimPlayerState.h"
#include "tools/sim/SimReport.h"

class PuzzleManager;
class StageReplay;

// Which stage to play: a stage number (a stage resource) or a stage file on disk.
struct SimStage {
  std::string argument;  // as given on the command line
  std::optional<int> number;
  std::filesystem::path file;
  static SimStage FromArgument(const std::string& argument);
};

// One play of a stage in a world of its own, driven move by move as a player would, against a
// player state held in memory. Nothing is saved.
class SimGame {
 public:
  enum class Outcome { Clear, Defeat, Open, Stall, LoadError, Refused };

  SimGame(const SimStage& stage, uint64_t seed, const SimItems& items, std::ostream* out, bool quiet);
  ~SimGame();

  // Plays the moves; then runs on until input reopens or the stage ends, and a won stage has drawn
  // its reward.
  Outcome Play(const std::vector<SimMove>& moves);
  // Plays a stage record's actions, each on its stage frame; then runs on as Play does. Refused
  // when the board did not take one of them.
  Outcome Replay(StageReplay& replay);

  const std::string& loadError() const { return loadError_; }
  int64_t frames() const { return world_.frame(); }
  int movesUsed() const { return startMoves_ - movesLeft_; }
  // The share (0 to 1) of each mission's count done by the opening cascade, before the first move.
  const std::vector<double>& openingShares() const { return openingShares_; }
  int shuffles() const { return report_.shuffles(); }

 private:
  PuzzleManager& board() const;
  bool InputOpen() const;
  bool Ended(const SimMove* next) const;
  // The frame on which a wait that began on `waitStart` has stalled, unless the board pops again
  // before: 30 s of game time after the later of the two.
  int64_t StallDeadline(int64_t waitStart) const;
  // Steps until the board takes a move or the stage ends; false when it stalls first.
  bool WaitForBoard(const SimMove* next);
  // Steps until the won stage has drawn its reward; false when it stalls first.
  bool WaitForReward();
  void Step();
  // Steps, first passing over the frames known to change nothing when the last thing done to the
  // world was a step (`justStepped`), never past `deadline`.
  void StepWithin(int64_t deadline, bool justStepped);
  // Notes what the opening cascade did, the first time the board takes a move or the stage ends.
  void TakeOpening();
  bool Make(const SimMove& move);
  // Runs on until input reopens or the stage ends, and reports the end.
  Outcome Finish();
  bool PlayBot();

  engine::World world_;
  SimPlayerState player_;
  SimReport report_;
  const SimStage& stage_;
  uint64_t seed_;
  std::string loadError_;
  int startMoves_ = 0;
  int movesLeft_ = 0;
  bool boardShown_ = false;  // the board was reported since input last opened
  std::vector<int> startRemain_;
  std::vector<double> openingShares_;
  bool openingTaken_ = false;
};
