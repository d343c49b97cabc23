#pragma once
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "shell/SoundManager.h"

// Placed in each scene: starts the scene's music (one of bgmList, under the code "BGM") and forwards
// the scene's sound requests to the sound manager. A scene with an empty list leaves the music playing.
class SoundHelper : public engine::Component {
 public:
  std::vector<std::string> bgmList;

  void PlayBGM(const std::string& code, const std::string& name);
  void PlayBGM(const std::string& code, const engine::AudioClip& clip);
  void PlaySFX(const std::string& code, const std::string& name);
  void PlaySFX(const std::string& code, const engine::AudioClip& clip);
  void PlaySound(SoundManager::SoundType type, const std::string& code, const std::string& name, float delay);
  void PlaySound(SoundManager::SoundType type, const std::string& code, const engine::AudioClip& clip, float delay);

 protected:
  void Start() override;
};
