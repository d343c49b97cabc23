/*
 * Turns spreadsheet lines into named Korean phrases and writes them as CSV, either as a fresh
 * table or merged into an existing one. Generate produces the rows that WritePhraseTable and Merge
 * accept, and both of these build their lines through JoinRow, which quotes each field with
 * QuoteField. Nothing is kept between calls, and content errors come back as values carrying the
 * path and line.
 */
#include "data/LocalizationGenerator.h"

#include <unordered_map>

#include "data/ContentNames.h"
#include "engine/Csv.h"
#include "engine/Quoted.h"

namespace {

// The search resumes behind the inserted text, so turning one quote into two does not match its
// own output. An empty from would never let the loop end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
  return text;
}

std::string JoinRow(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += LocalizationGenerator::QuoteField(fields[i]);
  }
  line += '\n';
  return line;
}

}  // namespace

LocalizationGenerator::Result LocalizationGenerator::Generate(std::string_view sheetPath, std::string_view sheetText,
                                                              const std::vector<Entry>& entries) {
  const engine::CsvTable sheet = engine::ReadCsv(sheetText);
  if (sheet.error) return ContentError{std::string(sheetPath), sheet.error->line, sheet.error->message};
  std::vector<PhraseRow> rows;
  // The phrase table takes each name once, so a repeat is refused here, naming both lines.
  std::unordered_map<std::string, const engine::CsvRecord*> madeBy;
  for (size_t i = 1; i < sheet.records.size(); ++i) {
    const engine::CsvRecord& line = sheet.records[i];
    const std::string& id = line.fields.front();
    for (const Entry& entry : entries) {
      // For a line "A1,Hello", the entry "Nubling {id} Diary 1" with dataIndex 1 gives the phrase
      // "Nubling A1 Diary 1" with the text "Hello".
      const std::string* text = line.Field(entry.dataIndex);
      if (!text)
        return ContentError{std::string(sheetPath), line.line,
                            "column " + std::to_string(entry.dataIndex) + " for \"" + entry.name + "\" is missing"};
      std::string name = ReplaceAll(entry.name, "{id}", id);
      // emplace keeps the first line that made the name, which the error then reports. The
      // pointers stay valid because sheet is constant and outlives the map.
      const auto [first, isNew] = madeBy.emplace(name, &line);
      if (!isNew) {
        const engine::CsvRecord& earlier = *first->second;
        // An entry without "{id}" makes the same name on every line, so the id is given as the
        // cause only when both lines share it.
        const std::string cause = earlier.fields.front() == id ? ": the id " + engine::Quoted(id) + " repeats" : "";
        return ContentError{std::string(sheetPath), line.line,
                            "the phrase " + engine::Quoted(name) + " would be made twice, by line " +
                                std::to_string(earlier.line) + " and by this line" + cause};
      }
      rows.push_back({std::move(name), *text});
    }
  }
  return rows;
}

std::string LocalizationGenerator::QuoteField(std::string_view text) {
  // Quoted when the reader would otherwise split, join or trim it.
  const bool needsQuotes = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                           (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!needsQuotes) return std::string(text);
  std::string quoted(1, '"');
  // Inner quotes are doubled, so a "b" is written as "a ""b""".
  quoted += ReplaceAll(std::string(text), "\"", "\"\"");
  quoted += '"';
  return quoted;
}

std::string LocalizationGenerator::WritePhraseTable(const std::vector<PhraseRow>& rows) {
  std::string table = JoinRow({"name", std::string(ContentNames::korean)});
  for (const PhraseRow& row : rows) table += JoinRow({row.name, row.korean});
  return table;
}

std::variant<std::string, ContentError> LocalizationGenerator::Merge(std::string_view tablePath,
                                                                     std::string_view tableText,
                                                                     const std::vector<PhraseRow>& rows) {
  const engine::CsvTable table = engine::ReadCsv(tableText);
  if (table.error) return ContentError{std::string(tablePath), table.error->line, table.error->message};
  // Phrases leave this map as table lines take their text, so what remains after the loop is new
  // to the table.
  std::unordered_map<std::string, const PhraseRow*> generated;
  for (const PhraseRow& row : rows) generated[row.name] = &row;
  std::string merged = table.records.empty() ? JoinRow({"name", std::string(ContentNames::korean)})
                                             : JoinRow(table.records.front().fields);
  for (size_t i = 1; i < table.records.size(); ++i) {
    std::vector<std::string> fields = table.records[i].fields;
    if (auto it = generated.find(fields.front()); it != generated.end()) {
      // A line holding just the name needs a second field before column 1 is written; longer lines
      // keep their further columns.
      fields.resize(std::max<size_t>(fields.size(), 2));
      fields[1] = it->second->korean;
      generated.erase(it);
    }
    merged += JoinRow(fields);
  }
  // Walks rows instead of the unordered map, so new phrases are appended in the order they were
  // given.
  for (const PhraseRow& row : rows)
    if (generated.contains(row.name)) merged += JoinRow({row.name, row.korean});
  return merged;
}
