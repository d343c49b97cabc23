#pragma once
#include <string>
#include <vector>

#include "puzzle/objects/PuzzleTileAnimationBase.h"

// The burst of a tile popping, breaking or going off. Its start is where a broken ice or stone tile
// changes its look; it may also remove the tile or send it back to the match check.
class PuzzleTileAnimation_PangEffect : public PuzzleTileAnimationBase {
 public:
  std::string pangSoundCode;
  std::vector<std::string> pangSound;  // one is chosen at random, the first time only
  bool destroyAfterEffect = false;
  bool pangCheckAfterEffect = false;
  bool isSpawnedEffect = false;

 protected:
  engine::Routine PlayRoutine() override;
};
