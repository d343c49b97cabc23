#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/ContentError.h"
#include "data/EnumNames.h"
#include "engine/Csv.h"

namespace DB {

// Raised inside the table loader when a record breaks a strict rule; LoadDB turns it into its one
// error message. It never leaves the loader.
struct ContentErrorException : std::runtime_error {
  explicit ContentErrorException(ContentError e) : std::runtime_error(e.ToString()), error(std::move(e)) {}
  ContentError error;
};

// One data line of a table with the column rules of the loader: strict columns must hold a valid
// value (else a content error naming the table, the line and the column); lenient ones fall back.
class TableRow {
 public:
  TableRow(std::string_view tablePath, const engine::CsvRecord& record) : path_(tablePath), record_(record) {}

  int line() const { return record_.line; }
  // The column's text, or none when the line is shorter.
  const std::string* Field(size_t column) const { return record_.Field(column); }
  // The column's text, empty when absent.
  std::string Text(size_t column) const;

  int StrictInt(size_t column, std::string_view what) const;
  // A strict whole number of zero or more: prices, counts and rewards ("negative price" otherwise).
  int StrictCount(size_t column, std::string_view what) const;
  float StrictFloat(size_t column, std::string_view what) const;
  bool StrictBool(size_t column, std::string_view what) const;  // "True" / "False", any case
  // A float, or none when the column is absent or unreadable.
  std::optional<float> LenientFloat(size_t column) const;

  template <class E>
  E StrictEnum(size_t column, std::string_view what, Global::NameCase nameCase) const {
    const std::string& text = Required(column, what);
    if (auto value = Global::ParseEnum<E>(text, nameCase)) return *value;
    Fail(Describe(column, what) + " must be a member name of " + std::string(what) + ", not \"" + text + "\"");
  }
  template <class E>
  E LenientEnum(size_t column, E fallback) const {
    const std::string* text = Field(column);
    if (!text) return fallback;
    return Global::ParseEnum<E>(*text, Global::NameCase::Any).value_or(fallback);
  }

  [[noreturn]] void Fail(const std::string& reason) const;

 private:
  const std::string& Required(size_t column, std::string_view what) const;
  static std::string Describe(size_t column, std::string_view what);

  std::string_view path_;
  const engine::CsvRecord& record_;
};

}  // namespace DB
