// The CSV reader on any text: it never crashes, numbers its records in order, and reads back
// exactly the fields it read when they are written out again fully quoted.
#include "engine/Csv.h"
#include "fuzz/FuzzInput.h"

namespace {

std::string Quote(const std::string& field) {
  std::string quoted = "\"";
  for (char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string WriteQuoted(const std::vector<engine::CsvRecord>& records) {
  std::string text;
  for (const engine::CsvRecord& record : records) {
    for (size_t i = 0; i < record.fields.size(); ++i) text += (i > 0 ? "," : "") + Quote(record.fields[i]);
    text += '\n';
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const engine::CsvTable table = engine::ReadCsv(fuzzing::AsText(data, size));
  int previousLine = 0;
  for (const engine::CsvRecord& record : table.records) {
    FUZZ_CHECK(record.line > previousLine);
    FUZZ_CHECK(!record.fields.empty());  // readers take a record's first field unchecked
    previousLine = record.line;
  }
  if (table.error) {
    FUZZ_CHECK(table.error->line >= previousLine && table.error->line >= 1);
    return 0;
  }
  // Quoting can triple a text of empty fields; beyond that the line limit could refuse the copy.
  if (size * 3 + 3 > engine::kMaxCsvLineLength) return 0;
  const engine::CsvTable again = engine::ReadCsv(WriteQuoted(table.records));
  FUZZ_CHECK(!again.error);
  FUZZ_CHECK(again.records.size() == table.records.size());
  for (size_t i = 0; i < table.records.size(); ++i) FUZZ_CHECK(again.records[i].fields == table.records[i].fields);
  return 0;
}
