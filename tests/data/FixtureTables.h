#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "data/DB.h"
#include "tests/support/TempDir.h"

namespace fixtures {

// The small complete table set under tests/fixtures/tables (DB/ and Localization/).
inline std::filesystem::path TablesDir() { return testsupport::FixtureDir() / "tables"; }

inline std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Table text from the fixture set, with chosen tables replaced by other text (or by none: missing).
struct TableSource {
  std::map<std::string, std::optional<std::string>> overrides;

  std::optional<std::string> operator()(const std::string& path) const {
    if (auto it = overrides.find(path); it != overrides.end()) return it->second;
    return ReadFile(TablesDir() / (path + ".csv"));
  }
};

// Forgets whatever was loaded and loads the fixture set with the given replacements.
inline bool LoadTables(std::map<std::string, std::optional<std::string>> overrides = {}) {
  DB::Clear();
  return DB::LoadDB(TableSource{std::move(overrides)});
}

}  // namespace fixtures
