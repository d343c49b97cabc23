#include "puzzle/objects/PuzzleDish.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/World.h"
#include "puzzle/PuzzleLine.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"
#include "puzzle/objects/PuzzleHindrance.h"

using puzzle::Cell;
using puzzle::Direction;
using puzzle::VisibleType;

namespace {

// The four cells of the block whose top-left cell is `c`.
std::array<Cell, 4> BlockCells(Cell c) { return {{{c.x, c.y}, {c.x + 1, c.y}, {c.x, c.y + 1}, {c.x + 1, c.y + 1}}}; }

// The two cells of the block on its side facing `d`: a step in `d` moves them across that edge.
std::array<Cell, 2> LeadingEdge(Cell c, Direction d) {
  switch (d) {
    case Direction::Up:
      return {{{c.x, c.y}, {c.x + 1, c.y}}};
    case Direction::Down:
      return {{{c.x, c.y + 1}, {c.x + 1, c.y + 1}}};
    case Direction::Left:
      return {{{c.x, c.y}, {c.x, c.y + 1}}};
    case Direction::Right:
    case Direction::None:
      break;
  }
  return {{{c.x + 1, c.y}, {c.x + 1, c.y + 1}}};
}

// Cells whose tile is real (not a null slot, not the hole placeholder) change their visibility.
PuzzleTile* RealTileAt(const PuzzleManager& board, Cell c) {
  PuzzleTile* tile = board.GetTileOrNull(c);
  return tile && !PuzzleTile::IsPlaceholder(tile) ? tile : nullptr;
}

}  // namespace

void PuzzleDish::Awake() {
  // The animator's events reach the dish by name, as a layout's clips call them.
  RegisterMethod("StartMoveAnim", [this] { StartMoveAnim(); });
  RegisterMethod("OnFinishedMoveAnim", [this] { OnFinishedMoveAnim(); });
  RegisterMethod("Destroy", [this] { Destroy(); });
  // The current state only changes when a state starts, so the visual follows the starts.
  if (dishAnimator) dishAnimator->onStateStart = [this](const std::string&) { ShowStateVisual(); };
  ShowStateVisual();
}

void PuzzleDish::OnEnable() {
  if (joined_) return;
  joined_ = true;
  dishes.push_back(this);
}

void PuzzleDish::OnDestroy() { LeaveRegistry(); }

void PuzzleDish::LeaveRegistry() { std::erase(dishes, this); }

void PuzzleDish::Init(int x, int y, int hp) {
  position = {x, y};
  dishHp = hp;
  if (dishHpGauge) {
    dishHpGauge->maxValue = static_cast<float>(hp);
    dishHpGauge->SetValueWithoutNotify(static_cast<float>(hp));
  }
  transform().SetPosition(PuzzleManager::BoardToWorld(DisplayPoint()));
  gameObject().SetActive(true);
}

engine::Vec3 PuzzleDish::DisplayPoint() const {
  const PuzzleManager& board = *PuzzleManager::instance;
  const PuzzleLine* line = board.GetLine(position.x);
  engine::Vec3 topLeft = line ? line->linePositionList[position.y] : engine::Vec3{};
  float half = PuzzleManager::tileSize / 2;
  return topLeft + engine::Vec3{half, -half, 0};
}

// ---- the covered cells ------------------------------------------------------------------------

void PuzzleDish::InvisibleInnerTile() {
  PuzzleManager& board = *PuzzleManager::instance;
  for (Cell c : BlockCells(position)) {
    PuzzleTile* tile = RealTileAt(board, c);
    if (!tile) continue;
    // A cell the stage file hid stays hidden for good; only visible cells are covered.
    VisibleType& visible = board.GetLine(c.x)->visibleTypes[c.y];
    if (visible == VisibleType::Visible) visible = VisibleType::HiddenByDish;
    board.RemoveFromPangCheck(tile);
    tile->SetImage();
  }
}

void PuzzleDish::VisibleInnerTile() {
  PuzzleManager& board = *PuzzleManager::instance;
  for (Cell c : BlockCells(position)) {
    PuzzleTile* tile = RealTileAt(board, c);
    if (!tile) continue;
    VisibleType& visible = board.GetLine(c.x)->visibleTypes[c.y];
    if (visible == VisibleType::HiddenByDish) visible = VisibleType::Visible;
    board.PangCheck(tile);
    tile->SetImage();
  }
}

void PuzzleDish::InvisibleSet() {
  for (PuzzleDish* dish : dishes) dish->InvisibleInnerTile();
}

void PuzzleDish::VisibleSet() {
  for (PuzzleDish* dish : dishes) dish->VisibleInnerTile();
}

// ---- walking ----------------------------------------------------------------------------------

bool PuzzleDish::ExistCheck(int x, int y) const {
  return std::abs(position.x - x) <= 1 && std::abs(position.y - y) <= 1;
}

bool PuzzleDish::IsExistDish(int x, int y, const PuzzleDish* ignoreDish) {
  return std::any_of(dishes.begin(), dishes.end(),
                     [&](const PuzzleDish* dish) { return dish != ignoreDish && dish->ExistCheck(x, y); });
}

bool PuzzleDish::CanStep(Direction direction) const {
  const PuzzleManager& board = *PuzzleManager::instance;
  Cell next = puzzle::Neighbor(position, direction);
  // The bounds come first, so a dish at the edge never looks off the board.
  if (next.x < 0 || next.y < 0 || next.x > board.Length() - 2 || next.y > board.Rows() - 2) return false;
  for (Cell edge : LeadingEdge(position, direction))
    if (PuzzleHindrance::IsExistHindrance(edge.x, edge.y, direction)) return false;
  if (IsExistDish(next.x, next.y, this)) return false;
  for (Cell edge : LeadingEdge(position, direction)) {
    Cell entered = puzzle::Neighbor(edge, direction);
    if (PuzzleTile::IsPlaceholder(board.GetTileOrNull(entered))) return false;
    if (board.GetVisibleType(entered.x, entered.y) != VisibleType::Visible) return false;
  }
  return true;
}

void PuzzleDish::GetMovableData() {
  ableDirection.clear();
  for (Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right})
    if (CanStep(d)) ableDirection.push_back(d);
}

bool PuzzleDish::Move() {
  GetMovableData();
  if (ableDirection.empty()) return false;
  Direction d = ableDirection[PuzzleManager::stageRandom.Range(0, static_cast<int>(ableDirection.size()))];
  position = puzzle::Neighbor(position, d);
  if (dishAnimator) dishAnimator->SetTrigger("Move");
  return true;
}

void PuzzleDish::Move(int stepCount) {
  isDishMovable = true;
  for (int step = 0; step < stepCount; ++step) {
    if (Move()) continue;
    if (step == 0) {
      // Boxed in: no step, no sounds, the cells are covered again at once.
      isDishMovable = false;
      OnFinishedMoveAnim();
      return;
    }
    // Stopped short after some steps: the "Move" state still slides it there, and its end finishes
    // the move, so the turn loop keeps waiting for the slide.
    break;
  }
  PuzzleManager::PlaySfx("DishJump", "53. Dish Jump");
}

void PuzzleDish::MoveAll() {
  const PuzzleManager& board = *PuzzleManager::instance;
  if (lastDishMoveTurn == board.moveRemain()) return;
  lastDishMoveTurn = board.moveRemain();
  for (PuzzleDish* dish : dishes) dish->isDishMoving = true;
  VisibleSet();
  // One after another: later dishes see where the earlier ones ended. A boxed-in dish finishes at
  // once, which never changes the registry.
  for (PuzzleDish* dish : dishes) dish->Move(kWalkSteps);
}

bool PuzzleDish::AnyAnimating() {
  return std::any_of(dishes.begin(), dishes.end(), [](const PuzzleDish* dish) { return dish->isDishMoving; });
}

// ---- animator events --------------------------------------------------------------------------

void PuzzleDish::StartMoveAnim() {
  moveAnimation.Stop();
  VisibleInnerTile();
  moveAnimation.Play();
}

void PuzzleDish::OnFinishedMoveAnim() {
  isDishMoving = false;
  InvisibleInnerTile();
  if (isDishMovable) PuzzleManager::PlaySfx("DishLanding", "53. Dish Landing");
  // Whether the board still has a move is the turn loop's question: it asks after every settle,
  // when no tile is still falling.
}

void PuzzleDish::Destroy() {
  LeaveRegistry();
  // Uncovering here rather than in OnDestroy: at stage teardown the board's tiles may already be
  // gone, and only a dish that popped has tiles to give back.
  if (PuzzleManager::instance) VisibleInnerTile();
  world().Destroy(gameObject());
}

// ---- damage -----------------------------------------------------------------------------------

void PuzzleDish::OnPang(const PangList& pangList) {
  // Backward, as a dish whose hit points run out leaves the registry during the visit.
  for (size_t i = dishes.size(); i-- > 0;)
    if (i < dishes.size()) dishes[i]->DamageCheck(pangList);
}

void PuzzleDish::DamageCheck(const PangList& pangList) {
  auto besideBlock = [this](Cell c) {
    bool leftOrRight = (c.x == position.x - 1 || c.x == position.x + 2) && (c.y == position.y || c.y == position.y + 1);
    bool aboveOrBelow =
        (c.x == position.x || c.x == position.x + 1) && (c.y == position.y - 1 || c.y == position.y + 2);
    return leftOrRight || aboveOrBelow;
  };
  for (const auto& entry : pangList) {
    if (!entry.tile->parentLine) continue;
    if (besideBlock(entry.tile->cell())) {
      OnDamage();  // one hit per report, however many tiles touch the block
      return;
    }
  }
}

void PuzzleDish::OnDamage() {
  if (isDishMoving) return;  // lost, not deferred
  --dishHp;
  if (dishHpGauge) dishHpGauge->SetValueWithoutNotify(static_cast<float>(dishHp));
  if (dishHp > 0) {
    PuzzleManager::PlaySfx("DishDamage", "52. Dish Damage");
    if (dishAnimator) dishAnimator->SetTrigger("Damaged");
    return;
  }
  PuzzleManager::PlaySfx("DishPang", "54. Dish Pang");
  if (dishAnimator) dishAnimator->SetTrigger("Pang");
  // Out of the count at once: the Dish mission drops before the pop animation ends.
  LeaveRegistry();
}

// ---- visuals ----------------------------------------------------------------------------------

void PuzzleDish::ShowStateVisual() {
  const std::string none;
  const std::string& state = dishAnimator ? dishAnimator->currentState() : none;
  const std::pair<engine::GameObject*, const char*> visuals[] = {
      {stay, "Stay"}, {damaged, "Damaged"}, {move, "Move"}, {pang, "Pang"}};
  for (auto [visual, name] : visuals)
    if (visual) visual->SetActive(state == name);
}
