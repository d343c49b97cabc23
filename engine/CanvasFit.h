#pragma once
#include "engine/Math.h"

namespace engine {

// The reference canvas every layout is made on: 1440 × 2560, origin bottom-left, y up.
inline constexpr float kCanvasWidth = 1440;
inline constexpr float kCanvasHeight = 2560;

// How the reference canvas sits in an output of some pixel size: scaled to fit whole, centred,
// with bars on the two sides that are too long (letterboxing). Converts between canvas units and
// output pixels (top-left origin, y down).
struct CanvasFit {
  float scale = 1;      // output pixels per canvas unit
  Vec2 offset{};        // output pixel of the canvas's top-left corner
  int outputWidth = static_cast<int>(kCanvasWidth);
  int outputHeight = static_cast<int>(kCanvasHeight);

  static CanvasFit For(int outputWidth, int outputHeight);

  Vec2 CanvasToOutput(Vec2 canvas) const {
    return {offset.x + canvas.x * scale, offset.y + (kCanvasHeight - canvas.y) * scale};
  }
  Vec2 OutputToCanvas(Vec2 pixel) const {
    return {(pixel.x - offset.x) / scale, kCanvasHeight - (pixel.y - offset.y) / scale};
  }
  // The canvas's own size in output pixels (what the game calls the screen).
  float canvasPixelWidth() const { return kCanvasWidth * scale; }
  float canvasPixelHeight() const { return kCanvasHeight * scale; }
};

// Scripts and screenshots speak top-left, y-down reference units; the game's world is bottom-left,
// y up. The one conversion between them.
inline Vec2 TopLeftToCanvas(Vec2 topLeft) { return {topLeft.x, kCanvasHeight - topLeft.y}; }

}  // namespace engine
