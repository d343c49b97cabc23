#include "puzzle/objects/PuzzleTileAnimation_PangEffect.h"

#include "engine/Random.h"
#include "engine/World.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"
#include "shell/SoundManager.h"

engine::Routine PuzzleTileAnimation_PangEffect::PlayRoutine() {
  if (!pangSound.empty()) {
    // A pop sounds the first time only; a big clear does not grow loud. The variant is the sound's
    // own chance, apart from the game's: what a pop sounds like never changes how the game plays.
    static engine::Random variants(0x50u);
    const std::string& name = pangSound[static_cast<size_t>(variants.Range(0, static_cast<int>(pangSound.size())))];
    SoundManager::Instance().PlaySound(SoundManager::SoundType::SFX, pangSoundCode, name);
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
