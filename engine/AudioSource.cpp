#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/Services.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (voice_) Services::Audio().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
  Stop();
  // An inactive object would never be told to stop again, so it does not start.
  if (clip && isActiveAndEnabled()) voice_ = Services::Audio().Play(*clip, volume_, loop);
}

void AudioSource::Stop() {
  if (voice_) Services::Audio().Stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ && Services::Audio().IsPlaying(voice_); }

}  // namespace engine
