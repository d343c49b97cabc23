#pragma once
#include <optional>
#include <string>

#include "puzzle/InMemoryPlayerState.h"

// The simulator's player: the item stock is the --items stock and clears are remembered for the
// run. Hatching is the game's own draw on the tables of the resources folder, on a player state that
// is never read from a save nor written to one.
class SimPlayerState : public InMemoryPlayerState {
 public:
  // Loads the tables for the hatch draw once; false (and nothing hatches) when they do not load.
  static bool PrepareHatching();

  std::optional<HatchedNubling> DrawNubling(Global::Grade grade) override;
};
