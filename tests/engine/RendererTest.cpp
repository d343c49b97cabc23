/*
 * Checks how the canvas is fitted into outputs of other proportions, and that the headless
 * renderer produces the expected pixels. The drawing tests paint known shapes, read the current
 * target back as a surface and sample points inside and outside them. The last test needs the
 * game's font to be present on the machine.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/CanvasFit.h"
#include "engine/HeadlessBackend.h"
#include "engine/FontLibrary.h"
#include "tests/support/TempDir.h"

using namespace engine;

TEST(CanvasFit, LetterboxesTallAndWideOutputs) {
  // The smaller of the two axis ratios wins. At scale 0.5 the canvas covers 720 x 1280, leaving
  // 320 rows, so 160 go above it and 160 below.
  CanvasFit tall = CanvasFit::For(720, 1600);  // taller than 9:16: bars above and below
  EXPECT_FLOAT_EQ(tall.scale, 0.5f);
  EXPECT_FLOAT_EQ(tall.offset.x, 0);
  EXPECT_FLOAT_EQ(tall.offset.y, (1600 - 1280) / 2.0f);
  // The height limits here: the canvas again covers 720 x 1280, and the 280 spare columns split
  // into 140 a side.
  CanvasFit wide = CanvasFit::For(1000, 1280);  // wider: bars on the sides
  EXPECT_FLOAT_EQ(wide.scale, 0.5f);
  EXPECT_FLOAT_EQ(wide.offset.x, (1000 - 720) / 2.0f);
  // The canvas's top-left corner is the output's top-left of the canvas area; y flips.
  Vec2 p = tall.CanvasToOutput({0, kCanvasHeight});
  EXPECT_FLOAT_EQ(p.y, tall.offset.y);
  Vec2 back = tall.OutputToCanvas(tall.CanvasToOutput({100, 200}));
  EXPECT_NEAR(back.x, 100, 1e-3);
  EXPECT_NEAR(back.y, 200, 1e-3);
}

TEST(HeadlessRenderer, DrawsQuadsReadsPixelsAndSavesPng) {
  HeadlessBackend backend(64, 32);
  Renderer& r = backend.renderer();
  r.Clear({0, 0, 0, 1});
  r.FillQuad({{{0, 0}, {32, 0}, {32, 32}, {0, 32}}}, {1, 0, 0, 1});
  // A rotated quad goes down the triangle path.
  r.FillQuad({{{48, 4}, {60, 16}, {48, 28}, {36, 16}}}, {0, 0, 1, 0.5f});
  SurfacePtr frame = r.ReadPixels();
  ASSERT_TRUE(frame);
  SDL_Color red = ReadSurfacePixel(*frame, 10, 10);
  EXPECT_EQ(red.r, 255);
  EXPECT_EQ(red.g, 0);
  SDL_Color blended = ReadSurfacePixel(*frame, 48, 16);
  // Half of 255 is 127.5; the tolerance of 2 absorbs rounding in the blend.
  EXPECT_NEAR(blended.b, 128, 2) << "half-transparent blue over black";
  // Column 40 is within the diamond's width, but row 2 lies above its top at 4, so filling the
  // bounding box would fail here.
  EXPECT_EQ(ReadSurfacePixel(*frame, 40, 2).b, 0) << "outside the diamond";

  testsupport::TempDir dir;
  auto file = dir / "frame.png";
  ASSERT_TRUE(SaveSurfacePng(*frame, file.string()));
  EXPECT_GT(std::filesystem::file_size(file), 0u);
  // Saving does not create folders; a missing one makes it return false.
  EXPECT_FALSE(SaveSurfacePng(*frame, (dir / "missing-folder" / "x.png").string()));
}

TEST(HeadlessRenderer, RenderTargetsHoldTheirOwnPixels) {
  HeadlessBackend backend(16, 16);
  Renderer& r = backend.renderer();
  auto target = r.CreateRenderTarget(8, 8);
  ASSERT_TRUE(target);
  r.SetRenderTarget(target.get());
  r.Clear({0, 1, 0, 1});
  SurfacePtr inside = r.ReadPixels();
  ASSERT_TRUE(inside);
  // ReadPixels follows the current target: 8 wide, not the 16 of the frame.
  EXPECT_EQ(inside->w, 8);
  EXPECT_EQ(ReadSurfacePixel(*inside, 3, 3).g, 255);
  // Null switches drawing back to the frame, which must happen before the target can be drawn onto
  // it as a texture.
  r.SetRenderTarget(nullptr);
  r.Clear({0, 0, 0, 1});
  r.DrawTexture(*target, {}, {{{0, 0}, {8, 0}, {8, 8}, {0, 8}}}, {1, 1, 1, 1});
  SurfacePtr frame = r.ReadPixels();
  EXPECT_EQ(ReadSurfacePixel(*frame, 4, 4).g, 255);
  // Outside the 8 x 8 quad the frame keeps its own black, so the green clear touched only the
  // target.
  EXPECT_EQ(ReadSurfacePixel(*frame, 12, 12).g, 0);
}

TEST(Fonts, TheGameFaceIsFound) {
  FontLibrary& fonts = FontLibrary::Shared();
  ASSERT_TRUE(fonts.available()) << fonts.error();
  EXPECT_NE(fonts.regularPath().find("NanumSquareRound"), std::string::npos) << fonts.regularPath();
  EXPECT_NE(fonts.Get(40, true), nullptr);
}
