/*
 * Runs the game's start-up against real table files and checks what it leaves in the save folder
 * on quitting. Each test works on its own copy of the fixture tables and an empty save folder,
 * calls DataLoader::Init() and then quits. With good tables the quit writes settings and player;
 * with a broken one the load reports the error and the player's save is not written.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/DB.h"
#include "data/Global.h"
#include "engine/Application.h"
#include "engine/DataFolder.h"
#include "engine/Resources.h"
#include "engine/SaveStore.h"
#include "engine/World.h"
#include "player/Inventory.h"
#include "shell/DataLoader.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TempDir.h"

namespace {

// Start-up on a copy of the fixture tables, with a save folder of its own.
class DataLoaderStart : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy(testsupport::FixtureDir() / "tables", resources, std::filesystem::copy_options::recursive);
    engine::Resources::SetRoot(resources);
    // Tables cached by an earlier test would otherwise be used in place of this copy.
    engine::Resources::ClearCache();
    engine::DataFolder::SetOverride(saveDir.path());
    testsupport::ForgetProcessState();
  }
  void TearDown() override {
    testsupport::ForgetProcessState();
    engine::Resources::ClearRootOverride();
    engine::Resources::ClearCache();
    engine::DataFolder::ClearOverride();
  }
  void Start() { world.CreateObject("DataLoader").AddComponent<DataLoader>().Init(); }

  testsupport::TempDir saveDir;
  testsupport::TempDir scratch;
  // Built from scratch, so it must be declared after it.
  std::filesystem::path resources = scratch / "resources";
  engine::World world;
};

TEST_F(DataLoaderStart, QuittingSavesTheSettingsAndThePlayer) {
  Start();
  ASSERT_TRUE(DB::isDBLoaded);
  // Starting alone writes no settings, so the file found later comes from the quit.
  EXPECT_FALSE(engine::SaveStore::Shared().Exists("Settings"));
  engine::Application::Quit();
  EXPECT_TRUE(engine::SaveStore::Shared().Exists("Settings"));
  EXPECT_TRUE(engine::SaveStore::Shared().Exists("Inventory_Nubling"));
}

TEST_F(DataLoaderStart, BrokenTablesStopTheStartBeforeTheSaveIsTouched) {
  std::ofstream(resources / "DB" / "Town.csv", std::ios::app) << "Bunbear Village\n";
  Start();
  EXPECT_FALSE(DB::isDBLoaded);
  EXPECT_EQ(DB::loadError, "DB/Town:4: town \"Bunbear Village\" is listed twice");
  EXPECT_TRUE(engine::Application::quitRequested());
  // The start has merely requested a quit. This call goes through the same step that saves the
  // player in the test above, and here it must write nothing.
  engine::Application::Quit();
  EXPECT_FALSE(engine::SaveStore::Shared().Exists("Inventory_Nubling"));
}

}  // namespace
