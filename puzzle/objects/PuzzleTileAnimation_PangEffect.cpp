#include "puzzle/objects/PuzzleTileAnimation_PangEffect.h"

#include "engine/World.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"
#include "shell/SoundManager.h"

engine::Routine PuzzleTileAnimation_PangEffect::PlayRoutine() {
  if (!pangSound.empty()) {
    // A pop sounds the first time only; a big clear does not grow loud.
    SoundManager::Instance().PlaySound(SoundManager::SoundType::SFX, pangSoundCode, pangSound);
    pangSound.clear();
    pangSoundCode.clear();
  }
  isSpawnedEffect = true;
  PuzzleTile& target = tile();
  target.SetImage();
  if (destroyAfterEffect) {
    co_await engine::WaitSeconds(effectDelay + 0.1f);
    target.world().Destroy(target.gameObject());
    co_return;
  }
  if (pangCheckAfterEffect && PuzzleManager::instance) PuzzleManager::instance->PangCheck(&target);
}
