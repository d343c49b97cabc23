#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/ContentError.h"

// The authoring rule that turns a spreadsheet of texts into phrases: for every data line of the
// sheet (its header skipped; id = column 0) and every entry, one phrase named by the entry's name
// with "{id}" replaced by the id, whose Korean text is the entry's column of that line.
class LocalizationGenerator {
 public:
  struct Entry {
    std::string name;  // for example "Nubling {id} Diary 1"
    size_t dataIndex = 1;
  };
  struct PhraseRow {
    std::string name;
    std::string korean;
    bool operator==(const PhraseRow&) const = default;
  };
  using Result = std::variant<std::vector<PhraseRow>, ContentError>;

  static Result Generate(std::string_view sheetPath, std::string_view sheetText, const std::vector<Entry>& entries);

  // A phrase table ("name,Korean" header, then the rows) with fields quoted where the table rules
  // need it.
  static std::string WritePhraseTable(const std::vector<PhraseRow>& rows);
  // The existing table with each generated phrase's Korean text replaced in place, or the phrase
  // appended when new. Other columns of the table are kept.
  static std::variant<std::string, ContentError> Merge(std::string_view tablePath, std::string_view tableText,
                                                       const std::vector<PhraseRow>& rows);

  static std::string QuoteField(std::string_view text);
};
