#pragma once
#include <optional>
#include <string>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "shell/SoundManager.h"

// One playing sound: a player object copied from "Sounds/BGM_Template" or "Sounds/SFX_Template".
// An effect destroys itself when its clip ends; music loops until it has faded out.
class SoundResource : public engine::Component {
 public:
  float crossFadeDuration = 3;  // seconds of a fade in or out
  bool isLoopSound = false;     // set by the template: music loops, effects do not

  SoundManager::SoundType soundType = SoundManager::SoundType::SFX;
  std::optional<engine::AudioClip> soundResource;
  float volume = 1;
  std::string soundCode;

  void PlaySound(SoundManager::SoundType type, const std::string& code, const engine::AudioClip& clip, float volume);
  void SetVolume(float volume);
  // Fades move a factor at the speed of one full fade per crossFadeDuration, from where it stands,
  // so a fade-out that interrupts a fade-in does not jump to full volume first.
  void FadeIn();
  void FadeOut();  // destroys the object when silent
  float fadeFactor() const { return factor_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Fade(float target);
  engine::Routine DestroyWhenStopped();
  void ApplyVolume();

  engine::Ref<engine::AudioSource> player_;
  float factor_ = 1;
  engine::RoutineHandle fade_;
  engine::RoutineHandle watch_;
};
