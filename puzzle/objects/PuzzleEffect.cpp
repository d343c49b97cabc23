/*
 * Awake gathers the object's own parts, Play starts them together, and an optional routine then
 * polls until none is running and destroys the object.
 */
#include "puzzle/objects/PuzzleEffect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"

void PuzzleEffect::Awake() {
  effects.clear();
  for (const auto& component : gameObject().components())
    if (auto* part = dynamic_cast<PuzzleEffectBase*>(component.get())) effects.push_back(part);
  if (playOnAwake) Play();
}

void PuzzleEffect::Play() {
  for (PuzzleEffectBase* part : effects) part->Play();
  if (destroyAfterPlay) StartRoutine(DestroyWhenDone());
}

// The one-frame wait lets effects on child objects start first; without it the check could find
// nothing running and destroy the object early.
engine::Routine PuzzleEffect::DestroyWhenDone() {
  // Parts below this object (a beam's line and shine) play with their own effects; all must end.
  co_await engine::WaitFrame{};
  co_await engine::WaitUntil([this] {
    const std::vector<PuzzleEffectBase*> parts = gameObject().GetComponentsInChildren<PuzzleEffectBase>();
    return std::none_of(parts.begin(), parts.end(), [](PuzzleEffectBase* part) { return part->isPlaying(); });
  });
  world().Destroy(gameObject());
}
