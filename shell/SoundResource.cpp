/*
 * Plays one clip through the AudioSource on its own object and destroys that object when the sound
 * is over. PlaySound stores the sound's kind, code and volume and starts the source. A sound that
 * does not loop is then watched until the source stops, while a looping one goes on until FadeOut
 * reaches zero. The source gets factor_ times volume, so a volume change during a fade does not
 * disturb the fade.
 */
#include "shell/SoundResource.h"

#include <algorithm>
#include <cmath>

#include "data/Global.h"
#include "engine/GameObject.h"
#include "engine/GameTime.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "shell/SingleInstance.h"

void SoundResource::Awake() {
  player_ = gameObject().GetComponent<engine::AudioSource>();
  if (!player_) player_ = &gameObject().AddComponent<engine::AudioSource>();
}

void SoundResource::OnDestroy() {
  // Instance() makes a manager when there is none, so teardown asks only for one already
  // registered.
  if (SoundManager* manager = SingleInstance<SoundManager>::registered())
    manager->RemoveSoundResource(soundType, *this);
}

void SoundResource::PlaySound(SoundManager::SoundType type, const std::string& code, const engine::AudioClip& clip,
                              float newVolume) {
  soundType = type;
  soundCode = code;
  soundResource = clip;
  volume = newVolume;
  if (Global::isDebugSound) engine::Log::Info("Sound Play : " + code);
  if (!player_) return;
  player_->clip = clip;
  player_->loop = isLoopSound;
  ApplyVolume();
  player_->Play();
  if (!isLoopSound) watch_ = StartRoutine(DestroyWhenStopped());
}

void SoundResource::SetVolume(float newVolume) {
  volume = newVolume;
  ApplyVolume();
}

void SoundResource::ApplyVolume() {
  if (player_) player_->SetVolume(factor_ * volume);
}

void SoundResource::FadeIn() {
  // Two fades running at once would both write factor_, so the old one stops first.
  StopRoutine(fade_);
  factor_ = 0;
  fade_ = StartRoutine(Fade(1));
}

void SoundResource::FadeOut() {
  StopRoutine(fade_);
  fade_ = StartRoutine(Fade(0));
}

engine::Routine SoundResource::Fade(float target) {
  // The factor is worked out afresh from the frames taken, so a 3 s fade is exactly 180 steps.
  const float start = factor_;
  // At 1.5 s this is 90 steps, and a fade-out from 0.5 takes 45. A duration of 0 gives one step,
  // not a division by zero.
  const double stepsForFullFade = std::max(1.0, static_cast<double>(crossFadeDuration) * engine::kFramesPerSecond);
  for (int64_t step = 1;; ++step) {
    const double moved = static_cast<double>(step) / stepsForFullFade;
    const double reached = target > start ? std::min<double>(target, start + moved) : std::max<double>(target, start - moved);
    // A fade resumed from a part-way factor lands within float noise of its end: that is the end.
    factor_ = std::fabs(reached - target) < 1e-5 ? target : static_cast<float>(reached);
    ApplyVolume();
    if (factor_ == target) break;
    co_await engine::WaitFrame{};
  }
  if (target == 0) world().Destroy(gameObject());
}

engine::Routine SoundResource::DestroyWhenStopped() {
  while (player_ && player_->isPlaying()) co_await engine::WaitFrame{};
  world().Destroy(gameObject());
}
