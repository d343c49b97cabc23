#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content/ContentFolder.h"
#include "tools/content/ContentReport.h"
#include "tools/content/TableLines.h"

// Everything the code and the tables ask for by name exists: pictures, animation sets (with the
// states the game plays and the pictures their frames show), sounds and phrases. Fixed names come
// from data/ContentNames; names built from record ids are expanded over the loaded tables, and a
// missing one is reported at the record that asks for it.
class ReferenceChecker {
 public:
  ReferenceChecker(const ContentFolder& folder, TableLines& lines, ContentReport& report)
      : folder_(folder), lines_(lines), report_(report) {}

  // Names the code uses whatever the tables hold.
  void CheckFixedNames();
  // Names built from the loaded tables (needs DB loaded, and the phrase table for phrases).
  void CheckRecordNames();

 private:
  // Where a reference comes from: a table record, or (line 0 of the asset itself) the code.
  struct Origin {
    std::string file;
    int line = 0;
    std::string what;  // "Nubling \"A01\"", or empty for the code
  };
  Origin Code(ContentFolder::Kind kind, std::string_view path) const;
  Origin Record(std::string_view table, int line, std::string what) const;

  void Picture(const Origin& origin, std::string_view path);
  // An animation set that must exist, hold `states`, and show only pictures that exist.
  void AnimationSet(const Origin& origin, std::string_view path, const std::vector<std::string>& states);
  void Sound(std::string_view folder, std::string_view file);
  void Phrase(const Origin& origin, const std::string& name);

  void CheckPhraseTokens();
  void CheckNublings();
  void CheckRooms();
  void CheckShop();

  void Missing(const Origin& origin, const std::string& message);

  const ContentFolder& folder_;
  TableLines& lines_;
  ContentReport& report_;
  std::set<std::string> checkedAnimationSets_;
};
