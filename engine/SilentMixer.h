#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AudioService.h"

namespace engine {

// Plays nothing, but keeps each clip "playing" for its real length in game time and records every
// play, so headless runs behave like the game with sound and tests can check what was heard.
class SilentMixer : public AudioService {
 public:
  struct PlayRecord {
    Voice voice = 0;
    std::string clipPath;
    double lengthSeconds = 0;
    float volume = 0;  // at the start
    bool loop = false;
    double startedAt = 0;  // game seconds
  };

  // `now` gives game seconds; by default the running world's time.
  explicit SilentMixer(std::function<double()> now = {});

  Voice Play(const AudioClip& clip, float volume, bool loop) override;
  void SetVolume(Voice voice, float volume) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;

  const std::vector<PlayRecord>& plays() const { return plays_; }
  // The voice's volume now (after fades and settings), or 0 for a voice that does not exist.
  float VolumeOf(Voice voice) const;
  // Clip paths of the voices playing now, in the order they started.
  std::vector<std::string> PlayingClips() const;

 private:
  struct VoiceState {
    size_t record = 0;
    float volume = 0;
    bool stopped = false;
  };
  std::function<double()> now_;
  std::vector<PlayRecord> plays_;
  std::unordered_map<Voice, VoiceState> voices_;
  Voice nextVoice_ = 1;
};

}  // namespace engine
