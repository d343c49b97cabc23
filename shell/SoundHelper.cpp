/*
 * Passes a scene's sound requests on to the one SoundManager. Start asks for the scene's music,
 * and the short overloads fill in the type and a zero delay before going through PlaySound. The
 * players belong to the manager, not to this object.
 */
#include "shell/SoundHelper.h"

using Type = SoundManager::SoundType;

void SoundHelper::Start() {
  SoundManager& sounds = SoundManager::Instance();
  sounds.Init();
  // bgmList has to be filled before Start runs, as SceneCanvas does right after adding the
  // component.
  sounds.PlaySound(Type::BGM, "BGM", bgmList, 0);
}

void SoundHelper::PlayBGM(const std::string& code, const std::string& name) { PlaySound(Type::BGM, code, name, 0); }
void SoundHelper::PlayBGM(const std::string& code, const engine::AudioClip& clip) { PlaySound(Type::BGM, code, clip, 0); }
void SoundHelper::PlaySFX(const std::string& code, const std::string& name) { PlaySound(Type::SFX, code, name, 0); }
void SoundHelper::PlaySFX(const std::string& code, const engine::AudioClip& clip) { PlaySound(Type::SFX, code, clip, 0); }

void SoundHelper::PlaySound(Type type, const std::string& code, const std::string& name, float delay) {
  SoundManager::Instance().PlaySound(type, code, name, delay);
}

void SoundHelper::PlaySound(Type type, const std::string& code, const engine::AudioClip& clip, float delay) {
  SoundManager::Instance().PlaySound(type, code, clip, delay);
}
