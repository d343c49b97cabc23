#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "data/ContentError.h"
#include "data/DB.h"
#include "engine/Csv.h"

namespace DB {

// Reads the tables into DB's maps in the fixed loading order, stopping at the first content error.
// Every table is read completely before the next one is opened; no input makes it crash.
class TableLoader {
 public:
  TableLoader(const TextSource& source, float heightRate) : source_(source), heightRate_(heightRate) {}

  // Every table, then the shop tabs; the first content error, or none.
  std::optional<ContentError> LoadAll();
  std::optional<ContentError> LoadShopTab(const std::string& tabName);

 private:
  // The table's data lines (the header skipped); raises a content error for a missing or unreadable
  // table.
  engine::CsvTable Read(std::string_view path);

  void LoadTowns();
  void LoadRooms();
  void LoadRoomPredecessors(const engine::CsvTable& table);
  void LoadNublings();
  void LoadNublingProbabilities();
  void LoadFurniture();
  void LoadEggRefills();
  void LoadLevelTable();
  void LoadAffectionTable();
  void LoadObtainExp();
  void LoadObtainAffection();
  void LoadCoupons();
  void LoadBabysitterPoses();
  void LoadCharacterPoses();
  void LoadStageList();
  void LoadShopItems(const std::string& tabName);

  const TextSource& source_;
  float heightRate_;
};

}  // namespace DB
