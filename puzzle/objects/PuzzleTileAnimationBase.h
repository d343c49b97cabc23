#pragma once
#include "engine/AnimationBase.h"
#include "engine/GameObject.h"

class PuzzleTile;

// A timed animation of one tile. While it plays (from Play until its timing has run out, or Stop)
// the tile's animationCount counts it, which is what holds the turn loop back: the pacing of the
// whole puzzle is these delays and durations.
class PuzzleTileAnimationBase : public engine::AnimationBase<PuzzleTile> {
 public:
  engine::Ref<engine::GameObject> prefEffect;  // copied onto the board when the animation plays
  float effectDelay = 0;                      // seconds before that copy is made

  // Out of line, so the animation base is only ever built where PuzzleTile is complete.
  PuzzleTileAnimationBase();
  PuzzleTileAnimationBase(const PuzzleTileAnimationBase&);
  PuzzleTileAnimationBase& operator=(const PuzzleTileAnimationBase&) = delete;
  ~PuzzleTileAnimationBase() override;

  void Stop() override;

 protected:
  engine::Routine TimingRoutine(float addDelay) override;

  // The tile being animated; a kind's frame routine only runs while it exists.
  PuzzleTile& tile() const { return *targetObject.get(); }

 private:
  static engine::Routine EffectRoutine(engine::Ref<PuzzleTile> tile, engine::GameObject* effect, float wait);
  void Uncount();

  bool counted_ = false;
};
