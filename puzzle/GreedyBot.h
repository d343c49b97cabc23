#pragma once
#include <functional>
#include <optional>

#include "puzzle/PuzzleAction.h"

// Plays the accepted action with the highest score, the first one on ties. It reads the board and
// draws nothing, so it never changes how a seeded game goes.
class GreedyBot {
 public:
  // Which actions may be chosen; a player's finger, for one, cannot reach a tile it cannot see.
  using Allowed = std::function<bool(const PuzzleAction&)>;

  static std::optional<PuzzleAction> Choose(const PuzzleManager& board, const Allowed& allowed = {});
};
