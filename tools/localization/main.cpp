// nubling-localize: the writers' tool for the phrase table.
//
//   nubling-localize --sheet TEXTS.csv [--merge-into Phrases.csv] "ENTRY NAME={id pattern}=COLUMN" ...
//     For every data line of the sheet (header skipped, id in column 0) and every entry, a phrase
//     named by the entry with "{id}" replaced, holding the entry's column as its Korean text. The
//     rows go to standard output as a phrase table, or are merged into the given table (existing
//     phrases updated in place, new ones appended).
//   nubling-localize --list [--phrases Phrases.csv]
//     Prints the name of every phrase of the table, one per line.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "data/ContentNames.h"
#include "data/Localization.h"
#include "data/LocalizationGenerator.h"
#include "engine/CommandLine.h"
#include "engine/Resources.h"

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int Fail(const std::string& message) {
  std::cerr << "nubling-localize: " << message << "\n";
  return 2;
}

// "Nubling {id} Diary 1=2": the name up to the last "=", then the column.
std::optional<LocalizationGenerator::Entry> ParseEntry(const std::string& text) {
  const size_t equals = text.rfind('=');
  if (equals == std::string::npos || equals == 0) return std::nullopt;
  size_t column = 0;
  const char* begin = text.data() + equals + 1;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, column);
  if (ec != std::errc{} || ptr != end || begin == end) return std::nullopt;
  return LocalizationGenerator::Entry{text.substr(0, equals), column};
}

int List(const std::filesystem::path& table) {
  const auto text = ReadFile(table);
  if (!text) return Fail("cannot read " + table.string());
  Localization::Clear();
  if (auto error = Localization::LoadPhrases(table.string(), *text)) return Fail(error->ToString());
  for (const std::string& name : Localization::PhraseNames()) std::cout << name << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  engine::CommandLine options("nubling-localize", "Turns a spreadsheet of texts into phrase table rows.");
  options.AddText("sheet", "FILE", "the spreadsheet (CSV) to turn into phrases")
      .AddText("merge-into", "FILE", "merge the phrases into this phrase table instead of printing them")
      .AddFlag("list", "print the names of all phrases of the table")
      .AddText("phrases", "FILE", "the phrase table for --list (default: the resources' table)");
  if (!options.Parse(argc, argv)) return Fail(options.error());
  if (options.helpRequested()) {
    std::cout << options.Usage();
    return 0;
  }
  if (options.Has("list")) {
    const std::filesystem::path table =
        options.Text("phrases").value_or((engine::Resources::Root() / (std::string(ContentNames::phraseTable) + ".csv")).string());
    return List(table);
  }
  const auto sheetPath = options.Text("sheet");
  if (!sheetPath) return Fail("give --sheet FILE (or --list)");
  const auto sheet = ReadFile(*sheetPath);
  if (!sheet) return Fail("cannot read " + *sheetPath);
  std::vector<LocalizationGenerator::Entry> entries;
  for (const std::string& text : options.positional()) {
    auto entry = ParseEntry(text);
    if (!entry) return Fail("an entry is NAME=COLUMN, not \"" + text + "\"");
    entries.push_back(*entry);
  }
  if (entries.empty()) return Fail("give at least one entry NAME=COLUMN");
  auto generated = LocalizationGenerator::Generate(*sheetPath, *sheet, entries);
  if (auto* error = std::get_if<ContentError>(&generated)) return Fail(error->ToString());
  const auto& rows = std::get<std::vector<LocalizationGenerator::PhraseRow>>(generated);

  const auto mergeInto = options.Text("merge-into");
  if (!mergeInto) {
    std::cout << LocalizationGenerator::WritePhraseTable(rows);
    return 0;
  }
  const std::string existing = ReadFile(*mergeInto).value_or("");
  auto merged = LocalizationGenerator::Merge(*mergeInto, existing, rows);
  if (auto* error = std::get_if<ContentError>(&merged)) return Fail(error->ToString());
  const std::filesystem::path target(*mergeInto);
  const std::filesystem::path temporary = target.string() + ".tmp";
  std::ofstream(temporary, std::ios::binary | std::ios::trunc) << std::get<std::string>(merged);
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (error) return Fail("cannot write " + target.string() + ": " + error.message());
  std::cerr << rows.size() << " phrases merged into " << target.string() << "\n";
  return 0;
}
