// What a frame lists for each thing it draws: the pixels a turned picture may touch, which the next
// frame redraws when it moves, must hold everything it draws and no more than its picture reaches.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/DrawList.h"
#include "engine/HeadlessBackend.h"

using namespace engine;

namespace {

constexpr int kSide = 48;

// An opaque disc of the given radius in the middle of a clear square, or the whole square filled.
std::shared_ptr<Texture> Disc(Renderer& r, float radius) {
  SurfacePtr picture = CreateRgbaSurface(kSide, kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      auto* p = static_cast<uint8_t*>(picture->pixels) + y * picture->pitch + 4 * x;
      const bool inside = std::hypot(x + 0.5f - kSide / 2.0f, y + 0.5f - kSide / 2.0f) <= radius;
      p[0] = 200, p[1] = 120, p[2] = 40, p[3] = inside ? 255 : 0;
    }
  return r.CreateTexture(*picture);
}

// The square turned by `degrees` about (cx, cy) and drawn `scale` times its size.
Quad Turned(float cx, float cy, float degrees, float scale) {
  const float a = degrees * 3.14159265f / 180, half = kSide * scale / 2;
  const float c = std::cos(a) * half, s = std::sin(a) * half;
  return {{{cx - c + s, cy - s - c}, {cx + c + s, cy + s - c}, {cx + c - s, cy + s + c}, {cx - c - s, cy - s + c}}};
}

SDL_Rect BoxOf(const Quad& q) {
  float x0 = q.corner[0].x, x1 = x0, y0 = q.corner[0].y, y1 = y0;
  for (const Vec2& c : q.corner)
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
}

}  // namespace

TEST(DrawList, ATurnedRoundPictureTouchesOnlyTheCircleItsPixelsReach) {
  HeadlessBackend backend(240, 240);
  Renderer& r = backend.renderer();
  const SDL_Rect output{0, 0, 240, 240};
  auto disc = Disc(r, 16);
  for (float degrees : {17.0f, 45.0f, 90.0f, 200.0f}) {
    const Quad quad = Turned(120, 120, degrees, 3);
    DrawList list;
    list.Add({disc, {}, quad, {1, 1, 1, 1}}, output);
    ASSERT_EQ(list.items().size(), 1u);
    const SDL_Rect bounds = list.items()[0].bounds;
    EXPECT_LE(bounds.w, 2 * (16 + 1) * 3 + 4) << degrees << "°: the disc's clear corners are left out";
    // Everything drawn lies inside: the frame around it keeps its clear.
    r.Clear({0, 0, 1, 1});
    r.DrawTexture(*disc, {}, quad, {1, 1, 1, 1});
    SurfacePtr frame = r.ReadPixels();
    int drawnOutside = 0, drawnInside = 0;
    for (int y = 0; y < frame->h; ++y)
      for (int x = 0; x < frame->w; ++x) {
        const auto* p = static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch + 4 * x;
        const bool drawn = p[0] != 0;
        const SDL_Point at{x, y};
        (SDL_PointInRect(&at, &bounds) ? drawnInside : drawnOutside) += drawn ? 1 : 0;
      }
    EXPECT_EQ(drawnOutside, 0) << degrees << "°";
    EXPECT_GT(drawnInside, 0) << degrees << "°";
  }
}

TEST(DrawList, ATurnedPictureFilledToItsCornersTouchesItsWholeBox) {
  HeadlessBackend backend(240, 240);
  auto square = Disc(backend.renderer(), kSide);
  const Quad quad = Turned(120, 120, 30, 3);
  DrawList list;
  list.Add({square, {}, quad, {1, 1, 1, 1}}, {0, 0, 240, 240});
  ASSERT_EQ(list.items().size(), 1u);
  const SDL_Rect box = BoxOf(quad), bounds = list.items()[0].bounds;
  EXPECT_LE(bounds.x, box.x);
  EXPECT_GE(bounds.x + bounds.w, box.x + box.w);
  EXPECT_LE(bounds.y, box.y);
  EXPECT_GE(bounds.y + bounds.h, box.y + box.h);
}
