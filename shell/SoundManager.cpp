/*
 * Plays music and effects through player objects built from templates, and keeps track of the
 * current one for each type and code. The PlaySound overloads narrow a list to a name and a name
 * to a clip, then start PlayRoutine, which waits out the delay, builds a player, starts it and
 * registers it. Register decides what happens to sounds already playing. Players are children of
 * the manager's object, so SetVolume can reach even those that have left the register.
 */
#include "shell/SoundManager.h"

#include <algorithm>

#include "data/Global.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "shell/Settings.h"
#include "shell/SingleInstance.h"
#include "shell/SoundResource.h"

using engine::AudioClip;
using engine::Log;

namespace {

const char* FolderOf(SoundManager::SoundType type) { return type == SoundManager::SoundType::BGM ? "BGM" : "SFX"; }

const char* TemplatePathOf(SoundManager::SoundType type) {
  return type == SoundManager::SoundType::BGM ? "Sounds/BGM_Template" : "Sounds/SFX_Template";
}

// New sounds start at the switch's value; a switch never stored counts as on.
float SettingsVolume(SoundManager::SoundType type) {
  const Settings::Type key = type == SoundManager::SoundType::BGM ? Settings::Type::BGM : Settings::Type::SFX;
  auto it = Settings::settings.find(key);
  return it == Settings::settings.end() ? 1.0f : it->second;
}

}  // namespace

SoundManager& SoundManager::Instance() { return SingleInstance<SoundManager>::GetOrCreate("SoundManager"); }

void SoundManager::Awake() {
  // A duplicate leaves before adding listeners, so its OnDestroy has none to remove, and its
  // Forget does not touch the registered instance.
  if (!SingleInstance<SoundManager>::Claim(*this)) return;
  pauseListener_ = engine::Application::onPause().AddListener(
      [](bool paused) { Log::Debug(paused ? "SoundManager: paused" : "SoundManager: resumed"); });
  quitListener_ = engine::Application::onQuit().AddListener([this] {
    Log::Debug("SoundManager: quit");
    SingleInstance<SoundManager>::Forget(*this);
  });
}

void SoundManager::OnDestroy() {
  if (pauseListener_) engine::Application::onPause().RemoveListener(pauseListener_);
  // The quit listener captures this, so it must not outlive the component.
  if (quitListener_) engine::Application::onQuit().RemoveListener(quitListener_);
  SingleInstance<SoundManager>::Forget(*this);
}

void SoundManager::Init() { Log::Debug("SoundManager: Init"); }

void SoundManager::PlaySound(SoundType soundType, const std::string& soundCode, const std::string& soundName,
                             float delay) {
  // Checked before the clip is loaded, so a silenced manager does no loading for sounds requested
  // by name.
  if (silenced) return;
  const std::string path = std::string("Sounds/") + FolderOf(soundType) + "/" + soundName;
  std::optional<AudioClip> clip = engine::Resources::LoadAudioClip(path);
  if (!clip) {
    Log::Debug("no sound at \"" + path + "\"");
    return;
  }
  PlaySound(soundType, soundCode, *clip, delay);
}

void SoundManager::PlaySound(SoundType soundType, const std::string& soundCode,
                             const std::vector<std::string>& soundName, float delay) {
  if (soundName.empty()) return;  // a list left empty in a layout means "no sound"
  // The choice is the sound's own chance, apart from the game's: which clip plays never changes
  // how a seeded game goes.
  static engine::Random variants(0x50u);
  const int pick = variants.Range(0, static_cast<int>(soundName.size()));
  PlaySound(soundType, soundCode, soundName[static_cast<size_t>(pick)], delay);
}

void SoundManager::PlaySound(SoundType soundType, const ContentNames::SoundName& sound, float delay) {
  PlaySound(soundType, std::string(sound.code), std::string(sound.file), delay);
}

void SoundManager::PlaySound(SoundType soundType, const std::string& soundCode, const AudioClip& clip, float delay) {
  if (silenced) return;
  StartRoutine(PlayRoutine(soundType, soundCode, clip, delay));
}

// The code and the clip are taken by value: the routine can outlive the call during the delay, and
// references to the caller's strings would dangle.
engine::Routine SoundManager::PlayRoutine(SoundType soundType, std::string soundCode, AudioClip clip, float delay) {
  if (delay > 0) co_await engine::WaitSeconds(delay);
  SoundResource* resource = CopyTemplate(soundType);
  if (!resource) co_return;
  // The volume is read after the wait, so a switch flipped during the delay already counts.
  resource->PlaySound(soundType, soundCode, clip, SettingsVolume(soundType));
  Register(soundType, soundCode, *resource);
}

SoundResource* SoundManager::CopyTemplate(SoundType soundType) {
  std::optional<engine::Builders::Builder>& cached = soundType == SoundType::BGM ? bgmTemplate : sfxTemplate;
  // Only a template that was found is remembered; after a miss the next sound searches, and warns,
  // again.
  if (!cached) cached = engine::Builders::Find(TemplatePathOf(soundType));
  if (!cached) {
    Log::Warning(std::string("no sound player template at \"") + TemplatePathOf(soundType) + "\"");
    return nullptr;
  }
  engine::GameObject* player = (*cached)(world(), &gameObject());
  SoundResource* resource = player ? player->GetComponent<SoundResource>() : nullptr;
  if (!resource) {
    Log::Warning(std::string("the template \"") + TemplatePathOf(soundType) + "\" has no SoundResource");
    // The builder has already put the object under the manager, so one without a SoundResource is
    // removed rather than left behind.
    if (player) world().Destroy(*player);
  }
  return resource;
}

void SoundManager::Register(SoundType soundType, const std::string& soundCode, SoundResource& resource) {
  auto& registered = sounds[soundType];
  // Has to run first: the fade loop below dereferences each entry, and a leftover dead one would
  // also make the first track fade in as if it were replacing another.
  std::erase_if(registered, [](const auto& entry) { return !entry.second; });  // players already gone
  // The first track finds the register empty and starts without a fade. When a second arrives
  // under "BGM", the first fades out, the second fades in and takes over the entry.
  if (soundType == SoundType::BGM && !registered.empty()) {
    // Music cross-fades: everything playing fades out while the newcomer fades in.
    for (auto& [code, music] : registered) music->FadeOut();
    registered.erase(soundCode);
    resource.FadeIn();
  } else if (auto it = registered.find(soundCode); it != registered.end() && it->second.get() != &resource) {
    // A new effect cuts off the one playing under the same code.
    world().Destroy(it->second->gameObject());
    registered.erase(it);
  }
  registered[soundCode] = &resource;
}

void SoundManager::SetVolume(SoundType soundType, float volume) {
  // Music still fading out is no longer registered, but a switch turned off must silence it too.
  for (SoundResource* resource : gameObject().GetComponentsInChildren<SoundResource>(true))
    if (resource->soundType == soundType && !resource->gameObject().isDestroyed()) resource->SetVolume(volume);
}

void SoundManager::RemoveSoundResource(SoundType soundType, const SoundResource& soundResource) {
  auto kind = sounds.find(soundType);
  if (kind == sounds.end()) return;
  auto entry = kind->second.find(soundResource.soundCode);
  // The code alone is not enough, since a newer player may have taken it. If track A is fading out
  // while B holds "BGM", removing A finds B's entry, sees a different address and leaves B
  // registered.
  if (entry != kind->second.end() && entry->second.get() == &soundResource) kind->second.erase(entry);
}

// Returns null for an unknown type or code, and also when the entry remains but its player is
// gone. Using find keeps the lookup from adding empty entries.
SoundResource* SoundManager::Registered(SoundType soundType, const std::string& soundCode) const {
  auto kind = sounds.find(soundType);
  if (kind == sounds.end()) return nullptr;
  auto entry = kind->second.find(soundCode);
  return entry == kind->second.end() ? nullptr : entry->second.get();
}
