// Translucent fills and pictures blend straight into the headless frame; they must look as SDL's own blending
// does (which still draws into render targets), clip where SDL clips and stay inside the frame.
#include <gtest/gtest.h>

#include <functional>

#include "engine/HeadlessBackend.h"

using namespace engine;

namespace {

Quad Box(float x0, float y0, float x1, float y1) { return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}}; }

// The same drawing into the frame and into a render target of the same size.
void DrawFills(Renderer& r) {
  r.Clear({0.2f, 0.4f, 0.6f, 1});
  r.FillQuad(Box(0, 0, 32, 32), {1, 0.5f, 0, 1});
  r.FillQuad(Box(8, 8, 48, 24), {0.1f, 0.9f, 0.3f, 0.6f});
  r.FillQuad(Box(-20, -20, 10, 10), {1, 1, 1, 0.25f});  // partly outside the frame
  SDL_Rect clip{40, 0, 10, 10};
  r.SetClip(&clip);
  r.FillQuad(Box(30, 0, 64, 32), {0, 0, 0, 0.5f});
  r.SetClip(nullptr);
}

// Draws with `draw` into the frame and into a render target; the two pictures must agree.
void ExpectSameAsSdl(HeadlessBackend& backend, const std::function<void(Renderer&)>& draw, int tolerance) {
  Renderer& r = backend.renderer();
  draw(r);
  SurfacePtr frame = r.ReadPixels();
  auto target = r.CreateRenderTarget(backend.outputWidth(), backend.outputHeight());
  ASSERT_TRUE(target);
  r.SetRenderTarget(target.get());
  draw(r);
  SurfacePtr reference = r.ReadPixels();
  r.SetRenderTarget(nullptr);
  ASSERT_TRUE(frame && reference);
  for (int y = 0; y < frame->h; ++y)
    for (int x = 0; x < frame->w; ++x) {
      const SDL_Color a = ReadSurfacePixel(*frame, x, y), b = ReadSurfacePixel(*reference, x, y);
      ASSERT_NEAR(a.r, b.r, tolerance) << x << "," << y;
      ASSERT_NEAR(a.g, b.g, tolerance) << x << "," << y;
      ASSERT_NEAR(a.b, b.b, tolerance) << x << "," << y;
    }
}

}  // namespace

TEST(SoftwareBlend, TranslucentFillsMatchSdlBlendingAndRespectTheClip) {
  HeadlessBackend backend(64, 32);
  ExpectSameAsSdl(backend, DrawFills, 2);
  DrawFills(backend.renderer());
  SurfacePtr frame = backend.renderer().ReadPixels();
  // Spot checks against the arithmetic itself: 60 % green over orange, and the clip's edge.
  const SDL_Color mixed = ReadSurfacePixel(*frame, 16, 16);
  EXPECT_NEAR(mixed.r, 0.6 * 25.5 + 0.4 * 255, 2);
  EXPECT_NEAR(mixed.g, 0.6 * 229.5 + 0.4 * 127.5, 2);
  EXPECT_EQ(ReadSurfacePixel(*frame, 55, 5).b, ReadSurfacePixel(*frame, 55, 20).b) << "outside the clip: untouched";
}

TEST(SoftwareBlend, PicturesBlendTintAndScaleAsSdlDrawsThem) {
  HeadlessBackend backend(96, 64);
  // A picture with every kind of pixel: opaque, clear and half-seen, in several colours.
  SurfacePtr picture = CreateRgbaSurface(16, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) {
      auto* p = static_cast<uint8_t*>(picture->pixels) + y * picture->pitch + 4 * x;
      p[0] = static_cast<uint8_t>(x * 16), p[1] = static_cast<uint8_t>(y * 32), p[2] = 200;
      p[3] = static_cast<uint8_t>(x < 4 ? 255 : x < 8 ? 0 : (x * 37 + y * 11) % 256);
    }
  auto texture = backend.renderer().CreateTexture(*picture);
  ASSERT_TRUE(texture);
  ASSERT_NE(texture->pixels(), nullptr);
  ExpectSameAsSdl(
      backend,
      [&](Renderer& r) {
        r.Clear({0.3f, 0.2f, 0.1f, 1});
        r.FillQuad(Box(0, 30, 96, 64), {0.9f, 0.9f, 0.2f, 1});
        r.DrawTexture(*texture, {}, Box(2, 2, 18, 10), {1, 1, 1, 1});                  // as it is
        r.DrawTexture(*texture, {}, Box(20, 2, 52, 18), {1, 0.5f, 0.25f, 0.75f});      // doubled, tinted
        r.DrawTexture(*texture, {}, Box(60, 2, 68, 6), {1, 1, 1, 1});                  // halved
        r.DrawTexture(*texture, {0.25f, 0, 0.75f, 1}, Box(4, 34, 36, 50), {1, 1, 1, 1});  // a part
        SDL_Rect clip{70, 30, 20, 20};
        r.SetClip(&clip);
        r.DrawTexture(*texture, {}, Box(60, 32, 92, 48), {0.5f, 1, 1, 1});
        r.SetClip(nullptr);
      },
      3);
}
