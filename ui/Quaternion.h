#pragma once
#include "engine/Math.h"

namespace ui {

// Rotations as the popup animations blend them: Euler angles in degrees (applied z, then x, then y,
// like the layouts were authored) turned into quaternions, blended component-wise and normalised.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static Quaternion FromEuler(engine::Vec3 degrees);
  engine::Vec3 ToEuler() const;
  // a + (b − a) · t per component, normalised; t is not clamped, so curves may overshoot.
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
};

}  // namespace ui
