#include "engine/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

size_t Utf8Length(const std::string& s, size_t i) {
  auto c = static_cast<unsigned char>(s[i]);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  return std::min(n, s.size() - i);
}

// A unit that is never split unless it alone is too wide: a word with its trailing spaces, a line
// break, or an inline picture.
struct Token {
  size_t span;
  std::string text;
  bool newline = false;
};

std::vector<Token> Tokenise(const std::vector<RichSpan>& spans) {
  std::vector<Token> tokens;
  for (size_t s = 0; s < spans.size(); ++s) {
    if (spans[s].sprite >= 0) {
      tokens.push_back({s, "", false});
      continue;
    }
    const std::string& t = spans[s].text;
    std::string word;
    for (size_t i = 0; i < t.size();) {
      size_t n = Utf8Length(t, i);
      if (t[i] == '\n') {
        if (!word.empty()) tokens.push_back({s, word, false});
        word.clear();
        tokens.push_back({s, "", true});
      } else {
        bool space = t[i] == ' ';
        if (!space && !word.empty() && word.back() == ' ') {
          tokens.push_back({s, word, false});
          word.clear();
        }
        word += t.substr(i, n);
      }
      i += n;
    }
    if (!word.empty()) tokens.push_back({s, word, false});
  }
  return tokens;
}

}  // namespace

TextBlock LayoutText(const std::vector<RichSpan>& spans, const TextMeasure& measure, float boxWidth,
                     float boxHeight, bool wrap, HorizontalAlign hAlign, VerticalAlign vAlign) {
  TextBlock block;
  PlacedLine line;
  float x = 0;
  auto pieceWidth = [&](size_t span, const std::string& text) {
    const RichSpan& sp = spans[span];
    return sp.sprite >= 0 ? sp.size : measure.width(text, sp.size, sp.bold);
  };
  auto lineHeightOf = [&](size_t span) { return measure.lineHeight(spans[span].size, spans[span].bold); };
  float fallbackHeight = measure.lineHeight(spans.empty() ? 40 : spans.front().size, false);
  auto endLine = [&] {
    if (line.height == 0) line.height = fallbackHeight;
    line.width = x;
    block.lines.push_back(std::move(line));
    line = {};
    x = 0;
  };
  auto place = [&](size_t span, const std::string& text, float w) {
    // Adjacent pieces of one span merge, so a line draws as few text runs as possible.
    if (!line.pieces.empty() && line.pieces.back().span == span && spans[span].sprite < 0) {
      line.pieces.back().text += text;
      line.pieces.back().width = pieceWidth(span, line.pieces.back().text);
    } else {
      line.pieces.push_back({span, text, x, w});
    }
    x = line.pieces.back().x + line.pieces.back().width;
    line.height = std::max(line.height, lineHeightOf(span));
  };

  for (const Token& token : Tokenise(spans)) {
    if (token.newline) {
      endLine();
      continue;
    }
    float w = pieceWidth(token.span, token.text);
    // Trailing spaces may hang past the edge; only the visible part has to fit.
    std::string trimmed = token.text;
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
    float visible = trimmed.empty() ? 0 : pieceWidth(token.span, trimmed);
    if (wrap && x > 0 && x + visible > boxWidth) endLine();
    if (wrap && visible > boxWidth && spans[token.span].sprite < 0) {
      // Too long for any line: break it between characters.
      std::string part;
      for (size_t i = 0; i < token.text.size();) {
        size_t n = Utf8Length(token.text, i);
        std::string next = part + token.text.substr(i, n);
        if (!part.empty() && x + pieceWidth(token.span, next) > boxWidth) {
          place(token.span, part, pieceWidth(token.span, part));
          endLine();
          next = token.text.substr(i, n);
        }
        part = next;
        i += n;
      }
      if (!part.empty()) place(token.span, part, pieceWidth(token.span, part));
      continue;
    }
    place(token.span, token.text, w);
  }
  if (!line.pieces.empty() || block.lines.empty() || x > 0) endLine();

  float top = 0;
  for (PlacedLine& l : block.lines) {
    // Trailing spaces do not count for alignment.
    if (!l.pieces.empty()) {
      PlacedPiece& last = l.pieces.back();
      std::string trimmed = last.text;
      while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
      if (trimmed.size() != last.text.size())
        l.width = last.x + (trimmed.empty() ? 0 : pieceWidth(last.span, trimmed));
    }
    float shift = hAlign == HorizontalAlign::Left ? 0
                  : hAlign == HorizontalAlign::Center ? (boxWidth - l.width) * 0.5f
                                                      : boxWidth - l.width;
    for (PlacedPiece& p : l.pieces) p.x += shift;
    l.top = top;
    top += l.height;
    block.width = std::max(block.width, l.width);
  }
  block.height = top;
  float down = vAlign == VerticalAlign::Top ? 0
               : vAlign == VerticalAlign::Middle ? (boxHeight - block.height) * 0.5f
                                                 : boxHeight - block.height;
  for (PlacedLine& l : block.lines) l.top += down;
  return block;
}

}  // namespace engine
