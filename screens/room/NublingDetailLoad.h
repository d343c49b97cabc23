#pragma once
#include <functional>

#include "engine/Component.h"

namespace engine {
class Animator;
class Group;
}  // namespace engine
class ParticleBurst;

// The press-and-hold ring over a Nubling: it fills while the finger stays down and runs its action
// when full (the detail of the Nubling).
class NublingDetailLoad : public engine::ClonableComponent<NublingDetailLoad> {
 public:
  engine::Ref<engine::Group> root;              // its opacity shows or hides the ring
  engine::Ref<engine::Animator> loadingSlider;  // "Loading" fills the ring, "Idle" empties it
  engine::Ref<ParticleBurst> starParticle;
  int emitStarCount = 8;
  std::function<void()> onLoadComplete;

  void StartLoading(std::function<void()> action);
  void StopLoading();
  // The end of the "Loading" animation.
  void OnLoadCompleted();
  void EmitStarParticle();

  static constexpr const char* kLoading = "Loading";
  static constexpr const char* kIdle = "Idle";

 protected:
  void Awake() override;
};
