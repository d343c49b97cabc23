/*
 * Parses a table on its first request and keeps its data records, which the line search then
 * compares field by field.
 */
#include "tools/content/TableLines.h"

const std::vector<engine::CsvRecord>& TableLines::Records(std::string_view table) {
  auto found = tables_.find(table);
  if (found != tables_.end()) return found->second;
  std::vector<engine::CsvRecord> records;
  if (auto text = folder_.Text(table)) {
    records = engine::ReadCsv(*text).records;
    if (!records.empty()) records.erase(records.begin());  // the header
  }
  // A missing table is stored as an empty list too. Map nodes never move, so returned references
  // outlast later insertions.
  return tables_.emplace(std::string(table), std::move(records)).first->second;
}

int TableLines::Find(std::string_view table, std::initializer_list<std::pair<size_t, std::string_view>> columns) {
  for (const engine::CsvRecord& record : Records(table)) {
    bool all = true;
    for (const auto& [column, value] : columns) {
      const std::string* field = record.Field(column);
      if (!field || *field != value) {
        all = false;
        break;
      }
    }
    if (all) return record.line;
  }
  return 0;
}
