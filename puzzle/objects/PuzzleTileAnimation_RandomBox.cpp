/*
 * Plays the box's reveal as one timed wait, with up to four effect routines running beside it on
 * the box. Each of those sits out its own delay, then copies its template and places the copy; the
 * line's copy also travels. The main routine does not wait for them: `duration` alone decides when
 * the target's new look and its hindrance appear.
 */
#include "puzzle/objects/PuzzleTileAnimation_RandomBox.h"

#include <cmath>

#include "engine/World.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"
#include "puzzle/objects/PuzzleHindrance.h"

engine::Routine PuzzleTileAnimation_RandomBox::PlayRoutine() {
  PuzzleTile& box = tile();
  // The effects are placed on screen, where the board shows the box and its target.
  const engine::Vec3 from = PuzzleManager::BoardToWorld(box.position);
  const engine::Vec3 hit = PuzzleManager::BoardToWorld(to);
  box.StartRoutine(EffectRoutine(EffectKind::Box, boxEffect, boxEffect_delay, from, hit));
  box.StartRoutine(EffectRoutine(EffectKind::Line, lineEffect, lineEffect_delay, from, hit));
  box.StartRoutine(EffectRoutine(EffectKind::EndPosition, endPosEffect, endPosEffect_delay, from, hit));
  box.StartRoutine(EffectRoutine(EffectKind::Pang, pangEffect, pangEffect_delay, from, hit));
  // Hidden until the wait ends; the Ref is read again then, as the hindrance may be gone by that
  // time.
  if (PuzzleHindrance* wall = targetHindrance.get()) wall->gameObject().SetActive(false);
  co_await engine::WaitSeconds(duration);
  if (PuzzleTile* target = targetTile.get()) target->SetImage();
  if (PuzzleHindrance* wall = targetHindrance.get()) wall->gameObject().SetActive(true);
}

engine::Routine PuzzleTileAnimation_RandomBox::EffectRoutine(EffectKind kind, engine::GameObject* effect, float wait,
                                                             engine::Vec3 from, engine::Vec3 target) {
  if (!effect) co_return;
  if (wait > 0) co_await engine::WaitSeconds(wait);
  PuzzleTile& box = tile();
  PuzzleManager* board = PuzzleManager::instance;
  // The box's own effect hangs on the box; the others need the board's container and are not made
  // without a board.
  engine::GameObject* parent = kind == EffectKind::Box ? &box.gameObject() : board ? board->boardContainer() : nullptr;
  if (!parent) co_return;
  engine::GameObject& copy = box.world().Instantiate(*effect, parent);
  copy.SetActive(true);
  engine::Ref<engine::GameObject> alive(&copy);
  if (kind != EffectKind::Line) {
    copy.transform().SetPosition(kind == EffectKind::Box ? from : target);
    co_return;
  }
  // The line runs from the box through the target and 300 units on, turned along its way.
  engine::Vec3 toward = from - target;
  // `toward` points back at the box, so subtracting it leads onward: from (0,0) with the target at
  // (100,0), the unit is (-1,0), the end (400,0) and the angle 180 degrees. The length check
  // avoids dividing by zero when both share one spot.
  float length = toward.Length();
  engine::Vec3 unit = length > 0 ? toward * (1.0f / length) : engine::Vec3{};
  engine::Vec3 end = target - unit * 300.0f;
  float degrees = std::atan2(toward.y, toward.x) * 180.0f / 3.14159265358979f;
  copy.transform().SetLocalEulerAngles({0, 0, degrees});
  const engine::Vec3 offset = effect->transform().localPosition();
  for (float progress = 0; progress < 1;) {
    // Seconds are added straight to the progress, so the flight takes one second whatever the
    // distance.
    progress = std::min(1.0f, progress + static_cast<float>(box.world().deltaTime()));
    if (!alive) co_return;
    copy.transform().SetPosition(engine::Lerp(from, end, progress) + offset);
    co_await engine::WaitFrame{};
  }
}
