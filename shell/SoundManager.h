#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/ContentNames.h"
#include "engine/AudioClip.h"
#include "engine/Builders.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

class SoundResource;

// All sound goes through this one application-wide object. A caller names a sound by a code (a
// logical channel such as "SwapTile") and a file name under "Sounds/BGM/" or "Sounds/SFX/". Each
// playing sound is a short-lived player object under this one; music cross-fades when it changes,
// and a new effect cuts off the one playing under the same code. Volumes follow the settings.
class SoundManager : public engine::Component {
 public:
  enum class SoundType { BGM = 0, SFX = 1 };

  // The registered instance; made (an object named "SoundManager") when there is none.
  // While set, nothing plays: a stage catching up from its record makes no sound.
  static inline bool silenced = false;
  static SoundManager& Instance();

  // Plays "Sounds/<BGM|SFX>/<soundName>" after `delay` seconds; nothing when there is no such clip.
  void PlaySound(SoundType soundType, const std::string& soundCode, const std::string& soundName, float delay = 0);
  // One of the names, chosen uniformly at random; nothing for an empty list.
  void PlaySound(SoundType soundType, const std::string& soundCode, const std::vector<std::string>& soundName,
                 float delay = 0);
  void PlaySound(SoundType soundType, const std::string& soundCode, const engine::AudioClip& clip, float delay = 0);
  // A sound the game names in ContentNames, under its own code.
  void PlaySound(SoundType soundType, const ContentNames::SoundName& sound, float delay = 0);

  // The volume of every sound of that kind that is playing (registered or still fading out).
  void SetVolume(SoundType soundType, float volume);
  // Drops the entry under the resource's code when that entry is this very resource.
  void RemoveSoundResource(SoundType soundType, const SoundResource& soundResource);
  void Init();

  // The registered sound of each code, per kind; at most one per (kind, code).
  std::map<SoundType, std::map<std::string, engine::Ref<SoundResource>>> sounds;
  SoundResource* Registered(SoundType soundType, const std::string& soundCode) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine PlayRoutine(SoundType soundType, std::string soundCode, engine::AudioClip clip, float delay);
  SoundResource* CopyTemplate(SoundType soundType);
  void Register(SoundType soundType, const std::string& soundCode, SoundResource& resource);

  // Looked up by path on first use, then kept.
  std::optional<engine::Builders::Builder> bgmTemplate;
  std::optional<engine::Builders::Builder> sfxTemplate;
  engine::Event<bool>::Id pauseListener_ = 0;
  engine::Event<>::Id quitListener_ = 0;
};
