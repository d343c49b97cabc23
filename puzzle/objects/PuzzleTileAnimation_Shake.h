#pragma once
#include "engine/Math.h"
#include "puzzle/objects/PuzzleTileAnimationBase.h"

// The crack of ice or stone hit without breaking: the picture jitters in place and settles back.
class PuzzleTileAnimation_Shake : public PuzzleTileAnimationBase {
 public:
  engine::Vec3 positionShake{};
  engine::Vec3 rotationShake{};
  engine::Vec3 scaleShake{};

 protected:
  engine::Routine PlayRoutine() override;
};
