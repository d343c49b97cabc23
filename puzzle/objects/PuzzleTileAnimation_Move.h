#pragma once
#include "engine/Curve.h"
#include "engine/Math.h"
#include "puzzle/objects/PuzzleTileAnimationBase.h"

// A slide of the tile toward a point: the swap, the refused-swap bump and the reshuffle. The curve
// says how far along the way the tile is; a bump's curve goes out and comes back.
class PuzzleTileAnimation_Move : public PuzzleTileAnimationBase {
 public:
  engine::Curve translateCurve = engine::Curve::Linear();
  engine::Vec3 targetPosition{};  // set by the caller before playing

 protected:
  engine::Routine PlayRoutine() override;
};
