// Translucent fills and pictures blend straight into the headless frame; they must look as SDL's own blending
// does (which still draws into render targets), clip where SDL clips and stay inside the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <tuple>
#include <utility>

#include "engine/HeadlessBackend.h"
#include "tests/support/Quads.h"

using namespace engine;
using testsupport::Box;

namespace {

// The same drawing into the frame and into a render target of the same size.
void DrawFills(Renderer& r) {
  r.Clear({0.2f, 0.4f, 0.6f, 1});
  r.FillQuad(Quad::Upright(0, 0, 32, 32), {1, 0.5f, 0, 1});
  r.FillQuad(Quad::Upright(8, 8, 48, 24), {0.1f, 0.9f, 0.3f, 0.6f});
  r.FillQuad(Quad::Upright(-20, -20, 10, 10), {1, 1, 1, 0.25f});  // partly outside the frame
  SDL_Rect clip{40, 0, 10, 10};
  r.SetClip(&clip);
  r.FillQuad(Quad::Upright(30, 0, 64, 32), {0, 0, 0, 0.5f});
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
        r.FillQuad(Quad::Upright(0, 30, 96, 64), {0.9f, 0.9f, 0.2f, 1});
        r.DrawTexture(*texture, {}, Quad::Upright(2, 2, 18, 10), {1, 1, 1, 1});                  // as it is
        r.DrawTexture(*texture, {}, Quad::Upright(20, 2, 52, 18), {1, 0.5f, 0.25f, 0.75f});      // doubled, tinted
        r.DrawTexture(*texture, {}, Quad::Upright(60, 2, 68, 6), {1, 1, 1, 1});                  // halved
        r.DrawTexture(*texture, {0.25f, 0, 0.75f, 1}, Quad::Upright(4, 34, 36, 50), {1, 1, 1, 1});  // a part
        SDL_Rect clip{70, 30, 20, 20};
        r.SetClip(&clip);
        r.DrawTexture(*texture, {}, Quad::Upright(60, 32, 92, 48), {0.5f, 1, 1, 1});
        r.SetClip(nullptr);
      },
      3);
}

// A stretched panel: rows of one colour (opaque, half seen or clear) and rows of many, enlarged so
// that each source row gives several, tinted or not.
TEST(SoftwareBlend, StretchedRowsOfOneColourBlendAsSdlDrawsThem) {
  HeadlessBackend backend(96, 64);
  SurfacePtr picture = CreateRgbaSurface(12, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x) {
      auto* p = static_cast<uint8_t*>(picture->pixels) + y * picture->pitch + 4 * x;
      const bool edge = y == 0 || y == 7;
      p[0] = static_cast<uint8_t>(edge ? x * 20 : 240), p[1] = static_cast<uint8_t>(edge ? 90 : 200 - y * 10);
      p[2] = 60, p[3] = static_cast<uint8_t>(y == 3 ? 0 : y == 4 || y == 5 ? 140 : 255);
    }
  auto texture = backend.renderer().CreateTexture(*picture);
  ASSERT_TRUE(texture);
  ExpectSameAsSdl(
      backend,
      [&](Renderer& r) {
        r.Clear({0.3f, 0.2f, 0.1f, 1});
        r.DrawTexture(*texture, {}, Quad::Upright(2, 2, 50, 42), {1, 1, 1, 1});
        r.DrawTexture(*texture, {}, Quad::Upright(40, 10, 88, 58), {0.6f, 1, 0.5f, 0.7f});
        r.DrawTexture(*texture, {0.25f, 0.25f, 0.75f, 0.75f}, Quad::Upright(4, 44, 28, 60), {1, 0.8f, 1, 1});
      },
      3);
}

namespace {

// The corners of a w × h rectangle centred on (cx, cy), turned by `degrees`.
Quad Turned(float cx, float cy, float w, float h, float degrees) {
  const float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
  auto at = [&](float x, float y) { return Vec2{cx + x * c - y * s, cy + x * s + y * c}; };
  return {{at(-w / 2, -h / 2), at(w / 2, -h / 2), at(w / 2, h / 2), at(-w / 2, h / 2)}};
}

}  // namespace

// A turned picture shows at each point of its quad the source pixel at the same place of its uv part,
// tinted and blended over what was there.
TEST(SoftwareBlend, TurnedPicturesSampleTheirSourceWhereverTheyAreTurned) {
  HeadlessBackend backend(96, 96);
  // Every column and row its own colour, so a picture drawn mirrored or shifted shows everywhere.
  SurfacePtr picture = CreateRgbaSurface(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      auto* p = static_cast<uint8_t*>(picture->pixels) + y * picture->pitch + 4 * x;
      p[0] = static_cast<uint8_t>(x * 8), p[1] = static_cast<uint8_t>(y * 8), p[2] = 90, p[3] = 255;
    }
  auto texture = backend.renderer().CreateTexture(*picture);
  ASSERT_TRUE(texture);
  const Color background{0.2f, 0.2f, 0.2f, 1};
  const struct {
    const char* what;
    Quad quad;
    UvRect uv;
    Color tint;
  } cases[] = {
      {"turned and stretched", Turned(48, 48, 64, 40, 30), {}, {1, 1, 1, 1}},
      {"turned the other way, tinted and half seen", Turned(40, 50, 56, 56, -70), {}, {1, 0.5f, 1, 0.5f}},
      {"a part of the picture, upside down", Turned(48, 48, 60, 60, 180), {0.25f, 0.25f, 0.75f, 0.75f}, {1, 1, 1, 1}},
      {"half out of the frame", Turned(90, 10, 70, 50, 45), {}, {1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    Renderer& r = backend.renderer();
    r.Clear(background);
    r.DrawTexture(*texture, c.uv, c.quad, c.tint);
    SurfacePtr frame = r.ReadPixels();
    const Vec2 o = c.quad.corner[0], across = c.quad.corner[1] - o, down = c.quad.corner[3] - o;
    for (const float s : {0.1f, 0.5f, 0.85f})
      for (const float t : {0.15f, 0.5f, 0.9f}) {
        const Vec2 at = o + across * s + down * t;
        if (at.x < 0 || at.y < 0 || at.x >= 96 || at.y >= 96) continue;
        const float u = c.uv.u0 + (c.uv.u1 - c.uv.u0) * s, v = c.uv.v0 + (c.uv.v1 - c.uv.v0) * t;
        const float k = c.tint.a;
        const float red = (std::floor(u * 32) * 8 * c.tint.r) * k + 51 * (1 - k);
        const float green = (std::floor(v * 32) * 8 * c.tint.g) * k + 51 * (1 - k);
        const SDL_Color seen = ReadSurfacePixel(*frame, static_cast<int>(at.x), static_cast<int>(at.y));
        // One source pixel of slack: the pixel centre may lie across a step of the picture.
        EXPECT_NEAR(seen.r, red, 9) << c.what << " at " << s << "," << t;
        EXPECT_NEAR(seen.g, green, 9) << c.what << " at " << s << "," << t;
      }
  }
}

// A turned picture whose source is clear in wide parts (a glow, rays) shows the frame through them,
// right up to the pixels that are not: clear squares are skipped, the rest is read as before.
TEST(SoftwareBlend, TurnedPicturesShowTheFrameThroughTheirClearParts) {
  HeadlessBackend backend(96, 96);
  // Clear but for a band of columns 17..22 and a dot of 4 × 4, in squares that are otherwise clear.
  SurfacePtr picture = CreateRgbaSurface(48, 48);
  SDL_FillRect(picture.get(), nullptr, 0);
  auto put = [&](int x, int y) {
    auto* p = static_cast<uint8_t*>(picture->pixels) + y * picture->pitch + 4 * x;
    p[0] = 250, p[1] = 40, p[2] = 40, p[3] = 255;
  };
  for (int y = 0; y < 48; ++y)
    for (int x = 17; x < 23; ++x) put(x, y);
  for (int y = 4; y < 8; ++y)
    for (int x = 40; x < 44; ++x) put(x, y);
  auto texture = backend.renderer().CreateTexture(*picture);
  ASSERT_TRUE(texture);
  Renderer& r = backend.renderer();
  r.Clear({0.2f, 0.2f, 0.2f, 1});
  const Quad quad = Turned(48, 48, 48, 48, 35);
  r.DrawTexture(*texture, {}, quad, {1, 1, 1, 1});
  SurfacePtr frame = r.ReadPixels();
  const Vec2 o = quad.corner[0], across = quad.corner[1] - o, down = quad.corner[3] - o;
  const struct {
    float u, v;
    bool red;
  } points[] = {{20.0f / 48, 0.5f, true}, {20.0f / 48, 0.1f, true}, {42.0f / 48, 6.0f / 48, true},
                {0.1f, 0.5f, false},      {0.7f, 0.5f, false},      {0.9f, 0.9f, false}};
  for (const auto& p : points) {
    const Vec2 at = o + across * p.u + down * p.v;
    const SDL_Color seen = ReadSurfacePixel(*frame, static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_EQ(seen.r, p.red ? 250 : 51) << p.u << "," << p.v;
  }
}

// Only the pixels of a turned picture within the reach of its shown pixels are read; its farthest
// ones, in its corners, still show however it is stretched and turned.
TEST(SoftwareBlend, TurnedPicturesShowTheirFarthestPixels) {
  HeadlessBackend backend(128, 128);
  SurfacePtr picture = CreateRgbaSurface(40, 40);
  SDL_FillRect(picture.get(), nullptr, 0);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      if ((x < 3 || x >= 37) && (y < 3 || y >= 37)) {
        auto* p = static_cast<uint8_t*>(picture->pixels) + y * picture->pitch + 4 * x;
        p[0] = 250, p[1] = 40, p[2] = 40, p[3] = 255;
      }
  auto texture = backend.renderer().CreateTexture(*picture);
  ASSERT_TRUE(texture);
  const struct {
    Quad quad;
    UvRect uv;
  } cases[] = {{Turned(64, 64, 90, 54, 30), {}},
               {Turned(64, 64, 36, 100, -65), {}},
               {Turned(60, 70, 50, 50, 140), {0.5f, 0.5f, 1, 1}}};
  for (const auto& c : cases) {
    Renderer& r = backend.renderer();
    r.Clear({0.2f, 0.2f, 0.2f, 1});
    r.DrawTexture(*texture, c.uv, c.quad, {1, 1, 1, 1});
    SurfacePtr frame = r.ReadPixels();
    const Vec2 o = c.quad.corner[0], across = c.quad.corner[1] - o, down = c.quad.corner[3] - o;
    for (const float u : {1.5f / 40, 38.5f / 40})
      for (const float v : {1.5f / 40, 38.5f / 40}) {
        if (u < c.uv.u0 || u > c.uv.u1 || v < c.uv.v0 || v > c.uv.v1) continue;
        const float s = (u - c.uv.u0) / (c.uv.u1 - c.uv.u0), t = (v - c.uv.v0) / (c.uv.v1 - c.uv.v0);
        const Vec2 at = o + across * s + down * t;
        EXPECT_EQ(ReadSurfacePixel(*frame, static_cast<int>(at.x), static_cast<int>(at.y)).r, 250) << u << "," << v;
      }
  }
}

// A clip holds turned pictures and fills as it holds upright ones.
TEST(SoftwareBlend, TurnedDrawingStaysInsideTheClip) {
  HeadlessBackend backend(96, 96);
  SurfacePtr picture = CreateRgbaSurface(4, 4);
  SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, 250, 10, 10, 255));
  auto texture = backend.renderer().CreateTexture(*picture);
  ASSERT_TRUE(texture);
  Renderer& r = backend.renderer();
  r.Clear({0, 0, 0, 1});
  SDL_Rect clip{20, 30, 40, 30};
  r.SetClip(&clip);
  r.DrawTexture(*texture, {}, Turned(48, 48, 80, 80, 20), {1, 1, 1, 1});
  r.FillQuad(Turned(48, 48, 80, 80, 50), {0, 0, 1, 0.5f});
  r.SetClip(nullptr);
  SurfacePtr frame = r.ReadPixels();
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x) {
      const bool inside = x >= 20 && x < 60 && y >= 30 && y < 60;
      const SDL_Color c = ReadSurfacePixel(*frame, x, y);
      ASSERT_EQ(c.r > 100, inside) << x << "," << y;
      ASSERT_EQ(c.b > 100, inside) << x << "," << y;
    }
}

TEST(SoftwareBlend, TurnedFillsBlendAsSdlDrawsThem) {
  HeadlessBackend backend(96, 96);
  // Fills have no pixels to sample; only pixels their edges cross may differ (some 400 lie on them).
  Renderer& r = backend.renderer();
  auto draw = [](Renderer& renderer) {
    renderer.Clear({0.3f, 0.2f, 0.1f, 1});
    renderer.FillQuad(Turned(48, 48, 70, 30, 60), {0.2f, 0.9f, 0.4f, 0.6f});
    renderer.FillQuad(Turned(70, 20, 50, 50, 10), {1, 1, 1, 1});
  };
  draw(r);
  SurfacePtr frame = r.ReadPixels();
  auto target = r.CreateRenderTarget(96, 96);
  r.SetRenderTarget(target.get());
  draw(r);
  SurfacePtr reference = r.ReadPixels();
  r.SetRenderTarget(nullptr);
  int unlike = 0;
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x) {
      const SDL_Color a = ReadSurfacePixel(*frame, x, y), b = ReadSurfacePixel(*reference, x, y);
      if (std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2) ++unlike;
    }
  EXPECT_LT(unlike, 200);
}

TEST(SoftwareBlend, AClipReachingPastTheFrameDrawsOnlyInsideIt) {
  HeadlessBackend backend(64, 32);
  Renderer& r = backend.renderer();
  r.Clear({0, 0, 0, 1});
  SDL_Rect clip{-40, -40, 400, 400};
  r.SetClip(&clip);
  r.FillQuad(Quad::Upright(-100, -100, 200, 200), {1, 0, 0, 0.5f});
  r.FillQuad(Turned(32, 16, 300, 300, 30), {0, 1, 0, 0.5f});
  r.SetClip(nullptr);
  SurfacePtr frame = r.ReadPixels();
  for (const auto& [x, y] : {std::pair{0, 0}, {63, 0}, {0, 31}, {63, 31}}) {
    const SDL_Color c = ReadSurfacePixel(*frame, x, y);
    EXPECT_NEAR(c.r, 64, 2) << x << "," << y;
    EXPECT_NEAR(c.g, 128, 2) << x << "," << y;
  }
}

// The frame's clear is held back until something needs it, and skipped under an opaque fill of the
// whole frame; whatever is drawn after it, the frame must show the clear wherever nothing covers it.
TEST(SoftwareBlend, TheClearShowsWhereverNothingCoversIt) {
  const Color clearColour{0.1f, 0.2f, 0.3f, 1}, fillColour{0.9f, 0.8f, 0.7f, 1};
  SurfacePtr picture = CreateRgbaSurface(2, 2);
  SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, 0, 255, 0, 255));
  const struct {
    const char* what;
    std::function<void(Renderer&, Texture&)> draw;
    SDL_Color topLeft, middle;
  } cases[] = {
      {"nothing drawn", [](Renderer&, Texture&) {}, {26, 51, 77, 255}, {26, 51, 77, 255}},
      {"a fill over the whole frame", [&](Renderer& r, Texture&) { r.FillQuad(Quad::Upright(-5, -5, 40, 40), fillColour); },
       {230, 204, 179, 255}, {230, 204, 179, 255}},
      {"a translucent fill over the whole frame",
       [&](Renderer& r, Texture&) { r.FillQuad(Quad::Upright(0, 0, 32, 32), {1, 1, 1, 0.5f}); }, {141, 153, 166, 255},
       {141, 153, 166, 255}},
      {"a clipped fill over the whole frame",
       [&](Renderer& r, Texture&) {
         SDL_Rect clip{8, 8, 16, 16};
         r.SetClip(&clip);
         r.FillQuad(Quad::Upright(0, 0, 32, 32), fillColour);
         r.SetClip(nullptr);
       },
       {26, 51, 77, 255}, {230, 204, 179, 255}},
      {"a picture first", [&](Renderer& r, Texture& t) { r.DrawTexture(t, {}, Quad::Upright(12, 12, 20, 20), {1, 1, 1, 1}); },
       {26, 51, 77, 255}, {0, 255, 0, 255}},
  };
  for (const auto& c : cases) {
    HeadlessBackend backend(32, 32);
    Renderer& r = backend.renderer();
    auto texture = r.CreateTexture(*picture);
    ASSERT_TRUE(texture);
    r.FillQuad(Quad::Upright(0, 0, 32, 32), {1, 0, 0, 1});  // the frame before, which the clear must hide
    r.Clear(clearColour);
    c.draw(r, *texture);
    SurfacePtr frame = r.ReadPixels();
    for (const auto& [x, y, expected] : {std::tuple{0, 0, c.topLeft}, {16, 16, c.middle}}) {
      const SDL_Color seen = ReadSurfacePixel(*frame, x, y);
      EXPECT_NEAR(seen.r, expected.r, 2) << c.what << " at " << x << "," << y;
      EXPECT_NEAR(seen.g, expected.g, 2) << c.what << " at " << x << "," << y;
      EXPECT_NEAR(seen.b, expected.b, 2) << c.what << " at " << x << "," << y;
    }
  }
}
