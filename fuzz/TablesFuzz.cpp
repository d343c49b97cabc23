// The table loader on a bundle of tables ("DB/Room", "Localization/Phrases", ...) laid over the
// fixture tables: it never crashes, and a load either completes or leaves nothing behind.
#include "data/DB.h"
#include "fuzz/FuzzInput.h"

namespace {
std::map<std::string, std::string> fixtureTables;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::SilenceLog();
  fixtureTables = fuzzing::ReadTree(NUBLING_FUZZ_FIXTURES "/tables", ".csv");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::map<std::string, std::string> tables = fixtureTables;
  for (fuzzing::BundlePart& part : fuzzing::SplitBundle(fuzzing::AsText(data, size)))
    tables[part.name] = std::move(part.text);
  DB::Clear();
  const bool loaded = DB::LoadDB([&](const std::string& path) -> std::optional<std::string> {
    auto table = tables.find(path);
    if (table == tables.end()) return std::nullopt;
    return table->second;
  });
  FUZZ_CHECK(loaded == DB::isDBLoaded);
  FUZZ_CHECK(loaded == DB::loadError.empty());
  if (!loaded) {
    FUZZ_CHECK(DB::town.empty() && DB::room.empty() && DB::nubling.empty() && DB::furniture.empty());
    FUZZ_CHECK(DB::levelTable.empty() && DB::affectionTable.empty() && DB::shopItems.empty() && DB::stage.empty());
  }
  // The level chains the screens walk from any level.
  for (const auto& [level, row] : DB::affectionTable) DB::NextAffectionRow(level);
  for (const auto& [level, row] : DB::levelTable) DB::NextLevelRow(level);
  DB::Clear();
  return 0;
}
