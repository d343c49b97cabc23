#pragma once
#include <optional>

#include "engine/AudioClip.h"
#include "engine/AudioService.h"
#include "engine/Component.h"

namespace engine {

// The sound player on an object: a clip, a volume, looping, play and is-playing. It plays through
// Services::Audio() and falls silent when its object is disabled or destroyed.
class AudioSource : public Component {
 public:
  std::optional<AudioClip> clip;
  bool loop = false;

  float volume() const { return volume_; }
  // Clamped to 0..1; a playing voice follows at once.
  void SetVolume(float volume);
  // Starts the clip from its beginning (a voice already playing stops first).
  void Play();
  void Stop();
  bool isPlaying() const;

 protected:
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  AudioService::Voice voice_ = 0;
  float volume_ = 1;
};

}  // namespace engine
