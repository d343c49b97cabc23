/*
 * Fits a line-clear beam to the board: on start it reads its own turn to take the board's width or
 * height as its length, then centres itself along that axis and keeps its other coordinate, so it
 * stays on its row or column.
 */
#include "puzzle/objects/PuzzleEffect_LineVerticalPang.h"

#include <cmath>

#include "engine/HitTest.h"
#include "puzzle/PuzzleManager.h"

void PuzzleEffect_LineVerticalPang::SetHeight(float height) {
  if (line) line->transform().SetSizeDelta({line->transform().sizeDelta().x, height});
  if (shine) shine->transform().SetSizeDelta({height, shine->transform().sizeDelta().y});
}

void PuzzleEffect_LineVerticalPang::Start() {
  const PuzzleManager* board = PuzzleManager::instance;
  engine::GameObject* panel = board ? board->boardContainer() : nullptr;
  if (!panel || !panel->transform().isRect()) return;
  engine::Vec2 corners[4];
  engine::WorldCorners(*panel, corners);
  const engine::Vec2 centre = (corners[0] + corners[2]) * 0.5f;
  // The sine is near 0 unturned and near ±1 for a quarter turn either way, so 0.5 separates them
  // despite rounding.
  const bool across = std::fabs(std::sin(transform().localEulerAngles().z * 3.14159265f / 180.0f)) > 0.5f;
  engine::Vec3 at = transform().position();
  // The beam lies on the board and is drawn at its scale: its length is the board's own size.
  const engine::Vec2 size = panel->transform().rectSize();
  if (across) {
    SetHeight(size.x);
    at.x = centre.x;
  } else {
    SetHeight(size.y);
    at.y = centre.y;
  }
  transform().SetPosition(at);
}
