#pragma once
#include <map>

// The player's switches for music, sound effects and the egg-full reminder: 1 on, 0 off. Saved as
// "Settings". The switch component of the settings screen and the load and save steps join this
// class with the settings screen; the sound manager only reads the map.
class Settings {
 public:
  enum class Type { NONE = 0, BGM = 1, SFX = 2, Alarm = 3 };

  static inline std::map<Type, float> settings;
};
