/*
 * Evaluates curves built from keys, from points and from named presets, and compares them with
 * values worked out independently. A key is written as time, value, in-tangent and out-tangent,
 * and between two keys the curve is a cubic shaped by the facing tangents. Presets are held
 * against their closed formulas, the rest against hand-worked numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/Curve.h"

using namespace engine;

namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabolas with the same steepness, each a lower rebound than the last. They join without a
// gap: at t = 1/d the first gives n/d² = 1, and the second gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
  const float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return n * (t - 1.5f / d) * (t - 1.5f / d) + 0.75f;
  if (t < 2.5f / d) return n * (t - 2.25f / d) * (t - 2.25f / d) + 0.9375f;
  return n * (t - 2.625f / d) * (t - 2.625f / d) + 0.984375f;
}

// Pairs a preset with its formula; the name only serves to tell failures apart.
struct PresetCase {
  std::string name;
  Curve curve;
  std::function<float(float)> expected;
};

}  // namespace

TEST(Curve, PresetsFollowTheirEasingFunctions) {
  // The usual overshoot constant of the back easing, which carries the curve about 10 % past its
  // target.
  const float s = 1.70158f;
  PresetCase cases[] = {
      {"linear", Curve::Linear(), [](float t) { return t; }},
      {"in sine", Curve::EaseInSine(), [](float t) { return 1 - std::cos(t * kPi / 2); }},
      {"out sine", Curve::EaseOutSine(), [](float t) { return std::sin(t * kPi / 2); }},
      {"in-out sine", Curve::EaseInOutSine(), [](float t) { return (1 - std::cos(t * kPi)) / 2; }},
      {"in quad", Curve::EaseInQuad(), [](float t) { return t * t; }},
      {"out quad", Curve::EaseOutQuad(), [](float t) { return 1 - (1 - t) * (1 - t); }},
      {"in-out quad", Curve::EaseInOutQuad(),
       [](float t) { return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2; }},
      {"in cubic", Curve::EaseInCubic(), [](float t) { return t * t * t; }},
      {"out cubic", Curve::EaseOutCubic(), [](float t) { return 1 - std::pow(1 - t, 3.0f); }},
      {"in-out cubic", Curve::EaseInOutCubic(),
       [](float t) { return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2; }},
      {"out back", Curve::EaseOutBack(),
       [s](float t) { return 1 + (s + 1) * std::pow(t - 1, 3.0f) + s * std::pow(t - 1, 2.0f); }},
      {"out bounce", Curve::EaseOutBounce(), OutBounce},
      {"in bounce", Curve::EaseInBounce(), [](float t) { return 1 - OutBounce(1 - t); }},
  };
  for (const PresetCase& c : cases) {
    // Steps of 0.025 also test the stretches between keys, where a curve could drift from its
    // formula. The end points are checked more strictly afterwards, because an animation must
    // start and finish exactly on its values.
    for (int i = 0; i <= 40; ++i) {
      float t = i / 40.0f;
      EXPECT_NEAR(c.curve.Evaluate(t), c.expected(t), 2e-4f) << c.name << " at " << t;
    }
    EXPECT_FLOAT_EQ(c.curve.Evaluate(0), 0) << c.name;
    EXPECT_FLOAT_EQ(c.curve.Evaluate(1), 1) << c.name;
  }
}

TEST(Curve, BackOvershootsAndBumpsReturnToZero) {
  // The formula gives about 1.099 here: 1 - 2.70158 * 0.064 + 1.70158 * 0.16.
  EXPECT_GT(Curve::EaseOutBack().Evaluate(0.6f), 1.05f);

  Curve bump = Curve::Bump(0.35f);
  EXPECT_FLOAT_EQ(bump.Evaluate(0.35f), 1);
  EXPECT_FLOAT_EQ(bump.Evaluate(1), 0);
  EXPECT_GT(bump.Evaluate(0.2f), 0);

  // A refused-swap bump travels 42 % of the way and must end exactly where it started.
  Curve outAndBack = Curve::OutAndBack(0.42f, 0.45f);
  EXPECT_FLOAT_EQ(outAndBack.Evaluate(0.45f), 0.42f);
  EXPECT_FLOAT_EQ(outAndBack.Evaluate(1), 0);
  // The small allowance is for rounding only; the way out and back must not overshoot its peak.
  for (int i = 0; i <= 20; ++i) EXPECT_LE(outAndBack.Evaluate(i / 20.0f), 0.42f + 1e-6f);
}

TEST(Curve, HermiteBetweenKeysUsesTheTangents) {
  // Flat tangents give the smoothstep shape; a steep out-tangent pulls the curve up early.
  Curve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});
  EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);  // 3t² − 2t³
  Curve steep({{0, 0, 0, 4}, {1, 1, 0, 0}});
  // The out-tangent adds 4 * (t³ - 2t² + t) to the flat shape, so at a quarter the value is
  // 0.15625 + 0.5625 = 0.71875.
  EXPECT_NEAR(steep.Evaluate(0.25f), 0.15625f + 4 * (0.015625f - 0.125f + 0.25f), 1e-6f);
  // Keys over a different time range are evaluated in their own span.
  Curve wide({{2, 10, 0, 0}, {4, 20, 0, 0}});
  // Time 3 is halfway from 2 to 4, and flat tangents pass through the middle of 10 and 20.
  EXPECT_FLOAT_EQ(wide.Evaluate(3), 15);
}

TEST(Curve, HoldsItsEndValuesOutsideTheKeysAndSortsKeys) {
  // The later key is given first, so the held values below are right only if the keys were sorted
  // by time.
  Curve curve({{1, 5, 0, 0}, {0.5f, -2, 0, 0}});
  EXPECT_FLOAT_EQ(curve.Evaluate(-3), -2);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), -2);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 5);
  EXPECT_FLOAT_EQ(curve.Evaluate(7), 5);
  // NaN compares false with every time, and must still give a defined value, that of the first
  // key.
  EXPECT_FLOAT_EQ(curve.Evaluate(std::nanf("")), -2);

  EXPECT_FLOAT_EQ(Curve().Evaluate(0.5f), 0);
  EXPECT_FLOAT_EQ(Curve::Constant(0.7f).Evaluate(0.3f), 0.7f);
}

TEST(Curve, PiecewiseIsStraightBetweenPointsAndJumpsAtRepeatedTimes) {
  Curve curve = Curve::Piecewise({{0, 0}, {0.8f, 12}, {1.6f, 0}});
  // A quarter of the way to 0.8 gives 12 / 4 = 3, and halfway back down gives 6.
  EXPECT_NEAR(curve.Evaluate(0.2f), 3, 1e-5f);
  EXPECT_NEAR(curve.Evaluate(1.2f), 6, 1e-5f);

  Curve step = Curve::Piecewise({{0, 0}, {0.5f, 0}, {0.5f, 1}, {1, 1}});
  EXPECT_FLOAT_EQ(step.Evaluate(0.49f), 0);
  // Two points share the time 0.5, and the later one counts from that instant on.
  EXPECT_FLOAT_EQ(step.Evaluate(0.5f), 1);
  EXPECT_FLOAT_EQ(step.Evaluate(0.75f), 1);
}
