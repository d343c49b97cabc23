#pragma once
#include <cstdint>

#include "engine/AudioClip.h"

namespace engine {

// The sound player underneath the game: plays clips on voices it hands out. The window issue puts a
// real mixer here; headless runs and tests use SilentMixer.
class AudioService {
 public:
  using Voice = uint64_t;  // 0 is "no voice"; a stale voice is ignored by every call

  virtual ~AudioService() = default;
  virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void Stop(Voice voice) = 0;
  // A non-looping voice stops by itself at the end of its clip.
  virtual bool IsPlaying(Voice voice) const = 0;
};

}  // namespace engine
