/*
 * Lets tweens shake a separate pivot object and copies its offsets onto the tile's picture at each
 * step, so the tweens never touch the picture itself. The picture's rest values are taken before
 * the shake and written back after it, when the pivot is destroyed.
 */
#include "puzzle/objects/PuzzleTileAnimation_Shake.h"

#include "engine/Random.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"

namespace {
// The jitter is the picture's own chance, apart from the game's: how a crack looks never changes
// how the game plays.
engine::Random& JitterRandom() {
  static engine::Random random(0x5eed);
  return random;
}
constexpr int kVibrato = 10;
}  // namespace

engine::Routine PuzzleTileAnimation_Shake::PlayRoutine() {
  PuzzleTile& target = tile();
  engine::GameObject& pivot = target.world().CreateObject("ShakePivot", target.gameObject().parent());
  engine::Transform& picture = target.transform();
  // The rest place comes from the tile's board position, not from where the picture happens to be.
  const engine::Vec3 position = PuzzleManager::BoardToWorld(target.position);
  const engine::Vec3 rotation = picture.localEulerAngles();
  const engine::Vec3 scale = picture.localScale();
  auto nonZero = [](engine::Vec3 v) { return v.x != 0 || v.y != 0 || v.z != 0; };
  if (nonZero(positionShake)) engine::Tween::ShakePosition(pivot, duration, positionShake, kVibrato, JitterRandom());
  if (nonZero(rotationShake)) engine::Tween::ShakeRotation(pivot, duration, rotationShake, kVibrato, JitterRandom());
  if (nonZero(scaleShake)) engine::Tween::ShakeScale(pivot, duration, scaleShake, kVibrato, JitterRandom());
  picture.SetPosition(position);
  co_await engine::WaitFrame{};
  // Off while the loop places the picture itself; it has to come back on at the end.
  target.updatePosition = false;
  co_await engine::RunProgress(duration, [&](float) {
    engine::Transform& jitter = pivot.transform();
    picture.SetPosition(position + jitter.localPosition());
    picture.SetLocalEulerAngles(rotation + jitter.localEulerAngles());
    // The pivot's scale counts as a deviation from 1, and in reverse: at 1.1, a picture of scale 1
    // is drawn at 0.9.
    picture.SetLocalScale(scale + engine::Vec3{1, 1, 1} - jitter.localScale());
  });
  picture.SetPosition(position);
  picture.SetLocalEulerAngles(rotation);
  picture.SetLocalScale(scale);
  target.updatePosition = true;
  target.world().Destroy(pivot);
}
