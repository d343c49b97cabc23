/*
 * Plays a bounce along the tile's last move: curves drive an offset of its board position and, if
 * enabled, a squash of its picture. Bounce takes direction and time as arguments so that other
 * animations can end with it.
 */
#include "puzzle/objects/PuzzleTileAnimation_Landing.h"

#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"

engine::Routine PuzzleTileAnimation_Landing::PlayRoutine() { co_await Bounce(tile().lastMoveDirection, duration); }

engine::Routine PuzzleTileAnimation_Landing::Bounce(puzzle::Direction direction, float seconds) {
  using puzzle::Direction;
  engine::Transform& picture = tile().transform();
  const engine::Vec3 start = tile().position;
  const engine::Vec3 startScale = picture.localScale();
  co_await engine::RunProgress(seconds, [&, this](float progress) {
    const float size = PuzzleManager::tileSize;
    const float sx = showsSquash ? scaling.x * xScaleCurve.Evaluate(progress) : 0;
    const float sy = showsSquash ? scaling.y * yScaleCurve.Evaluate(progress) : 0;
    engine::Vec3 offset{};
    engine::Vec3 scale = startScale;
    // Squashes along the movement and stretches across it: sideways, an `sx` of 0.1 takes a width
    // of 1 to 0.9.
    if (direction == Direction::Right || direction == Direction::Left) {
      float dx = size * horizontalTranslate * horizontalTranslateCurve.Evaluate(progress);
      offset.x = direction == Direction::Right ? dx : -dx;
      scale.x -= sx;
      scale.y += sy;
    } else {
      float dy = size * verticalTranslate * verticalTranslateCurve.Evaluate(progress);
      // Every direction but Up dips downward, None included.
      offset.y = direction == Direction::Up ? dy : -dy;
      scale.x += sx;
      scale.y -= sy;
    }
    tile().position = start + offset;
    if (showsSquash) picture.SetLocalScale(scale);
  });
  // Curves need not end at zero, so the resting place and scale are restored exactly.
  tile().position = start;
  picture.SetLocalScale(startScale);
  tile().lastMoveDirection = Direction::None;
}
