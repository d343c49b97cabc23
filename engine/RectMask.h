#pragma once
#include "engine/Component.h"

namespace engine {

// Clips what its object's descendants draw, and where they catch the pointer, to its own rectangle
// (a scroll view's viewport). Only upright rectangles clip exactly; a rotated mask clips to its bounds.
class RectMask : public ClonableComponent<RectMask> {};

}  // namespace engine
