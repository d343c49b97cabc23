#pragma once
#include <memory>

#include "engine/RenderBackend.h"

namespace engine {

// Software rendering into a surface in memory: no display, no GPU, the same frames as the window.
class HeadlessBackend : public RenderBackend {
 public:
  HeadlessBackend(int width, int height);
  Renderer& renderer() override { return *renderer_; }
  int outputWidth() const override { return surface_->w; }
  int outputHeight() const override { return surface_->h; }
  void Present() override {}
  bool isWindow() const override { return false; }

 private:
  SurfacePtr surface_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
