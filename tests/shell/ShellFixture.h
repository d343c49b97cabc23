/*
 * Builds the surroundings a shell test runs in and takes them down again. The members are
 * constructed before SetUp, so the world and the recording services already exist when the process
 * state is forgotten and the sound templates and scenes are registered. TearDown drops the state,
 * the services, the pinned clock and both folder overrides, so they don't carry over into the next
 * test.
 */
#pragma once
#include <gtest/gtest.h>

#include "data/DB.h"
#include "data/Global.h"
#include "engine/Application.h"
#include "engine/DataFolder.h"
#include "engine/RecordingNotifications.h"
#include "engine/Resources.h"
#include "engine/SaveStore.h"
#include "engine/Services.h"
#include "engine/SilentMixer.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "player/Inventory.h"
#include "shell/DataLoader.h"
#include "shell/SceneManager.h"
#include "shell/Settings.h"
#include "shell/ShellScenes.h"
#include "shell/SoundTemplates.h"
#include "tests/data/FixtureTables.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TempDir.h"

// A fresh process of the game on the fixture tables: its own save folder, a pinned wall clock, the
// shell's scenes registered, silent sound and notifications on record.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::DataFolder::SetOverride(saveDir.path());
    engine::Resources::SetRoot(fixtures::TablesDir());
    engine::WallClock::Set(*engine::WallClock::ParseIso8601("2026-12-23T09:00:00Z"));
    testsupport::ForgetProcessState();
    RegisterSoundTemplates();
    RegisterShellScenes();
  }
  void TearDown() override {
    testsupport::ForgetProcessState();
    engine::Services::ResetToHeadless();
    engine::WallClock::FollowRealTime();
    engine::Resources::ClearRootOverride();
    engine::DataFolder::ClearOverride();
  }
  static engine::SaveStore& Store() { return engine::SaveStore::Shared(); }

  // Declared ahead of the world so that it is destroyed after it, members going in reverse order.
  testsupport::TempDir saveDir;
  engine::World world;
  engine::SilentMixer& mixer = engine::Services::Install<engine::SilentMixer>();
  engine::RecordingNotifications& notifications = engine::Services::Install<engine::RecordingNotifications>();
};
