#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "data/DB.h"
#include "engine/DataFolder.h"
#include "engine/Random.h"
#include "engine/SaveStore.h"
#include "engine/WallClock.h"
#include "player/Inventory.h"
#include "tests/data/FixtureTables.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TempDir.h"

// A player on the fixture tables with a save folder of its own, the wall clock pinned at
// 2026-12-23 12:00:00 UTC and the random source seeded.
class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::DataFolder::SetOverride(saveDir.path());
    engine::WallClock::Set(At("2026-12-23T12:00:00Z"));
    engine::Random::Shared().Seed(11);
    testsupport::ForgetProcessState();
    ASSERT_TRUE(fixtures::LoadTables()) << DB::loadError;
  }
  void TearDown() override {
    testsupport::ForgetProcessState();
    engine::WallClock::FollowRealTime();
    engine::DataFolder::ClearOverride();
  }

  // The game's start: tables, then the save.
  void StartGame() { Inventory::Load(); }
  // A crash and a restart: everything in memory is gone; tables and save load again.
  void Restart() {
    testsupport::ForgetProcessState();
    ASSERT_TRUE(fixtures::LoadTables()) << DB::loadError;
    Inventory::Load();
  }

  static DateTime At(const char* iso) { return *engine::WallClock::ParseIso8601(iso); }
  static DateTime Now() { return engine::WallClock::NowUtc(); }
  static void Advance(std::chrono::seconds by) { engine::WallClock::Advance(by); }
  static DB::Nubling& N(const char* id) { return *DB::nubling.Get(id); }
  static DB::Room& R(const char* id) { return *DB::room.Get(id); }
  static engine::SaveStore& Store() { return engine::SaveStore::Shared(); }
  // Writes a save document as an earlier run would have.
  static void Stored(const std::string& identifier, const nlohmann::json& value) {
    ASSERT_TRUE(Store().Save(identifier, value));
  }
  static nlohmann::json OnDisk(const std::string& identifier) { return Store().Read(identifier).value_or(nullptr); }

  testsupport::TempDir saveDir;
};
