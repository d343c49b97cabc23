#include "puzzle/objects/PuzzleTileAnimationBase.h"

#include "engine/World.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"

PuzzleTileAnimationBase::PuzzleTileAnimationBase() = default;
PuzzleTileAnimationBase::PuzzleTileAnimationBase(const PuzzleTileAnimationBase&) = default;
PuzzleTileAnimationBase::~PuzzleTileAnimationBase() = default;

void PuzzleTileAnimationBase::Uncount() {
  if (!counted_) return;
  counted_ = false;
  if (PuzzleTile* target = targetObject.get()) {
    --target->animationCount;
    target->WakeUp();  // falling resumes from wherever the animation left the tile
    if (PuzzleManager* board = PuzzleManager::instance) board->OnTileAnimated(*target);
  }
}

void PuzzleTileAnimationBase::Stop() {
  // A kind may put its tile back where it began as it stops.
  if (PuzzleTile* target = targetObject.get(); target && PuzzleManager::instance)
    PuzzleManager::instance->OnTileAnimated(*target);
  Uncount();
  engine::AnimationBase<PuzzleTile>::Stop();
}

engine::Routine PuzzleTileAnimationBase::TimingRoutine(float addDelay) {
  PuzzleTile& target = tile();
  ++target.animationCount;
  counted_ = true;
  target.WakeUp();  // the picture follows what the animation does
  if (PuzzleManager* board = PuzzleManager::instance) board->OnTileAnimated(target);
  if (prefEffect) target.StartRoutine(EffectRoutine(targetObject, prefEffect, effectDelay + addDelay));
  co_await engine::AnimationBase<PuzzleTile>::TimingRoutine(addDelay);
  Uncount();
}

engine::Routine PuzzleTileAnimationBase::EffectRoutine(engine::Ref<PuzzleTile> tile, engine::GameObject* effect,
                                                       float wait) {
  if (wait > 0) co_await engine::WaitSeconds(wait);
  PuzzleTile* target = tile.get();
  PuzzleManager* board = PuzzleManager::instance;
  if (!target || !board || !board->boardContainer()) co_return;
  // The copy lives on by itself; it is not the tile's.
  engine::GameObject& copy = target->world().Instantiate(*effect, board->boardContainer());
  copy.SetActive(true);
  copy.transform().SetPosition(PuzzleManager::BoardToWorld(target->position));
}
