/*
 * Drives a hold-to-fill ring by playing an animation and acting on its end. StartLoading stores
 * the action and starts the ring; the end signal hooked up in Awake leads to OnLoadCompleted,
 * which bursts the stars, resets the ring and runs the action. StopLoading drops the action, so a
 * hold broken off early runs nothing.
 */
#include "screens/room/NublingDetailLoad.h"

#include "engine/Animator.h"
#include "engine/Visuals.h"
#include "ui/ParticleBurst.h"

void NublingDetailLoad::Awake() {
  engine::Animator* slider = loadingSlider.get();
  if (!slider) return;
  // The handler keeps a Ref and checks it on each call instead of relying on a raw this.
  engine::Ref<NublingDetailLoad> self = this;
  slider->onStateEnd = [self](const std::string& state) {
    if (state != kLoading) return;
    if (NublingDetailLoad* load = self.get()) load->OnLoadCompleted();
  };
}

void NublingDetailLoad::StartLoading(std::function<void()> action) {
  onLoadComplete = std::move(action);
  if (engine::Group* group = root.get()) group->alpha = 1;
  if (engine::Animator* slider = loadingSlider.get()) slider->Play(kLoading);
}

void NublingDetailLoad::StopLoading() {
  onLoadComplete = nullptr;
  if (engine::Group* group = root.get()) group->alpha = 0;
  if (engine::Animator* slider = loadingSlider.get()) slider->Play(kIdle);
}

void NublingDetailLoad::OnLoadCompleted() {
  EmitStarParticle();
  // Taken out first because StopLoading clears the field. The action runs last, so a new load it
  // starts is not reset by this one.
  std::function<void()> action = std::move(onLoadComplete);
  StopLoading();
  if (action) action();
}

void NublingDetailLoad::EmitStarParticle() {
  if (ParticleBurst* stars = starParticle.get()) {
    stars->count = emitStarCount;
    stars->Play();
  }
}
