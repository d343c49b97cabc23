#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "player/InventoryLaunch.h"
#include "puzzle/StageAction.h"

class PuzzleManager;

// A stage record's actions played into a stage built from the record's seed: each one on the stage
// frame it was taken on, so the stage goes exactly as it went.
class StageReplay {
 public:
  struct Step {
    int64_t frame = 0;
    StageAction action;
  };
  // The record's (frame, text) pairs read as actions; none when one is not an action or the frames
  // go back in time, so the record cannot be replayed.
  static std::optional<StageReplay> Read(const std::vector<Inventory::Launch::Action>& recorded);

  // Applies every action due by the board's stage frame (at the start of a frame, where the
  // player's touches are read); false, and nothing more is applied, once the board refused one.
  bool ApplyDue(PuzzleManager& board);
  bool finished() const { return next_ >= steps_.size(); }
  // How many actions have been applied (or refused) so far.
  size_t applied() const { return next_; }
  bool failed() const { return failed_; }
  // The stage frame of the next action to apply; the last action's once finished.
  int64_t nextFrame() const;
  const std::vector<Step>& steps() const { return steps_; }

 private:
  std::vector<Step> steps_;
  size_t next_ = 0;
  bool failed_ = false;
};
