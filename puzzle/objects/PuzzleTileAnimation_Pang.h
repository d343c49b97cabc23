#pragma once
#include "engine/Curve.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "puzzle/objects/PuzzleTileAnimationBase.h"

// The flight of a popped tile into the egg. The missions count the tile when it arrives, not when it
// pops; then the tile is gone.
class PuzzleTileAnimation_Pang : public PuzzleTileAnimationBase {
 public:
  engine::Ref<engine::GameObject> targetEgg;  // the egg's picture on the stage
  engine::Curve verticalTranslateCurve = engine::Curve::Linear();
  engine::Curve horizontalTranslateCurve = engine::Curve::Linear();
  engine::Vec2 scaling{1, 1};  // the scale on arrival
  engine::Curve xScaleCurve;
  engine::Curve yScaleCurve;
  // Whether the flight is seen; unseen, the tile takes the flight's time and arrives, unmoved.
  bool showsFlight = true;

 protected:
  engine::Routine PlayRoutine() override;
};
