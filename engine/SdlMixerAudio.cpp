#include "engine/SdlMixerAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/AudioClip.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/PeakLimiter.h"
#include "engine/SilentMixer.h"

namespace engine {

namespace {
constexpr int kFirstChannels = 32;
// A decoded clip past this size is music (a minute of 44.1 kHz stereo floats is about 21 MB): it is
// let go once no channel plays it, while effects, small and played again and again, stay decoded.
constexpr Uint32 kLongClipBytes = 4u << 20;
int ToMixerVolume(float volume) { return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)); }
}  // namespace

void SdlMixerAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no audio: ") + SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  // Floating point: the mixer then adds voices without clamping and the limiter tames the sum.
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_F32SYS, 2, 1024) != 0) {
    Log::Warning(std::string("no audio device opened: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlMixerAudio> audio(new SdlMixerAudio());
  audio->channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), 0);
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) != 0 && format == AUDIO_F32SYS) {
    audio->limiter_ = std::make_unique<PeakLimiter>(frequency, channels);
    Mix_SetPostMix(&SdlMixerAudio::Limit, audio->limiter_.get());
  }
  Log::Info(std::string("audio on ") + (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?"));
  return audio;
}

void SdlMixerAudio::Limit(void* limiter, Uint8* stream, int bytes) {
  static_cast<PeakLimiter*>(limiter)->Process(reinterpret_cast<float*>(stream),
                                              static_cast<std::size_t>(bytes) / sizeof(float));
}

SdlMixerAudio::~SdlMixerAudio() {
  Mix_SetPostMix(nullptr, nullptr);  // before the limiter goes
  Mix_HaltChannel(-1);
  chunks_.clear();  // after the halt: a playing chunk must not be freed
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerAudio::ChunkFor(const AudioClip& clip) {
  const std::string file = clip.file.string();
  if (auto it = chunks_.find(file); it != chunks_.end()) return it->second.get();
  ReleaseIdleLongChunks();
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());  // any format the mixer decodes, despite the name
  if (!chunk) Log::Warning("cannot play " + file + ": " + Mix_GetError());
  // A file that cannot be decoded is remembered too, so it is not read again at every request.
  return chunks_.emplace(file, std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk)).first->second.get();
}

void SdlMixerAudio::ReleaseIdleLongChunks() {
  std::erase_if(chunks_, [this](const auto& entry) {
    const Mix_Chunk* chunk = entry.second.get();
    if (!chunk || chunk->alen < kLongClipBytes) return false;
    for (int channel = 0; channel < static_cast<int>(channelVoice_.size()); ++channel)
      if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return false;
    return true;
  });
}

AudioService::Voice SdlMixerAudio::Play(const AudioClip& clip, float volume, bool loop) {
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return 0;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) {
    // Every channel is busy: add as many again and try once more.
    channelVoice_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(channelVoice_.size()) * 2)), 0);
    channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return 0;
  }
  Mix_Volume(channel, ToMixerVolume(volume));
  const Voice voice = nextVoice_++;
  channelVoice_[static_cast<size_t>(channel)] = voice;
  return voice;
}

int SdlMixerAudio::ChannelOf(Voice voice) const {
  if (voice == 0) return -1;
  auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
  return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

void SdlMixerAudio::SetVolume(Voice voice, float volume) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, ToMixerVolume(volume));
}

void SdlMixerAudio::Stop(Voice voice) {
  if (int channel = ChannelOf(voice); channel >= 0) {
    Mix_HaltChannel(channel);
    channelVoice_[static_cast<size_t>(channel)] = 0;
  }
}

bool SdlMixerAudio::IsPlaying(Voice voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

std::unique_ptr<AudioService> OpenPlatformAudio() {
  if (std::unique_ptr<SdlMixerAudio> mixer = SdlMixerAudio::Open()) return mixer;
  Log::Info("playing without sound");
  return std::make_unique<SilentMixer>();
}

}  // namespace engine
