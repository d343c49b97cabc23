// How long the start-up takes to read every table and the save of a well-advanced player with 50
// collected Nublings (target: under 50 ms). The tables are the shipped ones, read from disk at every
// iteration as a fresh process would; when they list fewer than 50 Nublings, the Nubling table is
// extended with copies in the default room so the save still holds 50.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/DB.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/WallClock.h"
#include "player/Inventory.h"
#include "player/SaveScope.h"

namespace {

constexpr int kCollected = 50;

std::optional<std::string> ReadFromDisk(const std::string& path) {
  std::ifstream in(engine::Resources::Root() / (path + ".csv"), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<std::string> ShippedTablesWithFiftyNublings(const std::string& path) {
  auto text = ReadFromDisk(path);
  if (!text || path != "DB/Nubling") return text;
  int lines = 0;
  for (char c : *text) lines += c == '\n' ? 1 : 0;
  if (!text->empty() && text->back() != '\n') *text += '\n';
  for (int extra = lines - 1; extra < kCollected; ++extra)
    *text += "Bench Nubling " + std::to_string(extra) + ",Bunbear Livingroom,Common,100,100\n";
  return text;
}

// Writes the save of a player who has played for weeks: 50 Nublings with affection and marks,
// furniture, rooms, stages, boosts, a running care service and used coupons.
void WriteAdvancedSave() {
  DB::Clear();
  if (!DB::LoadDB(ShippedTablesWithFiftyNublings)) throw std::runtime_error(DB::loadError);
  Inventory::Reset();
  Inventory::Load();
  Inventory::SaveScope oneWrite;
  int collected = 0;
  for (auto& [id, nubling] : DB::nubling) {
    if (collected++ == kCollected) break;
    Inventory::Nubling::Collect(*nubling);
    nubling->affectionLevel = collected % 4;
    nubling->collectFlag = 0x2000 | (collected % 256);
  }
  for (auto& [id, room] : DB::room) Inventory::Room::Open(*room);
  Inventory::Nubling::DrawAllFurnitureTest();
  for (auto& [id, stage] : DB::stage)
    if (std::stoi(id) % 3 != 0) Inventory::Stage::Clear(*stage);
  for (auto& [id, coupon] : DB::coupons) Inventory::UseCoupon(id);
  Inventory::AddGem(1234);
  Inventory::AddBoost(2, 3600);
  Inventory::SetCare("Nanny Owl", 7200);
  Inventory::Webtoon::Add("01");
  Inventory::Save();
}

void LoadTablesAndSave(benchmark::State& state) {
  const auto saveDir = std::filesystem::temp_directory_path() / ("nubling-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(saveDir);
  engine::DataFolder::SetOverride(saveDir);
  engine::WallClock::Set(*engine::WallClock::ParseIso8601("2026-12-23T09:00:00Z"));
  engine::Random::Shared().Seed(1);
  engine::Log::SetSink([](engine::Log::Level level, std::string_view line) {
    if (level == engine::Log::Level::Error) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  });
  WriteAdvancedSave();
  int loaded = 0;
  for (auto _ : state) {
    DB::Clear();
    if (!DB::LoadDB(ShippedTablesWithFiftyNublings)) state.SkipWithError(DB::loadError.c_str());
    Inventory::Reset();
    Inventory::Load();
    loaded = 0;
    for (const auto& [id, nubling] : DB::nubling) loaded += nubling->isCollected ? 1 : 0;
  }
  state.counters["collected"] = loaded;
  state.counters["tables_nublings"] = static_cast<double>(DB::nubling.size());
  std::filesystem::remove_all(saveDir);
  engine::DataFolder::ClearOverride();
}

}  // namespace

BENCHMARK(LoadTablesAndSave)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
