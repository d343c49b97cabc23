#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/AudioService.h"

namespace engine {

// Plays nothing, but keeps each clip "playing" for its real length in game time and records the
// latest plays, so headless runs behave like the game with sound and tests can check what was heard.
// Both the record and the voices it keeps are bounded: a headless run may play sounds for ever.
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
  // How many of the latest plays are recorded, and how many voices are kept before those that have
  // ended are forgotten (a forgotten voice is not playing and has volume 0).
  static constexpr size_t kRecordedPlays = 256;

  // `now` gives game seconds; by default the running world's time.
  explicit SilentMixer(std::function<double()> now = {});

  Voice Play(const AudioClip& clip, float volume, bool loop) override;
  void SetVolume(Voice voice, float volume) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;

  // The latest plays, oldest first.
  const std::deque<PlayRecord>& plays() const { return plays_; }
  // The voice's volume now (after fades and settings), or 0 for a voice that does not exist.
  float VolumeOf(Voice voice) const;
  // Clip paths of the voices playing now, in the order they started.
  std::vector<std::string> PlayingClips() const;

 private:
  struct VoiceState {
    std::string clipPath;
    double endsAt = 0;  // game seconds; a loop never ends
    bool loop = false;
    float volume = 0;
    bool stopped = false;
  };
  bool IsPlaying(const VoiceState& state) const;

  std::function<double()> now_;
  std::deque<PlayRecord> plays_;
  std::map<Voice, VoiceState> voices_;  // in the order they started
  Voice nextVoice_ = 1;
};

}  // namespace engine
