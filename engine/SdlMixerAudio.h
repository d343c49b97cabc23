#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AudioService.h"

#include <SDL2/SDL_stdinc.h>

struct Mix_Chunk;

namespace engine {

class PeakLimiter;

// The sound card, through SDL2_mixer: every clip is decoded once into memory and played on a mixer
// channel of its own, so music can cross-fade by voice volumes like any effect; a peak limiter on
// the mixed sound keeps any pile-up of voices from clipping. Voices are numbered
// apart from channels, so a voice whose channel has since been given to another clip is stale and
// every call ignores it.
class SdlMixerAudio : public AudioService {
 public:
  // The mixer on the default audio device, or none (logged) when no device opens.
  static std::unique_ptr<SdlMixerAudio> Open();
  ~SdlMixerAudio() override;
  SdlMixerAudio(const SdlMixerAudio&) = delete;
  SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

  Voice Play(const AudioClip& clip, float volume, bool loop) override;
  void SetVolume(Voice voice, float volume) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;

 private:
  SdlMixerAudio() = default;
  Mix_Chunk* ChunkFor(const AudioClip& clip);
  void ReleaseIdleLongChunks();
  static void Limit(void* limiter, Uint8* stream, int bytes);
  // The channel the voice still owns, or -1.
  int ChannelOf(Voice voice) const;

  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;  // by file
  std::vector<Voice> channelVoice_;  // the voice each channel was last given to
  Voice nextVoice_ = 1;
  std::unique_ptr<PeakLimiter> limiter_;  // runs on the audio thread only
};

// The audio the game plays through: the sound card when one opens, else the silent mixer, so a
// machine without sound runs the same game.
std::unique_ptr<AudioService> OpenPlatformAudio();

}  // namespace engine
