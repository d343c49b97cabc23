// Translucent fills blend straight into the headless frame; they must look as SDL's own blending
// does (which still draws into render targets), clip where SDL clips and stay inside the frame.
#include <gtest/gtest.h>

#include "engine/HeadlessBackend.h"

using namespace engine;

namespace {

Quad Box(float x0, float y0, float x1, float y1) { return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}}; }

// The same drawing into the frame and into a render target of the same size.
void Draw(Renderer& r) {
  r.Clear({0.2f, 0.4f, 0.6f, 1});
  r.FillQuad(Box(0, 0, 32, 32), {1, 0.5f, 0, 1});
  r.FillQuad(Box(8, 8, 48, 24), {0.1f, 0.9f, 0.3f, 0.6f});
  r.FillQuad(Box(-20, -20, 10, 10), {1, 1, 1, 0.25f});  // partly outside the frame
  SDL_Rect clip{40, 0, 10, 10};
  r.SetClip(&clip);
  r.FillQuad(Box(30, 0, 64, 32), {0, 0, 0, 0.5f});
  r.SetClip(nullptr);
}

}  // namespace

TEST(SoftwareBlend, TranslucentFillsMatchSdlBlendingAndRespectTheClip) {
  HeadlessBackend backend(64, 32);
  Renderer& r = backend.renderer();
  Draw(r);
  SurfacePtr frame = r.ReadPixels();
  auto target = r.CreateRenderTarget(64, 32);
  ASSERT_TRUE(target);
  r.SetRenderTarget(target.get());
  Draw(r);
  SurfacePtr reference = r.ReadPixels();
  r.SetRenderTarget(nullptr);
  ASSERT_TRUE(frame && reference);

  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) {
      const SDL_Color a = ReadSurfacePixel(*frame, x, y), b = ReadSurfacePixel(*reference, x, y);
      ASSERT_NEAR(a.r, b.r, 2) << x << "," << y;
      ASSERT_NEAR(a.g, b.g, 2) << x << "," << y;
      ASSERT_NEAR(a.b, b.b, 2) << x << "," << y;
    }
  // Spot checks against the arithmetic itself: 60 % green over orange, and the clip's edge.
  const SDL_Color mixed = ReadSurfacePixel(*frame, 16, 16);
  EXPECT_NEAR(mixed.r, 0.6 * 25.5 + 0.4 * 255, 2);
  EXPECT_NEAR(mixed.g, 0.6 * 229.5 + 0.4 * 127.5, 2);
  EXPECT_EQ(ReadSurfacePixel(*frame, 55, 5).b, ReadSurfacePixel(*frame, 55, 20).b) << "outside the clip: untouched";
}
