#pragma once
#include "engine/Curve.h"
#include "engine/Math.h"
#include "puzzle/PuzzleTypes.h"
#include "puzzle/objects/PuzzleTileAnimationBase.h"

// The bounce of a tile coming to rest: a small overshoot in the direction it arrived from and a
// squash, both returning to where they started.
class PuzzleTileAnimation_Landing : public PuzzleTileAnimationBase {
 public:
  float verticalTranslate = 0;    // overshoot in cell sizes
  float horizontalTranslate = 0;  // overshoot in cell sizes
  engine::Curve verticalTranslateCurve;
  engine::Curve horizontalTranslateCurve;
  engine::Vec2 scaling{};  // squash amounts
  engine::Curve xScaleCurve;
  engine::Curve yScaleCurve;
  // Whether the squash is seen; unseen, only the overshoot plays (it moves the tile, so tiles
  // falling onto it wait for it the same).
  bool showsSquash = true;

 protected:
  engine::Routine PlayRoutine() override;
  // The bounce itself, over `seconds`, for a tile that arrived travelling in `direction` (None
  // bounces as Down); the belt ride ends with the same bounce.
  engine::Routine Bounce(puzzle::Direction direction, float seconds);
};
