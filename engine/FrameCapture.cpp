/*
 * Queues requests for pictures of a world and fulfils them together when that world asks, by
 * drawing it off screen and passing the pixels to the callbacks. The queue and one reusable
 * backend and renderer live in a single static state shared by all worlds. Requests are told apart
 * by the world's address, so a world must be dropped before it is destroyed.
 */
#include "engine/FrameCapture.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/HeadlessBackend.h"
#include "engine/PngBytes.h"
#include "engine/SceneRenderer.h"

namespace engine {

namespace {
struct Pending {
  World* world;
  int width, height;
  FrameCapture::Callback callback;
};
// One drawing kept for its size, so that pictures rasterised for one capture serve the next.
struct Drawing {
  std::unique_ptr<HeadlessBackend> backend;
  std::unique_ptr<SceneRenderer> renderer;
};
struct State {
  std::vector<Pending> pending;
  Drawing drawing;
};
State& Current() {
  static State state;
  return state;
}

SceneRenderer& DrawingOfSize(int width, int height) {
  Drawing& d = Current().drawing;
  if (!d.backend || d.backend->outputWidth() != width || d.backend->outputHeight() != height) {
    // The old renderer was built on the old backend, so it goes before that backend is replaced.
    d.renderer.reset();
    d.backend = std::make_unique<HeadlessBackend>(width, height);
    d.renderer = std::make_unique<SceneRenderer>(*d.backend);
  }
  return *d.renderer;
}

PixelImage Drawn(SceneRenderer& renderer, World& world) {
  // The game's own renderer stays the one that prepares scenes ahead.
  ScenePreparation* preparing = ScenePreparation::Current();
  renderer.Draw(world);
  ScenePreparation::SetCurrent(preparing);
  // If the pixels cannot be read, the callback still runs, with an empty image.
  SurfacePtr surface = renderer.backend().renderer().ReadPixels();
  return surface ? FromRgbaSurface(*surface) : PixelImage{};
}
}  // namespace

void FrameCapture::Request(World& world, int width, int height, Callback callback) {
  // Sizes are raised to at least 1, so a request for 0 by -5 is drawn at 1 by 1.
  Current().pending.push_back({&world, std::max(width, 1), std::max(height, 1), std::move(callback)});
}

bool FrameCapture::HasRequests(const World& world) {
  const auto& pending = Current().pending;
  return std::any_of(pending.begin(), pending.end(), [&](const Pending& p) { return p.world == &world; });
}

void FrameCapture::DrawRequested(World& world) {
  auto& pending = Current().pending;
  std::vector<Pending> mine;
  // The requests leave the shared queue before anything is drawn or called back, so a callback may
  // make a new request: it waits for the next call and does not disturb this loop.
  std::erase_if(pending, [&](Pending& p) {
    if (p.world != &world) return false;
    mine.push_back(std::move(p));
    return true;
  });
  // Each is drawn before any callback runs: all of this frame's requests see the same frame.
  std::vector<PixelImage> pictures;
  // Only one size is kept, so requests for 100x100, 200x200 and 100x100 again build a new drawing
  // at each change of size.
  for (const Pending& p : mine) pictures.push_back(Drawn(DrawingOfSize(p.width, p.height), world));
  for (size_t i = 0; i < mine.size(); ++i)
    if (mine[i].callback) mine[i].callback(std::move(pictures[i]));
}

void FrameCapture::Drop(const World& world) {
  std::erase_if(Current().pending, [&](const Pending& p) { return p.world == &world; });
}

void FrameCapture::Forget() { Current() = {}; }

}  // namespace engine
