#pragma once
#include <memory>
#include <vector>

namespace engine {

// One key of a curve: the value at a time, with the slopes the curve leaves and enters it with.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at this key from the left
  float outTangent = 0;  // slope leaving this key to the right
  constexpr bool operator==(const Keyframe&) const = default;
};

// A keyframed curve, evaluated like a game engine's animation curve: cubic Hermite between
// neighbouring keys, held at the first and last value outside them. Animations evaluate it at a
// progress of 0..1 and use the result as an interpolation factor; factors outside 0..1 overshoot.
//
// The presets are keyframed too, so a preset and an artist's curve behave alike. Polynomial easings
// (quad, cubic, back, bounce pieces) are exact; the sine easings use keys a quarter (in-out: an eighth)
// apart with exact slopes and stay within 2e-4 of the true shape.
class Curve {
 public:
  Curve() = default;  // no keys: evaluates to 0 everywhere
  explicit Curve(std::vector<Keyframe> keys);

  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const;
  bool empty() const { return keys().empty(); }
  bool operator==(const Curve& other) const { return keys() == other.keys(); }

  // A curve through (time, value) points joined by straight lines.
  struct Point {
    float time, value;
  };
  static Curve Piecewise(const std::vector<Point>& points);

  static Curve Linear();  // 0 → 1
  static Curve Constant(float value);
  static Curve EaseInSine();
  static Curve EaseOutSine();
  static Curve EaseInOutSine();
  static Curve EaseInQuad();
  static Curve EaseOutQuad();
  static Curve EaseInOutQuad();
  static Curve EaseInCubic();
  static Curve EaseOutCubic();
  static Curve EaseInOutCubic();
  // Overshoots past 1 before settling; the usual overshoot is 1.70158 (about 10 %).
  static Curve EaseOutBack(float overshoot = 1.70158f);
  // Three bounces that settle on 1 (ease-out), or the mirror image that leaves 0 (ease-in).
  static Curve EaseOutBounce();
  static Curve EaseInBounce();
  // A smooth hump: 0 at 0, 1 at `peakTime`, 0 at 1, flat at all three.
  static Curve Bump(float peakTime);
  // Eases out from 0 to `peak` at `peakTime`, then eases back in to exactly 0 at 1.
  static Curve OutAndBack(float peak, float peakTime);

 private:
  // Shared between copies: a template's curves are copied into every copy of it, and never change.
  std::shared_ptr<const std::vector<Keyframe>> keys_;
};

}  // namespace engine
