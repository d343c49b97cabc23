/*
 * Picks an animation set by the tile's special type and plays it on a child of the tile. Show
 * loads the set at once, and without one nothing starts; otherwise ShowAfter runs as a routine of
 * the tile, waits if asked to and builds the burst.
 */
#include "puzzle/objects/SpecialSpawnEffect.h"

#include <optional>

#include "engine/Animator.h"
#include "engine/Resources.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"
#include "ui/DestroyObject.h"
#include "ui/UiBuild.h"

namespace SpecialSpawnEffect {

namespace {

engine::Routine ShowAfter(engine::Ref<PuzzleTile> tile, engine::AnimationSet set, float wait) {
  if (wait > 0) co_await engine::WaitSeconds(wait);
  // The tile may be gone after the wait, so it is looked up again through the Ref.
  PuzzleTile* target = tile.get();
  if (!target) co_return;
  // Drawn a little larger than the tile, so the ring reads around it.
  const float size = PuzzleManager::tileSize * 1.4f;
  engine::GameObject& burst = UiBuild::Rect(target->gameObject(), "SpawnEffect", {0.5f, 0.5f}, {0, 0}, {size, size});
  // The burst lies over the tile and must not catch presses meant for it.
  UiBuild::AddImage(burst, {1, 1, 1, 1}).raycastTarget = false;
  burst.AddComponent<DestroyObject>();
  burst.AddComponent<engine::Animator>(std::move(set));
}

}  // namespace

std::string PathFor(const PuzzleTile& tile) {
  const std::string special(puzzle::Name(tile.specialTileType));
  const bool line = tile.specialTileType == puzzle::SpecialTileType::Horizontal ||
                    tile.specialTileType == puzzle::SpecialTileType::Vertical;
  return "PuzzleStage/Effects/" + (line ? std::string(puzzle::Name(tile.tileType)) + "_" + special : special) +
         "_Spawn";
}

void Show(PuzzleTile& tile, bool isUserInput) {
  std::optional<engine::AnimationSetAsset> set = engine::Resources::LoadAnimationSet(PathFor(tile));
  if (!set) return;
  // A swap with delay 0.1 and duration 0.2 holds the burst back 0.3 seconds; without user input it
  // shows at once.
  const float wait =
      isUserInput ? tile.swapMoveAnimation.delay + tile.swapMoveAnimation.GetDuration() : 0.0f;
  tile.StartRoutine(ShowAfter(&tile, set->set(), wait));
}

}  // namespace SpecialSpawnEffect
