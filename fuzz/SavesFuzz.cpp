// The save folder on a bundle of documents ("GemRemain" → GemRemain.json, ...) over the fixture
// tables: loading never crashes, and what the game writes back after a load it reads back to the
// same state, so a restart never changes or loses progress.
#include <unistd.h>

#include <fstream>

#include "data/DB.h"
#include "engine/DataFolder.h"
#include "engine/Random.h"
#include "engine/SaveStore.h"
#include "engine/WallClock.h"
#include "fuzz/FuzzInput.h"
#include "player/Inventory.h"

namespace {

std::map<std::string, std::string> fixtureTables;
std::filesystem::path saveFolder;

void LoadTables() {
  DB::Clear();
  const bool loaded = DB::LoadDB([](const std::string& path) -> std::optional<std::string> {
    auto table = fixtureTables.find(path);
    if (table == fixtureTables.end()) return std::nullopt;
    return table->second;
  });
  FUZZ_CHECK(loaded);
}

// The start of the game on the folder as it is, then a save of every group.
void StartAndSave() {
  engine::Random::Shared().Seed(1);
  Inventory::Reset();
  LoadTables();
  Inventory::Load();
  Inventory::Save();
  Inventory::Stage::Save();
  Inventory::Webtoon::Save();
}

std::map<std::string, std::string> Documents() {
  std::map<std::string, std::string> documents;
  for (const auto& entry : std::filesystem::directory_iterator(saveFolder)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    documents[entry.path().stem().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return documents;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::SilenceLog();
  fixtureTables = fuzzing::ReadTree(NUBLING_FUZZ_FIXTURES "/tables", ".csv");
  // Memory-backed where the system has it: every save is flushed to disk before it returns.
  const std::filesystem::path shm = "/dev/shm";
  saveFolder = (std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
               ("nubling-fuzz-saves-" + std::to_string(getpid()));
  engine::DataFolder::SetOverride(saveFolder);
  engine::WallClock::Set(*engine::WallClock::ParseIso8601("2026-12-20T09:20:00Z"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::filesystem::remove_all(saveFolder);
  std::filesystem::create_directories(saveFolder);
  for (const fuzzing::BundlePart& part : fuzzing::SplitBundle(fuzzing::AsText(data, size)))
    if (engine::SaveStore::IsValidIdentifier(part.name))
      std::ofstream(saveFolder / (part.name + ".json"), std::ios::binary) << part.text;
  StartAndSave();
  const std::map<std::string, std::string> written = Documents();
  StartAndSave();
  const std::map<std::string, std::string> rewritten = Documents();
  for (const auto& [identifier, text] : written) {
    auto again = rewritten.find(identifier);
    if (again == rewritten.end() || again->second != text)
      std::fprintf(stderr, "%s: %s\nthen: %s\n", identifier.c_str(), text.c_str(),
                   again == rewritten.end() ? "(gone)" : again->second.c_str());
  }
  FUZZ_CHECK(written == rewritten);
  return 0;
}
