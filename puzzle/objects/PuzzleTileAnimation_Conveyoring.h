#pragma once
#include "engine/Component.h"
#include "engine/Curve.h"
#include "puzzle/objects/PuzzleTileAnimation_Landing.h"

class PuzzleConveyor;

// A tile's ride on a belt: it slides off the piece it is leaving onto the next one (a teleport
// piece slides it off the board and back in at the far cell), then lands with the landing's bounce,
// in the belt's direction and over `landingDuration`. `duration` is one slide.
class PuzzleTileAnimation_Conveyoring : public PuzzleTileAnimation_Landing {
 public:
  engine::Curve translateCurve = engine::Curve::Linear();
  engine::Ref<PuzzleConveyor> conveyorData;  // the piece the tile is leaving; set before each play
  float landingDuration = 0;                 // seconds

  // One slide, two for a teleport, then the bounce.
  float GetDuration() const override;

 protected:
  engine::Routine PlayRoutine() override;

 private:
  engine::Routine Slide(engine::Vec3 from, engine::Vec3 to);
};
