/*
 * Simulates playback by bookkeeping alone: Play stores an end time taken from the clock, and later
 * queries compare it with the clock again, so voices end without an update call. Stop only sets a
 * flag, so a stopped voice keeps its volume until Play prunes it.
 */
#include "engine/SilentMixer.h"

#include "engine/GameSeconds.h"

namespace engine {

SilentMixer::SilentMixer(std::function<double()> now) : now_(now ? std::move(now) : CurrentGameSeconds) {}

AudioService::Voice SilentMixer::Play(const AudioClip& clip, float volume, bool loop) {
  const Voice voice = nextVoice_++;
  const double now = now_();
  // Looping or unfinished voices survive this pruning, and it runs before the insertion, so the
  // new voice cannot be dropped here.
  if (voices_.size() >= kRecordedPlays) std::erase_if(voices_, [this](const auto& v) { return !IsPlaying(v.second); });
  voices_[voice] = VoiceState{clip.path, now + clip.lengthSeconds, loop, volume, false};
  plays_.push_back(PlayRecord{voice, clip.path, clip.lengthSeconds, volume, loop, now});
  if (plays_.size() > kRecordedPlays) plays_.pop_front();
  return voice;
}

void SilentMixer::SetVolume(Voice voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void SilentMixer::Stop(Voice voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.stopped = true;
}

bool SilentMixer::IsPlaying(const VoiceState& state) const {
  // The comparison is strict: a 2-second clip started at 10 is over at exactly 12.
  return !state.stopped && (state.loop || now_() < state.endsAt);
}

bool SilentMixer::IsPlaying(Voice voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && IsPlaying(it->second);
}

float SilentMixer::VolumeOf(Voice voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.volume;
}

std::vector<std::string> SilentMixer::PlayingClips() const {
  std::vector<std::string> clips;
  for (const auto& [voice, state] : voices_)
    if (IsPlaying(state)) clips.push_back(state.clipPath);
  return clips;
}

}  // namespace engine
