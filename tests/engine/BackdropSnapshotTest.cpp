// A frame drawn over the snapshot of its backdrop is the frame drawn whole, pixel for pixel, when a
// part of the backdrop (a counter in a bar) changes under something that changes every frame; a
// small change mends the snapshot where it changed instead of costing a frame drawn whole.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/HeadlessBackend.h"
#include "engine/SceneRenderer.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "tests/support/CanvasSquares.h"

using namespace engine;

namespace {

GameObject& Square(GameObject& canvas, Vec2 centre, Vec2 size, Color colour) {
  return testsupport::AddSquare(canvas, "Square", centre, size, colour);
}

bool SameFrames(SDL_Surface& a, SDL_Surface& b) {
  for (int y = 0; y < a.h; ++y)
    if (std::memcmp(static_cast<uint8_t*>(a.pixels) + y * a.pitch, static_cast<uint8_t*>(b.pixels) + y * b.pitch,
                    static_cast<size_t>(a.w) * 4) != 0)
      return false;
  return true;
}

}  // namespace

TEST(BackdropSnapshot, AChangedPartOfTheBackdropShowsAsInAFrameDrawnWhole) {
  const struct {
    const char* what;
    Vec2 counterSize;
    bool mended;
  } cases[] = {{"a counter", {200, 120}, true}, {"a panel over half the frame", {1440, 1400}, false}};
  for (const auto& c : cases) {
    HeadlessBackend backend(144, 256), wholeBackend(144, 256);
    SceneRenderer renderer(backend), whole(wholeBackend);
    World world;
    GameObject& canvas = world.CreateObject("Canvas");
    testsupport::MakeCanvas(canvas);
    Square(canvas, {720, 1280}, {1440, 2560}, {0.9f, 0.8f, 0.6f, 1});
    Image& counter = *Square(canvas, {300, 2400}, c.counterSize, {0.2f, 0.5f, 0.9f, 0.8f}).GetComponent<Image>();
    for (int i = 0; i < 20; ++i) Square(canvas, {100.0f + 60 * i, 1800}, {50, 50}, {0.1f * (i % 10), 0.3f, 0.4f, 0.7f});
    GameObject& moving = Square(canvas, {200, 600}, {300, 300}, {1, 0.2f, 0.2f, 0.6f});
    int drawnWholeAfterChange = 0;
    for (int frame = 0; frame < 30; ++frame) {
      moving.transform().SetAnchoredPosition({200.0f + 20 * frame, 600});
      if (frame == 10 || frame == 20) counter.color = {0.2f, 0.5f, 0.03f * static_cast<float>(frame), 0.8f};
      renderer.Draw(world);
      if (frame >= 10) drawnWholeAfterChange += renderer.drewWhole() ? 1 : 0;
      whole.RedrawWhole();
      whole.Draw(world);
      SurfacePtr shown = backend.renderer().ReadPixels(), reference = wholeBackend.renderer().ReadPixels();
      ASSERT_TRUE(shown && reference);
      ASSERT_TRUE(SameFrames(*shown, *reference)) << c.what << ", frame " << frame;
    }
    if (c.mended) {
      EXPECT_EQ(drawnWholeAfterChange, 0) << c.what << ": the snapshot is mended, not taken again";
    }
  }
}
