#pragma once
#include "engine/Component.h"
#include "engine/Curve.h"
#include "engine/Math.h"

// One curve-driven part of an effect object (a fade, a growth). Every part on an object plays at
// once when the effect plays; each runs its own routine over its own duration.
class PuzzleEffectBase : public engine::Component {
 public:
  float duration = 0;  // seconds
  engine::Curve curve = engine::Curve::Linear();  // progress 0..1 → factor

  // Starts this part's routine alone; a second Play while running runs a second one beside it.
  void Play();
  // Whether a routine of this part is still running.
  bool isPlaying() const { return running_ > 0; }

 protected:
  PuzzleEffectBase() = default;
  PuzzleEffectBase(const PuzzleEffectBase& other)
      : engine::Component(other), duration(other.duration), curve(other.curve) {}

  // The part's frame routine.
  virtual engine::Routine _PlayRoutine() = 0;
  // The curve's factor at a progress, clamped to 0..1.
  float Factor(float progress) const { return engine::Clamp01(curve.Evaluate(progress)); }

 private:
  engine::Routine Counted();
  int running_ = 0;
};
