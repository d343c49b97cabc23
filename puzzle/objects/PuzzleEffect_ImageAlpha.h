#pragma once
#include "engine/Visuals.h"
#include "puzzle/objects/PuzzleEffectBase.h"

// Fades the picture on its object from `start` to `end` alpha, its colour kept.
class PuzzleEffect_ImageAlpha : public engine::ClonableComponent<PuzzleEffect_ImageAlpha, PuzzleEffectBase> {
 public:
  float start = 1, end = 0;

 protected:
  engine::Routine _PlayRoutine() override;
};
