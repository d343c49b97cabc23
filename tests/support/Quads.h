#pragma once
#include "engine/RendererQuad.h"

namespace testsupport {

// An upright rectangle as the renderer's quad, from its left, top, right and bottom in pixels.
inline engine::Quad Box(float x0, float y0, float x1, float y1) { return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}}; }

}  // namespace testsupport
