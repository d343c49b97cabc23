#include "engine/SilentMixer.h"

#include "engine/GameSeconds.h"

namespace engine {

SilentMixer::SilentMixer(std::function<double()> now) : now_(now ? std::move(now) : CurrentGameSeconds) {}

AudioService::Voice SilentMixer::Play(const AudioClip& clip, float volume, bool loop) {
  const Voice voice = nextVoice_++;
  voices_[voice] = VoiceState{plays_.size(), volume, false};
  plays_.push_back(PlayRecord{voice, clip.path, clip.lengthSeconds, volume, loop, now_()});
  return voice;
}

void SilentMixer::SetVolume(Voice voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void SilentMixer::Stop(Voice voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.stopped = true;
}

bool SilentMixer::IsPlaying(Voice voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.stopped) return false;
  const PlayRecord& play = plays_[it->second.record];
  return play.loop || now_() < play.startedAt + play.lengthSeconds;
}

float SilentMixer::VolumeOf(Voice voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.volume;
}

std::vector<std::string> SilentMixer::PlayingClips() const {
  std::vector<std::string> clips;
  for (const PlayRecord& play : plays_)
    if (IsPlaying(play.voice)) clips.push_back(play.clipPath);
  return clips;
}

}  // namespace engine
