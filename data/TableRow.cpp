/*
 * Converts the text columns of one record into typed values. The strict readers fetch the text
 * through Required, parse it, and on either failure throw through Fail with the table path and
 * line. The lenient reader returns none instead. Column numbers in messages count from 0.
 */
#include "data/TableRow.h"

#include <charconv>
#include <cmath>

namespace DB {

namespace {
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be used up: 12 parses, while 12a stops early and is refused. A leading
  // space or plus sign is refused too, as is a value too large for T.
  if (ec != std::errc{} || ptr != end || text.empty()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars accepts inf and nan as floats, which would spread through later arithmetic.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return Global::detail::SameName(a, b, Global::NameCase::Any);
}
}  // namespace

std::string TableRow::Text(size_t column) const {
  const std::string* text = Field(column);
  return text ? *text : std::string();
}

std::string TableRow::Describe(size_t column, std::string_view what) {
  return "column " + std::to_string(column) + " (" + std::string(what) + ")";
}

// Declared noreturn, which lets the strict readers end with this call and no return value.
void TableRow::Fail(const std::string& reason) const { throw ContentErrorException({std::string(path_), line(), reason}); }

const std::string& TableRow::Required(size_t column, std::string_view what) const {
  const std::string* text = Field(column);
  // A short line and an empty column are treated alike. The returned reference points into the
  // record.
  if (!text || text->empty()) Fail(Describe(column, what) + " is missing");
  return *text;
}

int TableRow::StrictInt(size_t column, std::string_view what) const {
  const std::string& text = Required(column, what);
  if (auto value = ParseNumber<int>(text)) return *value;
  Fail(Describe(column, what) + " must be a whole number, not \"" + text + "\"");
}

int TableRow::StrictCount(size_t column, std::string_view what) const {
  const int value = StrictInt(column, what);
  if (value < 0) Fail("negative " + std::string(what));
  return value;
}

float TableRow::StrictFloat(size_t column, std::string_view what) const {
  const std::string& text = Required(column, what);
  if (auto value = ParseNumber<float>(text)) return *value;
  Fail(Describe(column, what) + " must be a number, not \"" + text + "\"");
}

bool TableRow::StrictBool(size_t column, std::string_view what) const {
  const std::string& text = Required(column, what);
  if (EqualsIgnoringCase(text, "True")) return true;
  if (EqualsIgnoringCase(text, "False")) return false;
  Fail(Describe(column, what) + " must be True or False, not \"" + text + "\"");
}

std::optional<float> TableRow::LenientFloat(size_t column) const {
  const std::string* text = Field(column);
  return text ? ParseNumber<float>(*text) : std::nullopt;
}

}  // namespace DB
