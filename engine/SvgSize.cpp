/*
 * Finds a picture's size with a small text scan over the first bytes of a file. The path overload
 * reads a bounded header and passes it to the text one, which isolates the opening tag, reads the
 * viewBox as a fallback, then settles width and height separately. Helpers hand back views into
 * the header text, so that text must outlive them, and any step that can't be read ends in an
 * empty optional.
 */
#include "engine/SvgSize.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <string>

namespace engine {

namespace {

constexpr size_t kHeaderBytes = 4096;  // the opening tag comes after at most an XML declaration and a comment

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The value of `name="..."` (or single quotes) among the tag's attributes.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    if (at == 0 || !IsSpace(tag[at - 1])) continue;  // "width" inside "stroke-width"
    size_t p = at + name.size();
    while (p < tag.size() && IsSpace(tag[p])) ++p;
    // The name was only the start of a longer one, or has no value, so the search goes on.
    if (p >= tag.size() || tag[p] != '=') continue;
    ++p;
    while (p < tag.size() && IsSpace(tag[p])) ++p;
    if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return std::nullopt;
    // The value ends at the same kind of quote that opened it, so the other kind may appear
    // inside.
    const size_t end = tag.find(tag[p], p + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return tag.substr(p + 1, end - p - 1);
  }
  return std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// A length in pixels; none for relative units (percent, em) and anything unreadable.
std::optional<float> Length(std::string_view text) {
  // from_chars does not skip leading spaces, so they have to go first.
  text = Trimmed(text);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || value <= 0) return std::nullopt;
  // What follows the number must match a unit exactly, lower case included: "10mm" gives 10 × 96 /
  // 25.4, about 37.8, while "50%" matches nothing and gives none.
  const std::string_view unit = Trimmed(text.substr(static_cast<size_t>(end - text.data())));
  struct Unit {
    std::string_view name;
    float pixels;
  };
  static constexpr std::array<Unit, 7> kUnits{{{"", 1}, {"px", 1}, {"pt", 96.0f / 72}, {"pc", 16}, {"in", 96},
                                               {"cm", 96 / 2.54f}, {"mm", 96 / 25.4f}}};
  for (const Unit& u : kUnits)
    if (unit == u.name) return value * u.pixels;
  return std::nullopt;
}

// The viewBox's width and height ("min-x min-y width height", spaces or commas between).
std::optional<Vec2> ViewBoxSize(std::string_view text) {
  std::array<float, 4> numbers{};
  const char* p = text.data();
  const char* end = text.data() + text.size();
  for (float& number : numbers) {
    while (p < end && (IsSpace(*p) || *p == ',')) ++p;
    const auto [next, error] = std::from_chars(p, end, number);
    if (error != std::errc()) return std::nullopt;
    p = next;
  }
  // The first two numbers may be negative, as they only place the box; a size must be above zero.
  if (numbers[2] <= 0 || numbers[3] <= 0) return std::nullopt;
  return Vec2{numbers[2], numbers[3]};
}

}  // namespace

std::optional<Vec2> SvgSizeFromHeader(std::string_view text) {
  size_t open = text.find("<svg");
  while (open != std::string_view::npos && open + 4 < text.size() && !IsSpace(text[open + 4]) && text[open + 4] != '>')
    open = text.find("<svg", open + 1);  // not "<svgfoo"
  if (open == std::string_view::npos) return std::nullopt;
  const size_t close = text.find('>', open);
  // A tag that does not close within the text gives no size, which includes one running past the
  // header bytes ReadSvgSize loads.
  if (close == std::string_view::npos) return std::nullopt;
  // Starting right after "<svg" keeps the space before the first attribute, which Attribute needs
  // to accept a name.
  const std::string_view tag = text.substr(open + 4, close - open - 4);

  std::optional<Vec2> box;
  if (auto viewBox = Attribute(tag, "viewBox")) box = ViewBoxSize(*viewBox);
  auto side = [&](std::string_view name, float Vec2::*member) -> std::optional<float> {
    // An attribute that is present decides the side even when unreadable: width="100%" gives none
    // and does not fall back to the viewBox.
    if (auto value = Attribute(tag, name)) return Length(*value);
    if (box) return (*box).*member;
    return std::nullopt;
  };
  const std::optional<float> w = side("width", &Vec2::x), h = side("height", &Vec2::y);
  if (!w || !h) return std::nullopt;
  return Vec2{std::ceil(*w), std::ceil(*h)};
}

std::optional<Vec2> ReadSvgSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string header(kHeaderBytes, '\0');
  in.read(header.data(), static_cast<std::streamsize>(header.size()));
  // A file shorter than the buffer makes the read fail at its end, but gcount still tells how many
  // bytes arrived.
  header.resize(static_cast<size_t>(in.gcount()));
  return SvgSizeFromHeader(header);
}

}  // namespace engine
