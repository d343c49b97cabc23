#include "engine/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

size_t Utf8Length(const std::string& s, size_t i) {
  auto c = static_cast<unsigned char>(s[i]);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  return std::min(n, s.size() - i);
}

// A unit that is never split unless it alone is too wide: a word with its trailing spaces, or a line
// break. A word runs on across spans (a coloured name with its particle, a picture with its number):
// only a space or a line break ends it, so a change of style never breaks a phrase.
struct Token {
  struct Part {
    size_t span;
    std::string text;  // empty for an inline picture
  };
  std::vector<Part> parts;
  bool newline = false;
};

std::vector<Token> Tokenise(const std::vector<RichSpan>& spans) {
  std::vector<Token> tokens;
  Token word;
  bool trailingSpace = false;  // the word has reached its trailing spaces
  auto endWord = [&] {
    if (!word.parts.empty()) tokens.push_back(std::move(word));
    word = {};
    trailingSpace = false;
  };
  auto add = [&](size_t span, std::string_view piece) {
    if (word.parts.empty() || word.parts.back().span != span) word.parts.push_back({span, ""});
    word.parts.back().text += piece;
  };
  for (size_t s = 0; s < spans.size(); ++s) {
    if (spans[s].sprite >= 0) {
      if (trailingSpace) endWord();
      word.parts.push_back({s, ""});
      continue;
    }
    const std::string& t = spans[s].text;
    for (size_t i = 0; i < t.size();) {
      const size_t n = Utf8Length(t, i);
      if (t[i] == '\n') {
        endWord();
        tokens.push_back({{}, true});
      } else if (t[i] == ' ') {
        add(s, " ");
        trailingSpace = true;
      } else {
        if (trailingSpace) endWord();
        add(s, std::string_view(t).substr(i, n));
      }
      i += n;
    }
  }
  endWord();
  return tokens;
}

std::string WithoutTrailingSpaces(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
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

  // The width of a word without its trailing spaces, which may hang past the edge.
  auto visibleWidth = [&](const Token& token) {
    float width = 0;
    bool trailing = true;
    for (auto part = token.parts.rbegin(); part != token.parts.rend(); ++part) {
      const bool picture = spans[part->span].sprite >= 0;
      const std::string text = trailing && !picture ? WithoutTrailingSpaces(part->text) : part->text;
      if (picture || !text.empty()) {
        trailing = false;
        width += pieceWidth(part->span, text);
      }
    }
    return width;
  };
  for (const Token& token : Tokenise(spans)) {
    if (token.newline) {
      endLine();
      continue;
    }
    const float visible = visibleWidth(token);
    if (wrap && x > 0 && x + visible > boxWidth) endLine();
    if (!wrap || visible <= boxWidth) {
      for (const Token::Part& part : token.parts) place(part.span, part.text, pieceWidth(part.span, part.text));
      continue;
    }
    // Too long for any line: break it between characters (spaces may still hang past the edge).
    for (const Token::Part& part : token.parts) {
      if (spans[part.span].sprite >= 0) {
        if (x > 0 && x + spans[part.span].size > boxWidth) endLine();
        place(part.span, "", spans[part.span].size);
        continue;
      }
      std::string pending;
      for (size_t i = 0; i < part.text.size();) {
        const size_t n = Utf8Length(part.text, i);
        std::string next = pending + part.text.substr(i, n);
        if (part.text[i] != ' ' && (!pending.empty() || x > 0) && x + pieceWidth(part.span, next) > boxWidth) {
          if (!pending.empty()) place(part.span, pending, pieceWidth(part.span, pending));
          endLine();
          next = part.text.substr(i, n);
        }
        pending = std::move(next);
        i += n;
      }
      if (!pending.empty()) place(part.span, pending, pieceWidth(part.span, pending));
    }
  }
  if (!line.pieces.empty() || block.lines.empty() || x > 0) endLine();

  float top = 0;
  for (PlacedLine& l : block.lines) {
    // Trailing spaces do not count for alignment.
    if (!l.pieces.empty()) {
      PlacedPiece& last = l.pieces.back();
      const std::string trimmed = WithoutTrailingSpaces(last.text);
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
