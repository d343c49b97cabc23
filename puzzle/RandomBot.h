#pragma once
#include <cstdint>
#include <optional>

#include "engine/Random.h"
#include "puzzle/PuzzleAction.h"

// Plays an accepted action chosen uniformly, from a source of its own so the game's draws stay the
// game's.
class RandomBot {
 public:
  explicit RandomBot(uint64_t seed) : random_(seed) {}
  std::optional<PuzzleAction> Choose(const PuzzleManager& board);

 private:
  engine::Random random_;
};
