#pragma once
#include <vector>

#include "engine/Component.h"
#include "puzzle/objects/PuzzleEffectBase.h"

// An effect object: the curve-driven parts on its object play together, by themselves when the
// object is made if `playOnAwake` is set. The tile animations copy such objects onto the board.
class PuzzleEffect : public engine::ClonableComponent<PuzzleEffect> {
 public:
  bool playOnAwake = true;
  // A copy made for one pop removes itself once its parts, and those of the effects below it, have
  // run, so a long stage does not pile up spent effects.
  bool destroyAfterPlay = false;
  std::vector<PuzzleEffectBase*> effects;  // the parts on this object, in its order

  PuzzleEffect() = default;
  PuzzleEffect(const PuzzleEffect& other)
      : engine::ClonableComponent<PuzzleEffect>(other),
        playOnAwake(other.playOnAwake),
        destroyAfterPlay(other.destroyAfterPlay) {}

  void Play();

 protected:
  void Awake() override;

 private:
  engine::Routine DestroyWhenDone();
};
