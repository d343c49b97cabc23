#pragma once
#include "engine/Curve.h"
#include "engine/Math.h"
#include "puzzle/objects/PuzzleTileAnimationBase.h"

// The shove a tile gets from a blast beside it, away from the bomb and back.
class PuzzleTileAnimation_NeighborBomb : public PuzzleTileAnimationBase {
 public:
  engine::Curve translateCurve;
  float move = 0;                // push distance in cell sizes
  engine::Vec3 direction{};      // unit vector from the bomb to the tile, set by the caller

  // A shove cut short, by a second blast or otherwise, first puts the tile back where it began: a
  // new shove that started from the pushed place would leave the tile off its cell for good.
  void Stop() override;

 protected:
  engine::Routine PlayRoutine() override;

 private:
  engine::Vec3 start_{};
  bool shoving_ = false;
};
