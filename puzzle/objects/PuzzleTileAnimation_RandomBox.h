#pragma once
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "puzzle/objects/PuzzleTileAnimationBase.h"

class PuzzleHindrance;

// The reveal of an opened surprise box: effects travel from the box to the tile it turns into ice or
// stone, whose new look shows when the reveal ends.
class PuzzleTileAnimation_RandomBox : public PuzzleTileAnimationBase {
 public:
  engine::Ref<engine::GameObject> boxEffect;
  engine::Ref<engine::GameObject> lineEffect;
  engine::Ref<engine::GameObject> endPosEffect;
  engine::Ref<engine::GameObject> pangEffect;
  float boxEffect_duration = 1, boxEffect_delay = 0;
  float lineEffect_duration = 1, lineEffect_delay = 0;
  float endPosEffect_duration = 1, endPosEffect_delay = 0;
  float pangEffect_duration = 1, pangEffect_delay = 0;
  engine::Vec3 to{};
  engine::Ref<PuzzleTile> targetTile;
  engine::Ref<PuzzleHindrance> targetHindrance;

 protected:
  engine::Routine PlayRoutine() override;

 private:
  enum class EffectKind { Box, Line, EndPosition, Pang };
  engine::Routine EffectRoutine(EffectKind kind, engine::GameObject* effect, float wait, engine::Vec3 from,
                                engine::Vec3 target);
};
