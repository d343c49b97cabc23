#include "puzzle/StageReplay.h"

#include "puzzle/PuzzleManager.h"

std::optional<StageReplay> StageReplay::Read(const std::vector<Inventory::Launch::Action>& recorded) {
  StageReplay replay;
  int64_t last = 1;  // the stage loads on its first frame; nothing is taken before
  for (const auto& [frame, text] : recorded) {
    std::optional<StageAction> action = StageAction::Parse(text);
    if (!action || frame < last) return std::nullopt;
    last = frame;
    replay.steps_.push_back({frame, *action});
  }
  return replay;
}

bool StageReplay::ApplyDue(PuzzleManager& board) {
  while (!failed_ && !finished() && steps_[next_].frame <= board.stageFrame()) {
    // A record from this stage as it is now is taken whole, and on its frame.
    if (steps_[next_].frame < board.stageFrame() || !Apply(board, steps_[next_].action)) failed_ = true;
    ++next_;
  }
  return !failed_;
}

int64_t StageReplay::nextFrame() const {
  if (steps_.empty()) return 0;
  return steps_[finished() ? steps_.size() - 1 : next_].frame;
}
