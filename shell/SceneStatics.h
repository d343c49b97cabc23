#pragma once
#include <cstdint>

#include "data/Global.h"

// The values that cross a scene change. Lower layers write what upper layers read (the puzzle's
// "continue" exit sets the room's reopen flag), so they live here, below both. The screens' and the
// puzzle's classes expose them under their own names, e.g.
//   static inline bool& isContinueSet = RoomFlags::isContinueSet;

// `PuzzleManager.eggGrade`, `useMilk` and `stageID`: what the hatch screen launches the stage with.
struct PuzzleLaunch {
  static inline Global::Grade eggGrade = Global::Grade::Common;
  static inline bool useMilk = false;
  static inline int stageID = 0;
  // The stage is being played again without spending an egg; the stage reads and clears it, so a
  // stage that fails to load gives back only an egg that was spent on it.
  static inline bool isRetry = false;
  // The seed of the stage's own random stream, drawn from the game's random source at each launch:
  // the stage draws from nothing else, so its seed and the player's actions rebuild it exactly.
  static inline uint64_t stageSeed = 1;
};

// `RoomManager.isContinueSet`: the main scene reopens the hatch screen at once when it starts.
struct RoomFlags {
  static inline bool isContinueSet = false;
};
