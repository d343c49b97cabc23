/*
 * Splits marked-up text into spans that each have one colour, size and weight, with a sprite as a
 * span of its own. ParseRichText scans the text once and passes what lies between angle brackets
 * to ParseTag; a recognised tag first flushes the pending text, so that text keeps the style it
 * was read under. Each kind of style tag has its own stack, so tags may close in a different order
 * from the one they opened in.
 */
#include "engine/RichText.h"

#include <charconv>
#include <optional>

namespace engine {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct Style {
  Color color;
  float size;
  bool bold;
};

enum class TagKind { Color, Size, Bold, Sprite };

struct Tag {
  TagKind kind;
  bool closing = false;
  Color color;
  float size = 0;
  bool sizeIsPercent = false;
  int sprite = -1;
};

std::optional<float> ParseNumber(std::string_view s) {
  float v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole view must be a number: "12px" stops at the "p" and gives none.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// Reads the inside of <...>; none when it is not a tag we know, so it shows as text.
std::optional<Tag> ParseTag(std::string_view body) {
  Tag tag{};
  if (!body.empty() && body[0] == '/') {
    tag.closing = true;
    body.remove_prefix(1);
    // A sprite has no closing form, so "/sprite" is not a tag and shows as text.
    if (body == "color") tag.kind = TagKind::Color;
    else if (body == "size") tag.kind = TagKind::Size;
    else if (body == "b") tag.kind = TagKind::Bold;
    else return std::nullopt;
    return tag;
  }
  if (body == "b") {
    tag.kind = TagKind::Bold;
    return tag;
  }
  size_t eq = body.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  std::string_view name = body.substr(0, eq), value = body.substr(eq + 1);
  // Only a matching pair of quotes is removed. The length check keeps a lone quote from counting
  // as both ends.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  if (name == "color") {
    tag.kind = TagKind::Color;
    if (!ParseColor(value, tag.color)) return std::nullopt;
    return tag;
  }
  if (name == "size") {
    tag.kind = TagKind::Size;
    if (!value.empty() && value.back() == '%') {
      tag.sizeIsPercent = true;
      value.remove_suffix(1);
    }
    auto n = ParseNumber(value);
    // Refusing the value refuses the tag, so <size=0> appears literally in the text.
    if (!n || *n <= 0) return std::nullopt;
    tag.size = *n;
    return tag;
  }
  if (name == "sprite") {
    tag.kind = TagKind::Sprite;
    auto n = ParseNumber(value);
    if (!n || *n < 0) return std::nullopt;
    tag.sprite = static_cast<int>(*n);
    return tag;
  }
  return std::nullopt;
}

}  // namespace

// Names must match exactly, case included, and hex needs its "#". On failure `out` is left as it
// was.
bool ParseColor(std::string_view text, Color& out) {
  struct Named {
    const char* name;
    Color color;
  };
  static constexpr Named kNames[] = {
      {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},      {"red", {1, 0, 0, 1}},
      {"green", {0, 1, 0, 1}},     {"blue", {0, 0, 1, 1}},       {"yellow", {1, 0.92f, 0.016f, 1}},
      {"orange", {1, 0.5f, 0, 1}}, {"purple", {0.63f, 0.13f, 0.94f, 1}}, {"clear", {0, 0, 0, 0}},
  };
  if (text.empty()) return false;
  if (text[0] != '#') {
    for (const auto& n : kNames)
      if (text == n.name) {
        out = n.color;
        return true;
      }
    return false;
  }
  text.remove_prefix(1);
  // Checked up front because channel() does arithmetic on the digits and would take the -1 of a
  // bad one as a value.
  for (char c : text)
    if (HexDigit(c) < 0) return false;
  auto channel = [&](size_t i, size_t width) {
    // A single digit is doubled, as 17 times it does: "8" gives 136, the same as "88", and "f"
    // gives 255.
    int v = width == 1 ? HexDigit(text[i]) * 17 : HexDigit(text[i]) * 16 + HexDigit(text[i + 1]);
    return v / 255.0f;
  };
  switch (text.size()) {
    case 3:
    case 4:
      out = {channel(0, 1), channel(1, 1), channel(2, 1), text.size() == 4 ? channel(3, 1) : 1.0f};
      return true;
    case 6:
    case 8:
      out = {channel(0, 2), channel(2, 2), channel(4, 2), text.size() == 8 ? channel(6, 2) : 1.0f};
      return true;
    default:
      return false;
  }
}

std::vector<RichSpan> ParseRichText(std::string_view text, Color baseColor, float baseSize, bool baseBold) {
  std::vector<RichSpan> spans;
  std::vector<Style> colorStack, sizeStack, boldStack;
  Style style{baseColor, baseSize, baseBold};
  std::string pending;
  // Text joins the previous span when the style is equal, so "a<b></b>c" gives one span "ac". A
  // sprite's span takes no text, even in the same style.
  auto flush = [&] {
    if (pending.empty()) return;
    if (!spans.empty() && spans.back().sprite < 0 && spans.back().color == style.color &&
        spans.back().size == style.size && spans.back().bold == style.bold)
      spans.back().text += pending;
    else
      spans.push_back({pending, style.color, style.size, style.bold, -1});
    pending.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t close = text.find('>', i + 1);
      std::optional<Tag> tag;
      // When the body is no tag, only the "<" is taken as text and the scan resumes right after
      // it. In "1 < 2 <b>x" the first body is " 2 <b", which is refused, and the real <b> is still
      // found.
      if (close != std::string_view::npos) tag = ParseTag(text.substr(i + 1, close - i - 1));
      if (tag) {
        flush();
        // A sprite lands on boldStack here, but its branch below leaves the stack alone.
        auto& stack = tag->kind == TagKind::Color ? colorStack : tag->kind == TagKind::Size ? sizeStack : boldStack;
        if (tag->kind == TagKind::Sprite) {
          spans.push_back({"", style.color, style.size, style.bold, tag->sprite});
        } else if (tag->closing) {
          // A closing tag with nothing open is swallowed: it changes no style and does not show.
          if (!stack.empty()) {
            Style before = stack.back();
            stack.pop_back();
            // Only the field of this kind is restored, though the whole style was saved. In
            // "<color=red><b>x</color>y" the colour goes back for "y" while bold stays on.
            if (tag->kind == TagKind::Color) style.color = before.color;
            if (tag->kind == TagKind::Size) style.size = before.size;
            if (tag->kind == TagKind::Bold) style.bold = before.bold;
          }
        } else {
          stack.push_back(style);
          if (tag->kind == TagKind::Color) style.color = tag->color;
          // A percentage applies to the size in force, so nested ones multiply: from 20,
          // <size=50%> gives 10 and another inside it gives 5.
          if (tag->kind == TagKind::Size) style.size = tag->sizeIsPercent ? style.size * tag->size / 100 : tag->size;
          if (tag->kind == TagKind::Bold) style.bold = true;
        }
        i = close + 1;
        continue;
      }
    }
    pending += text[i];
    ++i;
  }
  // Text after the last tag is still pending here; tags left open simply last to the end.
  flush();
  return spans;
}

}  // namespace engine
