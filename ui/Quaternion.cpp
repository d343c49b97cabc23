/*
 * Turns Euler angles in degrees into unit quaternions and back, and blends two of them for a tilt.
 * FromEuler feeds LerpUnclamped, whose normalised result ToEuler reads back as angles from 0 up to
 * 360.
 */
#include "ui/Quaternion.h"

#include <cmath>

namespace ui {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

// fmod keeps the sign of its input, so −30 stays −30 and is then lifted to 330.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  return d < 0 ? d + 360.0f : d;
}
}  // namespace

Quaternion Quaternion::FromEuler(engine::Vec3 e) {
  float hx = e.x * kDegToRad * 0.5f, hy = e.y * kDegToRad * 0.5f, hz = e.z * kDegToRad * 0.5f;
  float cx = std::cos(hx), sx = std::sin(hx), cy = std::cos(hy), sy = std::sin(hy), cz = std::cos(hz),
        sz = std::sin(hz);
  // q = qy * qx * qz (z first, then x, then y).
  return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
          cy * cx * cz + sy * sx * sz};
}

engine::Vec3 Quaternion::ToEuler() const {
  float sinX = 2 * (w * x - y * z);
  // Rounding can push sinX just past ±1, where asin has no answer; the angle is then held at ±90.
  float ex = std::fabs(sinX) >= 1 ? std::copysign(90.0f, sinX) : std::asin(sinX) * kRadToDeg;
  float ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y)) * kRadToDeg;
  float ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z)) * kRadToDeg;
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  // Take the short way round.
  if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0) b = {-b.x, -b.y, -b.z, -b.w};
  Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  // Opposite terms can cancel to zero length; the identity rotation avoids dividing by it.
  if (len <= 0) return {};
  return {q.x / len, q.y / len, q.z / len, q.w / len};
}

}  // namespace ui
