/*
 * Works out the scale and centring offset that fit the canvas whole into an output.
 */
#include "engine/CanvasFit.h"

#include <algorithm>

namespace engine {

CanvasFit CanvasFit::For(int outputWidth, int outputHeight) {
  CanvasFit fit;
  // At least one pixel keeps the scale above zero, which OutputToCanvas divides by.
  fit.outputWidth = std::max(outputWidth, 1);
  fit.outputHeight = std::max(outputHeight, 1);
  // For 1920 × 1080 the height decides: min(1.333, 0.422), leaving bars of 656.25 pixels left and
  // right.
  fit.scale = std::min(fit.outputWidth / kCanvasWidth, fit.outputHeight / kCanvasHeight);
  fit.offset = {(fit.outputWidth - kCanvasWidth * fit.scale) * 0.5f,
                (fit.outputHeight - kCanvasHeight * fit.scale) * 0.5f};
  return fit;
}

}  // namespace engine
