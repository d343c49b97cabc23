// A player with gems to spare, played by the game itself: the player-state console gives a fresh
// save gems and eggs, and the autoplay, between its hatch runs, buys the rooms open one after
// another through the room list and the town map. Afterwards every room is open, bought for its
// price, and Nublings of the later towns have hatched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "tests/support/ProgramText.h"

namespace fs = std::filesystem;
using testsupport::SavedValue;

namespace {

const fs::path kRunDir = HATCH_RUN_DIR;
constexpr int kRooms = 12;
constexpr int kRoomPrice = 30;
constexpr int kGems = 400;

// A table's first column mapped to its second: a room's town, a Nubling's room.
std::map<std::string, std::string> SecondColumnByFirst(const fs::path& table) {
  std::map<std::string, std::string> second;
  std::ifstream in(table);
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    const size_t a = line.find(','), b = line.find(',', a + 1);
    if (a != std::string::npos && b != std::string::npos) second[line.substr(0, a)] = line.substr(a + 1, b - a - 1);
  }
  return second;
}

}  // namespace

TEST(RoomsRun, WithGemsToSpareTheSelfPlayedGameOpensEveryRoomAndHatchesInTheLaterTowns) {
  const fs::path save = kRunDir / "rooms-save";
  fs::remove_all(save);
  const fs::path log = kRunDir / "rooms-run.log";
  const std::string common = " --clock 2026-12-23T09:00:00Z --resources '" + (kRunDir / "resources").string() +
                             "' --save-dir '" + save.string() + "'";
  const std::string give = std::string("'") + NUBLING_STATE + "'" + common + " AddGem " + std::to_string(kGems) +
                           " , AddEgg Common 20 > '" + log.string() + "' 2>&1";
  ASSERT_EQ(std::system(give.c_str()), 0) << "see " << log;
  const std::string play = std::string("'") + NUBLING_GAME + "' --headless --size 180x320 --seed 3" + common +
                           " --autoplay --runs 5 --frames 200000 >> '" + log.string() + "' 2>&1";
  ASSERT_EQ(std::system(play.c_str()), 0) << "see " << log;

  // Every room is open; the eleven after the first were each bought once, for their price.
  std::set<std::string> open;
  for (const nlohmann::json& room : SavedValue(save, "Inventory_Room")) {
    open.insert(room.value("id", ""));
    EXPECT_TRUE(room.value("isPlayedUnlock", false)) << room;
  }
  EXPECT_EQ(open.size(), static_cast<size_t>(kRooms));
  EXPECT_EQ(SavedValue(save, "GemRemain"), kGems - (kRooms - 1) * kRoomPrice);

  // Hatched Nublings come from the second and third towns too.
  const auto roomOf = SecondColumnByFirst(kRunDir / "resources" / "DB" / "Nubling.csv");
  const auto townOf = SecondColumnByFirst(kRunDir / "resources" / "DB" / "Room.csv");
  std::set<std::string> towns;
  for (const nlohmann::json& nubling : SavedValue(save, "Inventory_Nubling"))
    if (nubling.value("isCollected", false)) towns.insert(townOf.at(roomOf.at(nubling.value("id", ""))));
  EXPECT_TRUE(towns.contains("Cloudy Hill")) << "see " << log;
  EXPECT_TRUE(towns.contains("Seashell Bay")) << "see " << log;
}
