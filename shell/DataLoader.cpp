#include "shell/DataLoader.h"

#include "data/DB.h"
#include "data/Global.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "player/Inventory.h"
#include "player/InventoryLaunch.h"
#include "shell/AppManager.h"
#include "shell/Settings.h"
#include "shell/SingleInstance.h"

DataLoader& DataLoader::Instance() { return SingleInstance<DataLoader>::GetOrCreate("DataLoader"); }

void DataLoader::Awake() {
  if (!SingleInstance<DataLoader>::Claim(*this)) return;
  pauseListener_ = engine::Application::onPause().AddListener([this](bool paused) { OnPause(paused); });
  // Quitting saves too, so nothing gained since the last background save is lost.
  quitListener_ = engine::Application::onQuit().AddListener([this] { SaveAll(); });
}

void DataLoader::OnDisable() { SingleInstance<DataLoader>::Forget(*this); }

void DataLoader::OnDestroy() {
  engine::Application::onPause().RemoveListener(pauseListener_);
  engine::Application::onQuit().RemoveListener(quitListener_);
  SingleInstance<DataLoader>::Forget(*this);
}

void DataLoader::Init() {
  if (Global::isLoaded) return;
  Global::isLoaded = true;
  AppManager::Instance().Init();
  LoadSetting();
  if (!DB::LoadDB()) {
    // The game does not run on half-loaded tables: name the table and line, and stop.
    engine::Log::Error("the data tables did not load: " + DB::loadError);
    engine::Application::RequestQuit();
    return;
  }
  Inventory::Load();
  // A launch the last run left behind: an egg spent on a stage that never started comes back.
  Inventory::Launch::Recover();
}

void DataLoader::LoadSetting() {
  Settings::settings = Settings::FromJson(engine::SaveStore::Shared().Read("Settings"));
  if (Settings::settings.empty()) Settings::settings = Settings::Defaults();
  isSettingLoaded = true;
}

void DataLoader::SaveSetting() {
  if (!isSettingLoaded) return;
  engine::SaveStore::Shared().Save("Settings", Settings::ToJson(Settings::settings));
}

void DataLoader::OnPause(bool paused) {
  // Going to the background saves; coming back does not.
  if (!paused) return;
  engine::Log::Info("application paused: saving settings and player state");
  SaveAll();
}

void DataLoader::SaveAll() {
  engine::SaveStore::Batch batch;  // one flush for settings and player state together
  SaveSetting();
  Inventory::Save();
}
