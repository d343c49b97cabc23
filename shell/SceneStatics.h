#pragma once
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
};

// `RoomManager.isContinueSet`: the main scene reopens the hatch screen at once when it starts.
struct RoomFlags {
  static inline bool isContinueSet = false;
};
