#pragma once
#include "engine/Math.h"
#include "puzzle/objects/PuzzleEffectBase.h"

// Scales its object from `start` to `end`.
class PuzzleEffect_Scale : public engine::ClonableComponent<PuzzleEffect_Scale, PuzzleEffectBase> {
 public:
  engine::Vec3 start{1, 1, 1}, end{1, 1, 1};

 protected:
  engine::Routine _PlayRoutine() override;
};
