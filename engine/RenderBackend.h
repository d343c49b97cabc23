#pragma once
#include "engine/CanvasFit.h"
#include "engine/Renderer.h"

namespace engine {

// Where frames go: a window on the desktop, or a surface in memory for headless runs. Both draw
// through the same Renderer, so the pictures are the same.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual Renderer& renderer() = 0;
  // Output size in pixels (high-DPI windows report real pixels, not points).
  virtual int outputWidth() const = 0;
  virtual int outputHeight() const = 0;
  virtual void Present() = 0;
  virtual bool isWindow() const = 0;

  CanvasFit fit() const { return CanvasFit::For(outputWidth(), outputHeight()); }
};

}  // namespace engine
