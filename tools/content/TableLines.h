#pragma once
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Csv.h"
#include "tools/content/ContentFolder.h"

// Where each record of the tables sits, so a problem found on the loaded records points at the line
// an author edits. Tables are read with the game's CSV reader; the header line is skipped.
class TableLines {
 public:
  explicit TableLines(const ContentFolder& folder) : folder_(folder) {}

  // The line of the first data record whose columns hold the given values, or 0.
  int Find(std::string_view table, std::initializer_list<std::pair<size_t, std::string_view>> columns);
  int Find(std::string_view table, size_t column, std::string_view value) { return Find(table, {{column, value}}); }
  // The data records in file order (empty for a missing table).
  const std::vector<engine::CsvRecord>& Records(std::string_view table);
  std::string File(std::string_view table) const { return folder_.FileName(ContentFolder::Kind::Text, table); }

 private:
  const ContentFolder& folder_;
  std::map<std::string, std::vector<engine::CsvRecord>, std::less<>> tables_;
};
