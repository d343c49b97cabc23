#pragma once
#include <filesystem>

#include "tools/content/ContentReport.h"

// `nubling-content check`: loads every table (DB's own loader), the phrase table and every stage of
// the stage list (the puzzle's own stage reader), and checks that every picture, animation set,
// sound and phrase the code or the tables refer to exists and that every SVG uses only what the
// renderer draws.
class ContentChecker {
 public:
  explicit ContentChecker(std::filesystem::path resources) : resources_(std::move(resources)) {}
  ContentReport Run();

 private:
  std::filesystem::path resources_;
};
