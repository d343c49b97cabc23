#include "engine/Curve.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

namespace {

constexpr float kHalfPi = 1.57079632679489662f;

// Keys at `segments` + 1 even steps over 0..1 on a smooth function, each with its exact slope.
Curve Sampled(const std::function<float(float)>& f, const std::function<float(float)>& slope, int segments) {
  std::vector<Keyframe> keys;
  for (int i = 0; i <= segments; ++i) {
    float t = static_cast<float>(i) / segments;
    keys.push_back({t, f(t), slope(t), slope(t)});
  }
  return Curve(std::move(keys));
}

// The mirror image g(t) = 1 − f(1 − t): an ease-out turned into its ease-in.
Curve Mirrored(const Curve& curve) {
  std::vector<Keyframe> keys;
  for (auto it = curve.keys().rbegin(); it != curve.keys().rend(); ++it)
    keys.push_back({1 - it->time, 1 - it->value, it->outTangent, it->inTangent});
  return Curve(std::move(keys));
}

}  // namespace

Curve::Curve(std::vector<Keyframe> keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  keys_ = std::make_shared<const std::vector<Keyframe>>(std::move(keys));
}

const std::vector<Keyframe>& Curve::keys() const {
  static const std::vector<Keyframe> none;
  return keys_ ? *keys_ : none;
}

float Curve::Evaluate(float time) const {
  if (!keys_ || keys_->empty()) return 0;
  const std::vector<Keyframe>& keys = *keys_;
  if (!(time > keys.front().time)) return keys.front().value;  // also catches NaN
  if (time >= keys.back().time) return keys.back().value;
  // Curves have a handful of keys: a walk from the start beats a binary search.
  auto next = keys.begin() + 1;
  while (next->time <= time) ++next;
  const Keyframe& k1 = *next;
  const Keyframe& k0 = *(next - 1);
  float span = k1.time - k0.time;
  float s = (time - k0.time) / span;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

Curve Curve::Piecewise(const std::vector<Point>& points) {
  std::vector<Keyframe> keys;
  for (const Point& p : points) keys.push_back({p.time, p.value});
  // Hermite segments whose end slopes both equal the chord are exactly straight.
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    float span = keys[i + 1].time - keys[i].time;
    float slope = span > 0 ? (keys[i + 1].value - keys[i].value) / span : 0;
    keys[i].outTangent = slope;
    keys[i + 1].inTangent = slope;
  }
  return Curve(std::move(keys));
}

Curve Curve::Linear() { return Curve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }

Curve Curve::Constant(float value) { return Curve({{0, value}}); }

Curve Curve::EaseInSine() {
  return Sampled([](float t) { return 1 - std::cos(t * kHalfPi); },
                 [](float t) { return kHalfPi * std::sin(t * kHalfPi); }, 4);
}

Curve Curve::EaseOutSine() {
  return Sampled([](float t) { return std::sin(t * kHalfPi); }, [](float t) { return kHalfPi * std::cos(t * kHalfPi); },
                 4);
}

Curve Curve::EaseInOutSine() {
  return Sampled([](float t) { return (1 - std::cos(t * 2 * kHalfPi)) / 2; },
                 [](float t) { return kHalfPi * std::sin(t * 2 * kHalfPi); }, 8);
}

Curve Curve::EaseInQuad() { return Curve({{0, 0, 0, 0}, {1, 1, 2, 2}}); }
Curve Curve::EaseOutQuad() { return Curve({{0, 0, 2, 2}, {1, 1, 0, 0}}); }
Curve Curve::EaseInOutQuad() { return Curve({{0, 0, 0, 0}, {0.5f, 0.5f, 2, 2}, {1, 1, 0, 0}}); }
Curve Curve::EaseInCubic() { return Curve({{0, 0, 0, 0}, {1, 1, 3, 3}}); }
Curve Curve::EaseOutCubic() { return Curve({{0, 0, 3, 3}, {1, 1, 0, 0}}); }
Curve Curve::EaseInOutCubic() { return Curve({{0, 0, 0, 0}, {0.5f, 0.5f, 3, 3}, {1, 1, 0, 0}}); }

Curve Curve::EaseOutBack(float overshoot) {
  // 1 + (s + 1)(t − 1)³ + s(t − 1)² is a cubic: one Hermite segment holds it exactly.
  return Curve({{0, 0, overshoot + 3, overshoot + 3}, {1, 1, 0, 0}});
}

Curve Curve::EaseOutBounce() {
  // Four parabolas n(t − c)² + h meeting at value 1; each key carries the slopes of both sides.
  constexpr float d = 2.75f;
  return Curve({{0, 0, 0, 0},
                {1 / d, 1, 5.5f, -2.75f},
                {2 / d, 1, 2.75f, -1.375f},
                {2.5f / d, 1, 1.375f, -0.6875f},
                {1, 1, 0.6875f, 0.6875f}});
}

Curve Curve::EaseInBounce() { return Mirrored(EaseOutBounce()); }

Curve Curve::Bump(float peakTime) { return Curve({{0, 0}, {peakTime, 1}, {1, 0}}); }

Curve Curve::OutAndBack(float peak, float peakTime) {
  // A quadratic ease-out up to the peak and a quadratic ease-in back down.
  float rise = peakTime > 0 ? 2 * peak / peakTime : 0;
  float fall = peakTime < 1 ? -2 * peak / (1 - peakTime) : 0;
  return Curve({{0, 0, rise, rise}, {peakTime, peak, 0, 0}, {1, 0, fall, fall}});
}

}  // namespace engine
