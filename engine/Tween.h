#pragma once
#include <functional>
#include <memory>

#include "engine/Curve.h"
#include "engine/Math.h"
#include "engine/Random.h"

namespace engine {

class GameObject;

// A tween: a value of an object's transform driven over game time, bound to that object. It runs as
// a routine on the object, so it dies with it (and when the object is switched off) without
// completing. A tween started on frame N first moves on frame N + 1 and reaches its end value, and
// calls its completion, on the frame its duration has passed (0.5 s → frame N + 30).
//
// A Tween value is a handle; dropping it leaves the tween running.
class Tween {
 public:
  Tween() = default;  // a handle to nothing: never active

  bool isActive() const;
  // Stops the tween. With `complete`, it first jumps to its end value and runs its completion.
  void Kill(bool complete = false);

  // Moves to a world point / a point in the parent's space. `ease` maps progress to the share of the
  // way travelled and may overshoot.
  static Tween Move(GameObject& owner, Vec3 to, float duration, Curve ease = Curve::Linear(),
                    std::function<void()> onComplete = {});
  static Tween LocalMove(GameObject& owner, Vec3 to, float duration, Curve ease = Curve::Linear(),
                         std::function<void()> onComplete = {});

  // Shakes the local position, rotation (Euler degrees) or scale: a jitter within ± `strength` on
  // each axis that changes `vibrato` times per second, dies away linearly and ends exactly on the
  // starting value. The jitter is drawn from `random` when the shake starts.
  static Tween ShakePosition(GameObject& owner, float duration, Vec3 strength, int vibrato, Random& random);
  static Tween ShakeRotation(GameObject& owner, float duration, Vec3 strength, int vibrato, Random& random);
  static Tween ShakeScale(GameObject& owner, float duration, Vec3 strength, int vibrato, Random& random);

  // Whether any tween bound to this object is running.
  static bool IsTweening(const GameObject& owner);
  // Kills every tween bound to this object; returns how many were running.
  static int KillAll(GameObject& owner, bool complete = false);

  struct State;

 private:
  explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}
  static Tween Start(GameObject& owner, float duration, std::function<void(float progress)> apply,
                     std::function<void()> onComplete);

  std::weak_ptr<State> state_;
};

}  // namespace engine
