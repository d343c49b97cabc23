#include "tools/content/ContentChecker.h"

#include "data/ContentNames.h"
#include "data/DB.h"
#include "data/Localization.h"
#include "data/TableLoader.h"
#include "engine/Resources.h"
#include "tools/content/ContentFolder.h"
#include "tools/content/ReferenceChecker.h"
#include "tools/content/StageChecker.h"
#include "tools/content/SvgChecker.h"
#include "tools/content/TableChecker.h"
#include "tools/content/TableLines.h"

namespace {

// A content error of the loaders points at a resource path; problem lines name its file.
void Report(ContentReport& report, const ContentFolder& folder, const ContentError& error) {
  report.Problem(folder.FileName(ContentFolder::Kind::Text, error.path), error.line, error.reason);
}

}  // namespace

ContentReport ContentChecker::Run() {
  ContentReport report;
  const ContentFolder folder(resources_);
  TableLines lines(folder);

  DB::Clear();
  // Positions are checked on the reference screen, where the height rate is 1.
  const DB::TextSource source = [&](const std::string& path) { return folder.Text(path); };
  const std::optional<ContentError> tableError = DB::TableLoader(source, 1.0f).LoadAll();
  if (tableError) {
    Report(report, folder, *tableError);
    DB::Clear();
  }

  Localization::Clear();
  const std::string phraseTable(ContentNames::phraseTable);
  std::optional<ContentError> phraseError;
  if (auto text = folder.Text(phraseTable))
    phraseError = Localization::LoadPhrases(phraseTable, *text);
  else
    phraseError = ContentError{phraseTable, 0, "the phrase table is missing"};
  if (phraseError) Report(report, folder, *phraseError);

  ReferenceChecker references(folder, lines, report);
  references.CheckFixedNames();
  // The rest stands on the tables and phrases; after a load error it would only repeat it.
  if (!tableError) {
    TableChecker(lines, report).Run();
    StageChecker(folder, lines, report).Run();
    if (!phraseError) references.CheckRecordNames();
  }
  SvgChecker(report).CheckFolder(engine::Resources::Root(),
                                 [&](const std::filesystem::path& file) { return folder.Display(file); });
  return report;
}
