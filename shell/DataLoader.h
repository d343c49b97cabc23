#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

// Loads, once per process and in a fixed order, what the game needs before any screen: the settings,
// every data table, then the player's save. When the application goes to the background, and when
// it quits, it saves the settings and then the player state.
class DataLoader : public engine::Component {
 public:
  // The registered instance; an object named "DataLoader" is made when there is none.
  static DataLoader& Instance();

  // Does nothing once loaded (Global.isLoaded); otherwise the app, settings, tables, player state.
  void Init();
  // "Settings" loaded with an empty map as default; an empty map is seeded with everything on.
  void LoadSetting();
  // Stores "Settings", but only once LoadSetting has run in this process.
  static void SaveSetting();

  static inline bool isSettingLoaded = false;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnPause(bool paused);
  // Settings and the whole player state, flushed to disk together.
  void SaveAll();
  engine::Event<bool>::Id pauseListener_ = 0;
  engine::Event<>::Id quitListener_ = 0;
};
