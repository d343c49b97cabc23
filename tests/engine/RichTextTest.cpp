/*
 * Checks the path from tagged text to placed lines. ParseRichText turns tags into a flat list of
 * spans with resolved style, and LayoutText breaks those spans into lines within a box and aligns
 * them. Layout gets its widths from a measuring function, so these tests supply a simple
 * arithmetic one and need no font. Expected positions can therefore be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/RichText.h"
#include "engine/TextLayout.h"

using namespace engine;

namespace {
const Color kWhite{1, 1, 1, 1};
}

TEST(RichText, TagsChangeTheStyleAndClosingRestoresIt) {
  auto spans = ParseRichText("a<color=#FF0000>b<size=20>c</size>d</color>e", kWhite, 40, false);
  ASSERT_EQ(spans.size(), 5u);
  EXPECT_EQ(spans[0].text, "a");
  EXPECT_EQ(spans[1].text, "b");
  EXPECT_EQ(spans[1].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(spans[2].text, "c");
  EXPECT_EQ(spans[2].size, 20);
  EXPECT_EQ(spans[2].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(spans[3].text, "d");
  EXPECT_EQ(spans[3].size, 40) << "after </size> the size before it returns";
  EXPECT_EQ(spans[4].text, "e");
  EXPECT_EQ(spans[4].color, kWhite);
  // The empty bold pair leaves "a" and "b" with the same style, so they become one span.
  EXPECT_EQ(ParseRichText("a<b></b>b", kWhite, 40, false).size(), 1u) << "equal styles merge";
}

TEST(RichText, ColourForms) {
  struct Case {
    const char* text;
    bool ok;
    Color color;
  };
  // Three and four digit forms double each digit, so "#f00" is full red and the last digit of
  // "#0000" is an alpha of zero. Hex 80 is 128, hence 128 / 255. Other lengths, digits that are
  // not hex and an empty string are refused.
  const Case cases[] = {
      {"#FF8000", true, {1, 128 / 255.0f, 0, 1}},
      {"#f00", true, {1, 0, 0, 1}},
      {"#0000", true, {0, 0, 0, 0}},  // the quiz's hidden tail: transparent
      {"#00FF0080", true, {0, 1, 0, 128 / 255.0f}},
      {"white", true, {1, 1, 1, 1}},
      {"#12345", false, {}},
      {"#GG0000", false, {}},
      {"", false, {}},
  };
  for (const Case& c : cases) {
    Color out;
    EXPECT_EQ(ParseColor(c.text, out), c.ok) << c.text;
    // After a refusal the contents of out are not specified here, so they are not compared.
    if (c.ok) {
      EXPECT_EQ(out, c.color) << c.text;
    }
  }
}

TEST(RichText, SpritesAndPercentSizes) {
  auto spans = ParseRichText("<sprite=0>30<size=50%>gem</size>", kWhite, 60, false);
  // A sprite is a span of its own, taking the size in force; 50% of the base size 60 gives the 30
  // checked below.
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(spans[0].sprite, 0);
  EXPECT_EQ(spans[0].size, 60);
  EXPECT_EQ(spans[1].text, "30");
  EXPECT_EQ(spans[2].size, 30);
}

TEST(RichText, UnknownOrBrokenTagsStayAsText) {
  auto spans = ParseRichText("1 < 2 <b>x</b> <wave>y <size=abc>z", kWhite, 40, false);
  std::string all;
  for (auto& s : spans) all += s.text;
  // Only the valid bold pair disappears. The lone "<", the unknown tag and the size that is no
  // number come through letter for letter.
  EXPECT_EQ(all, "1 < 2 x <wave>y <size=abc>z");
  ASSERT_GE(spans.size(), 2u);
  EXPECT_TRUE(spans[1].bold);
}

namespace {
// Every character (byte, here ASCII) is as wide as the size / 2; a line is the size tall.
TextMeasure FixedMeasure() {
  return {[](const std::string& t, float size, bool) { return static_cast<float>(t.size()) * size / 2; },
          [](float size, bool) { return size; }};
}
}  // namespace

TEST(TextLayout, WrapsAtSpacesAndAligns) {
  auto spans = ParseRichText("aaa bbb ccc", kWhite, 20, false);  // 10 units a character
  // "aaa bbb" is 70 wide and fits into 75; with its trailing space it would be 80, so counting
  // that space would wrap too early. Centring leaves (75 - 70) / 2 = 2.5 on the left.
  TextBlock block = LayoutText(spans, FixedMeasure(), 75, 100, true, HorizontalAlign::Center, VerticalAlign::Top);
  ASSERT_EQ(block.lines.size(), 2u);
  EXPECT_EQ(block.lines[0].pieces[0].text, "aaa bbb ");
  EXPECT_FLOAT_EQ(block.lines[0].width, 70) << "the trailing space does not count";
  EXPECT_FLOAT_EQ(block.lines[0].pieces[0].x, 2.5f);
  EXPECT_EQ(block.lines[1].pieces[0].text, "ccc");
  EXPECT_FLOAT_EQ(block.lines[1].top, 20);
}

TEST(TextLayout, LongWordsBreakBetweenCharactersAndNewlinesBreakLines) {
  auto spans = ParseRichText("abcdefgh\nx", kWhite, 20, false);
  // Three characters (30) fit into 35 and a fourth would not, giving "abc", "def", "gh" and then
  // "x" after the newline. The four lines are 80 tall, so in a box of 100 the block starts at 20
  // and its last line at 80.
  TextBlock block = LayoutText(spans, FixedMeasure(), 35, 100, true, HorizontalAlign::Left, VerticalAlign::Bottom);
  ASSERT_EQ(block.lines.size(), 4u);
  EXPECT_EQ(block.lines[0].pieces[0].text, "abc");
  EXPECT_EQ(block.lines[2].pieces[0].text, "gh");
  EXPECT_EQ(block.lines[3].pieces[0].text, "x");
  EXPECT_FLOAT_EQ(block.lines[3].top, 100 - 20) << "bottom-aligned block";
}

// The boxes are chosen so that a wrong break would show. In the coloured case "알에는 우유" is 160 and
// would fit into 170, but with its particle it is 190, so the whole word moves down. In the sprite
// case the text and picture reach 90 of 95 and the digit would make 100, so picture and digit move
// together. In the first case the line without its trailing space is exactly 200, which still
// fits.
TEST(TextLayout, KoreanWrapsBetweenWordsAndAWordBreaksOnlyWhenItAloneIsTooWide) {
  // At size 20 a syllable (three bytes) is 30 units wide, a space or a digit 10, a picture 20.
  struct Case {
    std::string text;
    float box;
    std::vector<std::string> lines;
  } cases[] = {
      {"영웅 알에는 쓸 수 없어요.", 200, {"영웅 알에는 쓸 ", "수 없어요."}},
      // A coloured word keeps its particle: the change of colour is no place to break.
      {"알에는 <color=#FF7A7A>우유</color>를 써요", 170, {"알에는 ", "우유를 써요"}},
      {"<b>쓸</b> 수 <size=20>없어요</size>.", 100, {"쓸 수 ", "없어요."}},
      // A picture stays with its number.
      {"사기 <sprite=0>3", 95, {"사기 ", "3"}},
      // Only a word wider than the line breaks between its characters, also across styles.
      {"너블링너블링", 100, {"너블링", "너블링"}},
      {"<b>너블</b>링너블링 알", 100, {"너블링", "너블링 ", "알"}},
  };
  for (const Case& c : cases) {
    const TextBlock block = LayoutText(ParseRichText(c.text, kWhite, 20, false), FixedMeasure(), c.box, 100, true,
                                       HorizontalAlign::Left, VerticalAlign::Top);
    std::vector<std::string> lines;
    for (const PlacedLine& line : block.lines) {
      std::string text;
      // A line holds several pieces where the style changes, so they are joined before comparing.
      // Styles and sprites are not compared here.
      for (const PlacedPiece& piece : line.pieces) text += piece.text;
      lines.push_back(text);
    }
    EXPECT_EQ(lines, c.lines) << c.text;
  }
}

TEST(TextLayout, HiddenCharactersKeepTheirWidth) {
  // Both texts are 40 wide and start at (1000 - 40) / 2 = 480. If the transparent half were left
  // out of the layout, "ab" would start at 490 and shift as letters are revealed.
  auto shown = LayoutText(ParseRichText("abcd", kWhite, 20, false), FixedMeasure(), 1000, 100, true,
                          HorizontalAlign::Center, VerticalAlign::Top);
  auto half = LayoutText(ParseRichText("ab<color=#0000>cd</color>", kWhite, 20, false), FixedMeasure(), 1000,
                         100, true, HorizontalAlign::Center, VerticalAlign::Top);
  EXPECT_FLOAT_EQ(shown.lines[0].pieces[0].x, half.lines[0].pieces[0].x);
  EXPECT_FLOAT_EQ(shown.width, half.width);
}
