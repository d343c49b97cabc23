#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

#include "data/DB.h"
#include "data/Global.h"
#include "engine/Application.h"
#include "engine/DataFolder.h"
#include "engine/GameTime.h"
#include "engine/HitTest.h"
#include "engine/PointerInput.h"
#include "engine/Random.h"
#include "engine/RecordingNotifications.h"
#include "engine/Resources.h"
#include "engine/SaveStore.h"
#include "engine/SceneList.h"
#include "engine/ScriptedAdService.h"
#include "engine/Services.h"
#include "engine/SilentMixer.h"
#include "engine/TextInput.h"
#include "engine/Visuals.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "player/Inventory.h"
#include "player/SaveIdentifiers.h"
#include "puzzle/PuzzleManager.h"
#include "screens/MainSceneLayout.h"
#include "screens/hatch/MainScene_Hatch.h"
#include "screens/hatch/SelectEgg.h"
#include "screens/room/RoomHooks.h"
#include "screens/room/RoomManager.h"
#include "shell/DataLoader.h"
#include "shell/SceneManager.h"
#include "shell/ScenePaths.h"
#include "shell/Settings.h"
#include "shell/ShellScenes.h"
#include "shell/SoundTemplates.h"
#include "tests/data/FixtureTables.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TempDir.h"
#include "ui/UI_Confirm.h"

// A fresh process of the game on the fixture tables with the main scene open: its own save folder
// (five Common eggs and the first episode already seen, nothing else), a pinned wall clock, silent
// sound, scripted adverts and a pointer to tap with.
class ScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saveDir.emplace();
    engine::DataFolder::SetOverride(saveDir->path());
    // A returning player: the first start's episode would cover the room of every test.
    engine::SaveStore::Shared().Save(Inventory::ids::webtoon, nlohmann::json::array({"01"}));
    engine::Resources::SetRoot(fixtures::TablesDir());
    engine::WallClock::Set(*engine::WallClock::ParseIso8601("2026-12-23T09:00:00Z"));
    engine::Random::Shared().Seed(1);
    testsupport::ForgetProcessState();
    RegisterSoundTemplates();
    RegisterShellScenes();
    RegisterMainScene();
  }
  void TearDown() override {
    RoomHooks::Forget();
    testsupport::ForgetProcessState();
    engine::Services::ResetToHeadless();
    engine::WallClock::FollowRealTime();
    engine::Resources::ClearRootOverride();
    engine::DataFolder::ClearOverride();
    saveDir.reset();
  }
  // A first start: the save has not seen the first episode.
  void ForgetFirstEpisode() { std::filesystem::remove(engine::SaveStore::Shared().DocumentPath(Inventory::ids::webtoon)); }
  // A new process with a new save, for each row of a table of cases.
  void Restart() {
    TearDown();
    SetUp();
  }

  // The main scene, opened directly (its room manager loads the game), after its first frame.
  void OpenMainScene() {
    ASSERT_TRUE(engine::SceneList::Load(world, engine::SceneList::IndexOf(ScenePaths::kMainScene)));
    world.Step();
    hatch = dynamic_cast<MainScene_Hatch*>(RoomManager::instance->hatchPop.get());
    ASSERT_NE(hatch, nullptr);
  }
  // Loads the main scene; `before` changes the loaded game before the scene's first frame.
  template <class Before>
  void OpenMainSceneAfter(Before before) {
    ASSERT_TRUE(engine::SceneList::Load(world, engine::SceneList::IndexOf(ScenePaths::kMainScene)));
    before();
    world.Step();
  }
  // Taps a button of a popup once the popup has finished opening, and lets the tap's answer show.
  void TapIn(UI_PopupBehaviour& popup, const char* button) {
    StepSeconds(0.5);
    Tap(*popup.gameObject().FindInDescendants(button));
    StepSeconds(0.5);
  }
  // What the room tells on start is put aside with its Cancel.
  void DismissStartPrompts() {
    StepSeconds(0.5);
    for (UI_Confirm* prompt : {RoomManager::instance->existCharacteristicPop.get(), RoomManager::instance->existDiaryPop.get()})
      if (prompt->isOpend()) Tap(*prompt->gameObject().FindInDescendants("Cancel"));
    StepSeconds(0.5);
  }
  // Opens the hatch screen from the room and waits until its carousel has taken its slots.
  void OpenHatchScreen() {
    Tap(*world.Find(MainScene::kOpenHatchButton));
    StepSeconds(SelectEgg::kStartDelay + 0.05);
    ASSERT_TRUE(carousel().isReady());
  }
  SelectEgg& carousel() { return *hatch->selectEgg.get(); }
  engine::GameObject& Egg(Global::Grade grade) { return carousel().EggOf(grade)->gameObject(); }
  engine::GameObject& Named(const char* path) { return *world.Find(path); }

  static engine::Vec2 Centre(const engine::GameObject& o) {
    engine::Vec2 c[4];
    engine::WorldCorners(o, c);
    return (c[0] + c[2]) * 0.5f;
  }
  void Tap(const engine::GameObject& o) { TapAt(Centre(o)); }
  void TapAt(engine::Vec2 at) {
    input.PointerDown(0, at);
    input.PointerUp(0, at);
    world.Step();
  }
  void StepSeconds(double seconds) { world.StepFrames(engine::SecondsToFrames(seconds)); }
  // The fixture tables with some of the game's own resource folders ("Sounds", so that what a
  // screen plays is heard; "Babysitter", so that a babysitter can be drawn).
  void WithShipped(std::initializer_list<const char*> folders) {
    engine::Resources::ClearRootOverride();
    const std::filesystem::path shipped = engine::Resources::Root();
    const std::filesystem::path root = saveDir->path() / "resources";
    std::filesystem::create_directories(root);
    for (const char* folder : {"DB", "Localization"})
      std::filesystem::create_directory_symlink(fixtures::TablesDir() / folder, root / folder);
    for (const char* folder : folders) std::filesystem::create_directory_symlink(shipped / folder, root / folder);
    engine::Resources::SetRoot(root);
  }
  void HearTheGamesSounds() { WithShipped({"Sounds"}); }
  // How many times a clip whose path holds `clip` was played.
  int Plays(const std::string& clip) const {
    return static_cast<int>(std::count_if(mixer.plays().begin(), mixer.plays().end(), [&](const auto& play) {
      return play.clipPath.find(clip) != std::string::npos;
    }));
  }
  bool Played(const std::string& clip) const { return Plays(clip) > 0; }
  static int Active() { return engine::SceneList::activeIndex(); }
  static int IndexOf(const char* path) { return engine::SceneList::IndexOf(path); }
  static int Milk() {
    auto it = Inventory::itemRemain().find(Global::ItemType::Milk);
    return it == Inventory::itemRemain().end() ? 0 : it->second;
  }

  std::optional<testsupport::TempDir> saveDir;
  engine::World world;
  engine::PointerInput input{world};
  engine::SilentMixer& mixer = engine::Services::Install<engine::SilentMixer>();
  engine::RecordingNotifications& notifications = engine::Services::Install<engine::RecordingNotifications>();
  engine::ScriptedAdService& ads = engine::Services::Install<engine::ScriptedAdService>();
  MainScene_Hatch* hatch = nullptr;
};
