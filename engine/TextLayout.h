#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/RichText.h"

namespace engine {

// What layout needs to know about the typeface, in canvas units. The renderer answers from the real
// font; tests answer with fixed widths.
struct TextMeasure {
  std::function<float(const std::string& text, float size, bool bold)> width;
  // Height of one line of text at a size (ascent + descent + gap).
  std::function<float(float size, bool bold)> lineHeight;
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// One piece of a laid-out line: a run of one span, or an inline picture.
struct PlacedPiece {
  size_t span = 0;       // index into the spans
  std::string text;      // the part of the span's text on this line
  float x = 0;           // left edge, from the box's left
  float width = 0;
};

struct PlacedLine {
  std::vector<PlacedPiece> pieces;
  float top = 0;     // from the box's top, downward
  float height = 0;
  float width = 0;
};

struct TextBlock {
  std::vector<PlacedLine> lines;
  float width = 0, height = 0;  // of the text itself
};

// Lays spans out in a box `boxWidth` wide: breaks at '\n', wraps at spaces when `wrap` is set, then
// aligns each line and the block. A word (Korean words are what spaces separate) runs on across
// changes of style and inline pictures, and is broken between characters only when it alone is wider
// than the line. An inline
// picture is a square the size of its span's text. Characters hidden by a transparent colour keep
// their width, so a text revealed letter by letter never reflows.
TextBlock LayoutText(const std::vector<RichSpan>& spans, const TextMeasure& measure, float boxWidth,
                     float boxHeight, bool wrap, HorizontalAlign hAlign, VerticalAlign vAlign);

}  // namespace engine
