#pragma once
#include <optional>

#include "puzzle/PuzzleAction.h"

// Plays the accepted action with the highest score, the first one on ties. It reads the board and
// draws nothing, so it never changes how a seeded game goes.
class GreedyBot {
 public:
  static std::optional<PuzzleAction> Choose(const PuzzleManager& board);
};
