#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One record of a comma-separated table: its fields and the line it starts on (1-based), so content
// errors can point at the line an author sees in the editor.
struct CsvRecord {
  int line = 0;
  std::vector<std::string> fields;

  // The field at `column`, or none when the line is shorter (an absent value).
  const std::string* Field(size_t column) const { return column < fields.size() ? &fields[column] : nullptr; }
};

struct CsvError {
  int line = 0;
  std::string message;
};

struct CsvTable {
  std::vector<CsvRecord> records;  // header included: the caller decides what the first record means
  std::optional<CsvError> error;   // set when the text could not be read to its end
};

// Reads a table: comma-separated; double quotes enclose commas, line breaks and doubled quotes;
// spaces around unquoted values are dropped; blank lines are skipped; a byte-order mark is ignored;
// LF, CR and CR LF all end a line. A physical line longer than kMaxLineLength characters stops the
// read with an error on that line.
CsvTable ReadCsv(std::string_view text);

inline constexpr size_t kMaxCsvLineLength = 32768;

}  // namespace engine
