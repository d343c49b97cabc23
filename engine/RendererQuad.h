#pragma once
#include <cmath>

#include "engine/Math.h"

namespace engine {

// Four corners in output pixels (top-left origin, y down), in the order top-left, top-right,
// bottom-right, bottom-left. A rotated or scaled picture is just a different quad.
struct Quad {
  Vec2 corner[4];
  // The upright rectangle from (x0, y0) to (x1, y1).
  static Quad Upright(float x0, float y0, float x1, float y1) { return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}}; }
  // True when the quad is an upright rectangle, which lets the fast copy paths draw it.
  bool IsAxisAligned() const {
    constexpr float eps = 0.01f;
    return std::fabs(corner[0].y - corner[1].y) < eps && std::fabs(corner[3].y - corner[2].y) < eps &&
           std::fabs(corner[0].x - corner[3].x) < eps && std::fabs(corner[1].x - corner[2].x) < eps &&
           corner[1].x > corner[0].x && corner[3].y > corner[0].y;
  }
  // True when opposite sides are parallel and equal (within a tenth of a pixel): the shape every
  // turned, scaled or sheared rectangle takes.
  bool IsParallelogram() const {
    const Vec2 fourth = corner[1] + corner[3] - corner[0];
    return std::fabs(fourth.x - corner[2].x) < 0.1f && std::fabs(fourth.y - corner[2].y) < 0.1f;
  }
};

// The part of a texture to draw, in texture coordinates 0..1.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

}  // namespace engine
