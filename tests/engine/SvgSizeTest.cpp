/*
 * Checks that the size read from an SVG's opening tag agrees with what SDL_image rasterises. Each
 * case's tag is completed into a small document, whose text goes through the header reader first.
 * Only cases that expect a size are then written to a temporary file, read again from there and
 * loaded as a surface.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Surface.h"
#include "engine/SvgSize.h"
#include "tests/support/TempDir.h"

namespace {

struct HeaderCase {
  const char* name;
  const char* tag;
  float width, height;  // 0 × 0: the tag gives no size
};

// Points convert at 96 pixels to 72 points, so 72pt by 36pt expects 96 by 48. Fractions are
// expected rounded up: 10.2 by 7.5 gives 11 by 8. A missing height comes from the viewBox as it
// stands, 80, not scaled to the given width.
const HeaderCase kCases[] = {
    {"plain", R"(<svg xmlns="http://www.w3.org/2000/svg" width="340" height="120" viewBox="0 0 34 12">)", 340, 120},
    {"pixels", R"(<svg width="64px" height='48px'>)", 64, 48},
    {"fractionRoundsUp", R"(<svg width="10.2" height="7.5">)", 11, 8},
    {"points", R"(<svg width="72pt" height="36pt">)", 96, 48},
    {"viewBoxOnly", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0,0 2880 2560">)", 2880, 2560},
    {"widthFromTagHeightFromBox", R"(<svg width="100" viewBox="0 0 50 80">)", 100, 80},
    {"otherWidthsIgnored", "<svg\n  stroke-width=\"3\" width=\"20\" height=\"30\">", 20, 30},
    {"afterDeclaration", R"(<?xml version="1.0"?><!-- a room --><svg width="8" height="9">)", 8, 9},
    {"percent", R"(<svg width="100%" height="100%">)", 0, 0},
    {"noSize", R"(<svg xmlns="http://www.w3.org/2000/svg">)", 0, 0},
    {"notSvg", R"(<html width="10" height="10">)", 0, 0},
};

class SvgHeaders : public ::testing::TestWithParam<HeaderCase> {};

// The size read from the tag is the one the rasteriser gives the whole drawing unscaled.
TEST_P(SvgHeaders, GiveTheRasterisersDocumentSize) {
  const HeaderCase& c = GetParam();
  const std::string svg = std::string(c.tag) + R"(<rect x="1" y="1" width="4" height="4" fill="#f00"/></svg>)";
  const auto size = engine::SvgSizeFromHeader(svg);
  if (c.width == 0) {
    EXPECT_FALSE(size);
    return;
  }
  ASSERT_TRUE(size);
  EXPECT_EQ(size->x, c.width);
  EXPECT_EQ(size->y, c.height);

  testsupport::TempDir dir;
  const auto file = dir / "picture.svg";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is read below.
  std::ofstream(file, std::ios::binary) << svg;
  EXPECT_EQ(engine::ReadSvgSize(file).value_or(engine::Vec2{}).x, c.width);
  engine::SurfacePtr raster{IMG_Load(file.c_str())};
  ASSERT_TRUE(raster) << IMG_GetError();
  EXPECT_EQ(raster->w, static_cast<int>(c.width));
  EXPECT_EQ(raster->h, static_cast<int>(c.height));
}

INSTANTIATE_TEST_SUITE_P(Cases, SvgHeaders, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HeaderCase>& param) { return std::string(param.param.name); });

}  // namespace
