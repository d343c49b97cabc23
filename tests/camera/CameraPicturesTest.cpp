// The picture arithmetic of the camera: turns, resizes, the capture rectangle, the framed shot's fit
// and the saved pictures' names.
#include <gtest/gtest.h>

#include "camera/CameraUtility.h"
#include "camera/PerCharacterCamera.h"
#include "camera/PerCharacterRect.h"
#include "camera/TextureUtility.h"
#include "engine/WallClock.h"

using engine::PixelImage;
using engine::Rgba8;

namespace {

// All three channels get the same value and alpha stays opaque, so one number describes a whole
// pixel.
Rgba8 Grey(int v) { return {static_cast<uint8_t>(v), static_cast<uint8_t>(v), static_cast<uint8_t>(v), 255}; }

// 3 × 2, each pixel's grey its number row by row from the bottom-left: 0 1 2 / 3 4 5.
PixelImage Numbered() {
  PixelImage image(3, 2);
  // Row 0 is the bottom one: pixel (0, 0) holds 0, (2, 0) holds 2 and (0, 1) holds 3.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) image.SetPixel(x, y, Grey(y * 3 + x));
  return image;
}

// Reads only red, which is enough because Grey sets the channels equal. The order is that of
// pixels(): bottom row first, left to right.
std::vector<int> Greys(const PixelImage& image) {
  std::vector<int> out;
  for (const Rgba8& p : image.pixels()) out.push_back(p.r);
  return out;
}

}  // namespace

TEST(RotateTexture, TurnsAQuarterTurnEitherWay) {
  // Bottom row first. Turned clockwise, the source's left column (0 under 3) lies along the top,
  // and its bottom row (0 1 2) runs down the left side.
  const PixelImage clockwise = Utility::RotateTexture(Numbered(), true);
  ASSERT_EQ(clockwise.width(), 2);
  ASSERT_EQ(clockwise.height(), 3);
  // Result pixel (x, y) comes from source pixel (2 - y, x): (0, 0) takes (2, 0), which is 2, and
  // (1, 0) takes (2, 1), which is 5.
  EXPECT_EQ(Greys(clockwise), (std::vector<int>{2, 5, 1, 4, 0, 3}));
  const PixelImage counter = Utility::RotateTexture(Numbered(), false);
  // Here (x, y) comes from (y, 1 - x), so (0, 0) takes (0, 1), which is 3.
  EXPECT_EQ(Greys(counter), (std::vector<int>{3, 0, 4, 1, 5, 2}));
  EXPECT_EQ(Utility::RotateTexture(clockwise, false).pixels(), Numbered().pixels()) << "and back";
}

TEST(ResizeTexture, SamplesByEachFilter) {
  PixelImage two(2, 1);
  two.SetPixel(0, 0, Grey(0));
  two.SetPixel(1, 0, Grey(200));
  struct Case {
    Utility::ImageFilterMode mode;
    std::vector<int> expected;
  };
  // Four result columns sample the source at x = 0, 0.5, 1, 1.5.
  for (const Case& c : {Case{Utility::ImageFilterMode::Biliner, {0, 100, 200, 200}},
                        Case{Utility::ImageFilterMode::Nearest, {0, 0, 200, 200}},  // halves go to the even pixel
                        Case{Utility::ImageFilterMode::Average, {0, 0, 200, 200}}}) {
    // At x = 0.5 the bilinear mix of 0 and 200 is 100. At x = 1.5 there is no column to the right
    // to blend with and the result stays 200. Nearest rounds 1.5 to 2, one past the last column,
    // and must still give 200.
    const PixelImage wide = Utility::ResizeTexture(two, 4, 1, c.mode);
    ASSERT_EQ(wide.width(), 4);
    EXPECT_EQ(Greys(wide), c.expected) << static_cast<int>(c.mode);
  }
  // Halved, each result pixel averages the source pixels around its sample point.
  PixelImage four(4, 1);
  for (int x = 0; x < 4; ++x) four.SetPixel(x, 0, Grey(x * 40));
  // The source greys are 0, 40, 80 and 120, the sample points x = 0 and 2. The 60 is the mean of
  // 40 and 80; the 0 shows that nothing right of the first pixel enters at the left edge.
  EXPECT_EQ(Greys(Utility::ResizeTexture(four, 2, 1, Utility::ImageFilterMode::Average)), (std::vector<int>{0, 60}));
}

TEST(CaptureRect, IsCutToTheTargetAndFloored) {
  const RenderTexture target = CameraUtility::CreateRenderTexture(360, 640);
  struct Case {
    CaptureRect in, expected;
  };
  // Cutting moves the edges, not the whole rectangle: from x = -20 with width 100 the right edge
  // stays at 80, so the width becomes 80. From x = 300 the right edge 400 is cut to 360, which
  // leaves 60. A rectangle wholly outside keeps its origin and gets size 0, never a negative one.
  for (const Case& c : {Case{{-20, -10, 100, 50}, {0, 0, 80, 40}}, Case{{300, 600, 100, 100}, {300, 600, 60, 40}},
                        Case{{10, 20, 30, 40}, {10, 20, 30, 40}}, Case{{400, 700, 10, 10}, {400, 700, 0, 0}}}) {
    const CaptureRect cut = CameraUtility::Clamped(c.in, target);
    EXPECT_EQ(cut.x, c.expected.x);
    EXPECT_EQ(cut.y, c.expected.y);
    EXPECT_EQ(cut.width, c.expected.width);
    EXPECT_EQ(cut.height, c.expected.height);
  }
  // Column 1 of row 1 holds 4. Rounding 1.9 up to 2 would bring in the 5 beside it.
  const PixelImage cut = CameraUtility::Crop(Numbered(), {1, 1, 1.9f, 1});
  EXPECT_EQ(Greys(cut), std::vector<int>{4}) << "the size floored";
}

TEST(PerCharacterCamera, FitsTheFramedPictureIntoTheResultArea) {
  struct Case {
    int width, height;
    float shownWidth, shownHeight;
    bool resampled;
  };
  // The expected sizes describe an area 865 wide and 425 high, with the picture's proportions
  // kept. For 400 × 100 the factor is 2.1625, and the height 216.25 becomes a whole 216. Only the
  // pictures that have to grow are resampled.
  for (const Case& c : {Case{1000, 400, 865, 346, false}, Case{400, 100, 865, 216, true},
                        Case{300, 300, 425, 425, true}, Case{900, 900, 425, 425, false}}) {
    const PerCharacterCamera::Fit fit = PerCharacterCamera::FitIntoResultArea(c.width, c.height);
    EXPECT_FLOAT_EQ(fit.shown.x, c.shownWidth) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(fit.shown.y, c.shownHeight) << c.width << "x" << c.height;
    EXPECT_EQ(fit.resampled, c.resampled) << c.width << "x" << c.height;
  }
}

TEST(PerCharacterRect, FramesTheFiguresBoxInTheSmallest4By3) {
  // The height decides here: 200 × 4/3 is 266.67. For the 400 × 100 box below the width decides,
  // and 400 × 3/4 gives 300.
  const engine::Vec2 tall = PerCharacterRect::FrameSize({100, 200});
  EXPECT_NEAR(tall.x, 266.67f, 0.01f);
  EXPECT_FLOAT_EQ(tall.y, 200);
  const engine::Vec2 wide = PerCharacterRect::FrameSize({400, 100});
  EXPECT_FLOAT_EQ(wide.x, 400);
  EXPECT_FLOAT_EQ(wide.y, 300);
}

TEST(CameraUtility, NamesPicturesByProductCounterSlotAndLocalTime) {
  const char* zone = std::getenv("TZ");
  // Copied before setenv, which may invalidate the text getenv returned. Afterwards the pointer
  // only tells whether the variable was set at all.
  const std::string saved = zone ? zone : "";
  setenv("TZ", "Asia/Seoul", 1);
  tzset();
  // Seoul is nine hours ahead of UTC, so 05:22:07 must appear as 14:22:07. The {0} stays in the
  // name as the place for the counter.
  engine::WallClock::Set(*engine::WallClock::ParseIso8601("2021-05-03T05:22:07Z"));
  EXPECT_EQ(CameraUtility::DefaultFileName(), "Nubling_Capture{0}_2021-05-03_14-22-07.png");
  // The clock and the time zone belong to the whole process, so both are put back for the tests
  // that follow.
  engine::WallClock::FollowRealTime();
  if (zone)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}
