/*
 * Carries a tile from creation to rest: it falls by its waypoints to its cell, follows drags,
 * starts swap and landing animations and draws the result. Update() turns a drag into a move
 * request and then advances the logical position; LateUpdate() copies that position to the picture
 * and puts a resting tile to sleep. A sleeping or paused tile is skipped until WakeUp() or the
 * frame it chose, so whatever gives it new work must wake it. FalldownBlockTime and movableTime
 * are single values shared by all tiles. PuzzleManager decides swaps, matches and priority between
 * falling tiles.
 */
#include "puzzle/PuzzleTile.h"

#include <algorithm>
#include <cmath>

#include "engine/GameTime.h"
#include "engine/World.h"
#include "puzzle/PuzzleLine.h"
#include "puzzle/PuzzleItem.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/objects/PuzzleConveyor.h"

using puzzle::Direction;

PuzzleTile::PuzzleTile() = default;
PuzzleTile::PuzzleTile(const PuzzleTile& other) = default;
PuzzleTile::~PuzzleTile() = default;

// Makes the placeholder again if the reference no longer yields a tile. It is marked landed and
// not moving, so isAnimating() stays false for it, and Start(), Update() and LateUpdate() each
// leave it out of their work.
PuzzleTile* PuzzleTile::Empty() {
  if (PuzzleTile* existing = placeholder_.get()) return existing;
  PuzzleTile* made = PuzzleManager::instance->CreateTile(TileType::Empty, false);
  made->tileState = TileState::Empty;
  made->isLand = true;
  made->isMoving = false;
  placeholder_ = made;
  return made;
}

// The pointers aim at this tile's own members, so the array must not outlive the tile. A new
// animation needs both an entry here and a larger size in the return type; with too few entries
// the array still compiles, and its tail holds null pointers.
std::array<PuzzleTileAnimationBase*, 24> PuzzleTile::Animations() {
  return {&swapMoveAnimation,
          &swapFailAnimation,
          &puzzleShakeAnimation,
          &landingAnimation,
          &pangAnimation,
          &pangEffectAnimation_Normal,
          &pangEffectAnimation_Horizontal,
          &pangEffectAnimation_Vertical,
          &pangEffectAnimation_Bomb,
          &pangEffectAnimation_BigBomb,
          &pangEffectAnimation_Drink,
          &pangEffectAnimation_Ice,
          &pangEffectAnimation_Stone,
          &pangEffectAnimation_RandomBox,
          &pangEffectAnimation_SpecialFood,
          &specPangEffectAnimation_Horizontal,
          &specPangEffectAnimation_Vertical,
          &specPangEffectAnimation_Bomb,
          &specPangEffectAnimation_BigBomb,
          &specPangEffectAnimation_Drink,
          &randomBoxEffectAnimation,
          &neighborBombAnimation,
          &shakeAnimation,
          &conveyoringAnimation};
}

PuzzleManager& PuzzleTile::manager() const { return *PuzzleManager::instance; }

// ---- predicates ----------------------------------------------------------------------------

bool PuzzleTile::isMovable() const {
  return tileType != TileType::Empty &&
         (tileState == TileState::Normal || tileState == TileState::RandomBox || tileState == TileState::SpecialFood);
}

// Steel and empty tiles, and tiles in cells that are not Visible, are passed over by sweeps and
// bombs alike.
bool PuzzleTile::isDamagable() const {
  return tileState != TileState::Steel && tileType != TileType::Empty && cellVisibility() == VisibleType::Visible;
}

namespace {
// Line clearers still count like plain tiles here; Bomb, BigBomb and Drink do not.
bool IsRunSpecial(puzzle::SpecialTileType s) {
  return s == puzzle::SpecialTileType::Normal || s == puzzle::SpecialTileType::Horizontal ||
         s == puzzle::SpecialTileType::Vertical;
}
}  // namespace

bool PuzzleTile::isPangCheckable() const {
  return !isMoving && animationCount == 0 && isLand && tileState == TileState::Normal &&
         IsRunSpecial(specialTileType) && cellVisibility() == VisibleType::Visible;
}

// Drops the landing, motion and animation tests of isPangCheckable() but asks for isAlive instead,
// so a tile still on its way can qualify and a popped one cannot.
bool PuzzleTile::isPangCheckableAfterAnim() const {
  return isAlive && tileState == TileState::Normal && IsRunSpecial(specialTileType) &&
         cellVisibility() == VisibleType::Visible;
}

// An index outside the line also counts as visible, which keeps the array lookup in range for a
// tile without a proper slot.
PuzzleTile::VisibleType PuzzleTile::cellVisibility() const {
  if (!parentLine || index < 0 || index >= parentLine->Length()) return VisibleType::Visible;
  return parentLine->visibleTypes[index];
}

puzzle::Cell PuzzleTile::cell() const { return {parentLine ? parentLine->id : -1, index}; }

bool PuzzleTile::isOnBoard() const { return parentLine && parentLine->GetTileOrNull(index) == this; }

engine::Vec3 PuzzleTile::cellPosition() const {
  if (!parentLine || index < 0 || index >= parentLine->Length()) return position;
  return parentLine->linePositionList[index];
}

// ---- lifecycle ----------------------------------------------------------------------------

void PuzzleTile::Awake() {
  if (PuzzleManager* board = PuzzleManager::instance) board->ListAwake(*this);
}

// Update may be paused while the frames are still awake, so it is resumed before the early return.
// Only a tile that was really asleep goes back on the board's awake list.
void PuzzleTile::WakeUp() {
  ResumeUpdate();
  if (!isAsleep()) return;
  WakeFrames();
  if (PuzzleManager* board = PuzzleManager::instance) board->ListAwake(*this);
}

void PuzzleTile::Start() {
  if (IsPlaceholder(this)) return;
  if (!waypoints.empty()) lastWaypoint = waypoints.front();
  // The draw happens for each real tile, transform tile or not, and it advances the stage's shared
  // random sequence. Making it conditional would change the draws that come after it.
  if (!manager().ableTileTypes.empty())
    nextTileType = manager().ableTileTypes[PuzzleManager::stageRandom.Range(
        0, static_cast<int>(manager().ableTileTypes.size()))];
  movableTime = std::max(movableTime, world().time() + gravityDelay);
  SetImage();
}

void PuzzleTile::Update() {
  if (IsPlaceholder(this)) return;
  waitingToFall_ = false;
  UpdateDrag();
  UpdateMotion();
}

void PuzzleTile::LateUpdate() {
  // A settled tile costs nothing until something moves it: a slot change, an animation or a drag.
  if (IsAtRest() || IsPlaceholder(this)) {
    waitingToFall_ = false;
    SleepFrames();
    return;
  }
  // Off the board on a flight that shows nothing, it waits only to arrive: nothing it does matters
  // to the board any more, and there is no picture to move.
  if (isFlying_ && !pangAnimation.showsFlight) {
    SleepFrames();
    return;
  }
  if (!updatePosition || position == drawnPosition_) return;
  // The board stands still while a stage is played, so each layer's placement is looked up once.
  engine::GameObject* parent = gameObject().parent();
  // A tile without a parent recomputes the matrix each time: its null parent equals the initial
  // drawnParent_, so comparing alone would leave worldToParent_ never filled in.
  if (parent != drawnParent_ || !parent) {
    drawnParent_ = parent;
    worldToParent_ = (parent ? parent->transform().worldToLocal() : engine::Affine2{}) * manager().boardToWorld;
  }
  const engine::Vec2 local = worldToParent_.Apply(position.xy());
  transform().SetLocalPosition({local.x, local.y, position.z});
  drawnPosition_ = position;
}

// Whole units are compared, as in UpdateMotion(), so both agree on when a tile has arrived. A tile
// that belongs to no line gets its own position back from cellPosition() and passes that test.
bool PuzzleTile::IsAtRest() const {
  if (isDrag || animationCount > 0 || !waypoints.empty() || !isLand || isMoving) return false;
  // Sleeping before the last move is drawn would leave the picture behind the logical position.
  if (updatePosition && position != drawnPosition_) return false;
  const engine::Vec3 target = cellPosition();
  return static_cast<int>(position.x) == static_cast<int>(target.x) &&
         static_cast<int>(position.y) == static_cast<int>(target.y);
}

// The board may already be gone at shutdown. Otherwise a flight begun in StartFlight() is counted
// off here, and the awake list drops its entry before the tile disappears.
void PuzzleTile::OnDestroy() {
  PuzzleManager* board = PuzzleManager::instance;
  if (!board) return;
  if (isFlying_) board->OnTileFlightEnded();
  if (inAwakeList_) std::erase(board->awakeTiles_, this);
}

// A second call restarts the animation but does not count the flight again, since OnDestroy()
// reports only one end per tile.
void PuzzleTile::StartFlight(float addDelay) {
  if (!isFlying_) {
    isFlying_ = true;
    manager().OnTileFlightStarted();
  }
  pangAnimation.Play(addDelay);
}

// ---- motion -------------------------------------------------------------------------------

void PuzzleTile::UpdateMotion() {
  // Without a line there is no cell to fall to, so the tile counts as landed where it is.
  if (!parentLine) {
    lastWaypoint = position;
    isLand = true;
    isMoving = false;
    return;
  }
  HeldBy(nullptr, false);
  // While an animation moves it, each frame would only do the above again: the tile leaves the
  // Update walk until the animation ends or something else wakes it.
  if (animationCount > 0 && !isDrag) PauseUpdate();
  if (animationCount > 0 || !isAlive) return;
  // Waypoints come first, in order; the cell itself is the target only once they are used up.
  engine::Vec3 target = waypoints.empty() ? cellPosition() : waypoints.front();
  if (static_cast<int>(position.x) != static_cast<int>(target.x) ||
      static_cast<int>(position.y) != static_cast<int>(target.y)) {
    const double now = world().time();
    isMoving = true;
    // The first frame away from the target only starts the fall and sets the hold; the position
    // changes on a later frame, once both holds have passed.
    if (isLand) {
      isLand = false;
      movableTime = std::max(movableTime, now + gravityDelay);
    } else if (now >= movableTime && now >= FalldownBlockTime) {
      TileFallDown(position, target);
    } else if (!isDrag && (!updatePosition || position == drawnPosition_)) {
      // Reached only when no drag needs Update and the picture is up to date, because LateUpdate()
      // will not run during the sleep.
      SleepUntilFallMayStart();
    }
  } else if (!waypoints.empty()) {
    lastWaypoint = waypoints.front();
    waypoints.erase(waypoints.begin());
    ++waypointsPassed_;
    manager().OnWaypointPassed(*this, lastWaypoint);
  } else if (!isLand) {
    Land(target);
  }
}

void PuzzleTile::SleepUntilFallMayStart() {
  // The first frame whose time reaches both holds. Either may be put off while it sleeps: it then
  // wakes to find itself still held, and sleeps again. Anything that gives it a new cell, an
  // animation or a drag wakes it at once.
  const double until = std::max(movableTime, FalldownBlockTime);
  int64_t frame = world().frame() + 1;
  // The estimate starts one frame early and the loop steps up to the first frame that is late
  // enough, which absorbs rounding. At 60 frames per second, a hold until 2.0 s starts at frame
  // 119 and ends at 120.
  frame = std::max(frame, static_cast<int64_t>(until * engine::kFramesPerSecond) - 1);
  while (engine::FramesToSeconds(frame) < until) ++frame;
  waitingToFall_ = true;
  SleepFramesUntil(frame);
}

// Snaps away the fraction of a unit that the whole-number comparison let through. The landed flags
// are set before PangCheck() because isPangCheckable() tests both.
void PuzzleTile::Land(engine::Vec3 target) {
  manager().OnTileMovedFreely(*this);
  position = target;
  lastWaypoint = target;
  isLand = true;
  isMoving = false;
  landingAnimation.Play(0);
  currentSpeed = std::max(0.0f, currentSpeed - gravity);
  manager().PangCheck(this);
}

void PuzzleTile::TileFallDown(engine::Vec3 current, engine::Vec3 target) {
  // Falling only ever goes down; a tile below its target was left there by an animation, and goes
  // straight back rather than stay off its cell for good.
  if (current.y < target.y) {
    manager().OnTileMovedFreely(*this);
    position = target;
    return;
  }
  const float size = PuzzleManager::tileSize;
  const float dt = static_cast<float>(engine::World::deltaTime());
  // Speed is in rows per second. With gravity 60 and a frame of 0.02 s, a tile at rest gains 1.2
  // and drops 0.024 rows in its first step.
  currentSpeed = std::min(currentSpeed + gravity * dt, maxSpeed);
  float y = engine::MoveTowards(current.y, target.y, currentSpeed * size * dt);
  float x = current.x;
  // Off its line's x, its step is not held by the tiles its line is looked up by.
  if (target.x != current.x) manager().OnTileMovedFreely(*this);
  if (target.x != current.x && std::fabs(target.y - y) <= size) {
    if (PuzzleTile* below = manager().GetBottomTileOrNull(target.x, y, this)) {
      // When the board settles the overlap by handing over the cell, this step ends without moving
      // the tile.
      if (manager().TakeOvertakenCell(this, below)) return;
      // Stays a full row above the tile below, yet never rises above its own current height.
      y = std::min(std::max(y, below->position.y + size), current.y);
      if (y >= current.y) HeldBy(below, true);
    }
    // Sideways movement matches the part of the drop that lies within the last row. With size 100,
    // target y 0, current y 120 and new y 70, d is 100 and x moves by 30.
    float d = current.y > target.y + size ? target.y + size : current.y;
    if (std::fabs(y - target.y) < 1) {
      x = target.x;
      y = target.y;
    } else {
      x = engine::MoveTowards(current.x, target.x, d - y);
    }
  } else if (PuzzleTile* below = manager().GetBottomTileOrNull(current.x, current.y, this)) {
    if (manager().TakeOvertakenCell(this, below)) return;
    y = std::max(y, below->position.y + size);
    if (y >= current.y) HeldBy(below, true);
  }
  PuzzleTile* priority = nullptr;
  // The first call has to run before the second, as it supplies the tile that HoldsFor() is asked
  // about. If held, the position stays unchanged for this frame.
  if (manager().IsExistPriorityTile(this, priority) && manager().HoldsFor(this, priority)) return;
  position = {x, std::min(y, current.y), current.z};
}

void PuzzleTile::AimHolder(PuzzleTile* tile) {
  if (heldBy_.get() != tile) heldBy_ = tile;
  heldBySet_ = tile != nullptr;
}

// ---- swaps --------------------------------------------------------------------------------

void PuzzleTile::TileMove(engine::Vec3 to) {
  // The landing bounce is delayed by the length of the slide, so it begins as the tile arrives.
  swapMoveAnimation.targetPosition = to;
  swapMoveAnimation.Play(0);
  landingAnimation.Play(swapMoveAnimation.GetDuration());
}

void PuzzleTile::SwapFail(engine::Vec3 to) {
  swapFailAnimation.targetPosition = to;
  swapFailAnimation.Play(0);
  // Ending the drag keeps UpdateDrag() from asking for the same move again next frame.
  isDrag = false;
}

void PuzzleTile::OnPuzzleShake(engine::Vec3 cell) {
  lastWaypoint = cell;
  puzzleShakeAnimation.targetPosition = cell;
  puzzleShakeAnimation.Play(0);
}

void PuzzleTile::Conveyoring(PuzzleConveyor& conveyor) {
  conveyoringAnimation.conveyorData = &conveyor;
  conveyoringAnimation.Play(0);
  // If no line has the belt's exit column, lastWaypoint keeps its former value.
  if (const PuzzleLine* line = manager().GetLine(conveyor.teleportPosition.x))
    lastWaypoint = line->linePositionList[conveyor.teleportPosition.y];
  manager().PangCheck(this);
}

// ---- pointer ------------------------------------------------------------------------------

void PuzzleTile::OnPointerDown(const engine::PointerEventData& data) {
  // A resting tile gets no Update, so without this the drag would never be read.
  WakeUp();
  isDrag = true;
  dragStartPosition = PuzzleManager::WorldToBoard({data.position.x, data.position.y, 0}).xy();
  // Start and current point begin equal; a point left from an earlier drag could otherwise pass
  // the threshold at once.
  pointerPosition_ = dragStartPosition;
}

void PuzzleTile::OnPointerUp(const engine::PointerEventData&) { isDrag = false; }

void PuzzleTile::OnDrag(const engine::PointerEventData& data) {
  pointerPosition_ = PuzzleManager::WorldToBoard({data.position.x, data.position.y, 0}).xy();
}

void PuzzleTile::OnPointerClick(const engine::PointerEventData&) { OnTap(); }

void PuzzleTile::UpdateDrag() {
  if (!isDrag || !parentLine) return;
  // The pointer is kept in the board's units, so half a row as drawn is the threshold on every board.
  const float half = PuzzleManager::tileSize * 0.5f;
  engine::Vec2 d = pointerPosition_ - dragStartPosition;
  // Horizontal is tested first and wins a diagonal drag: with tiles of 100 the threshold is 50, so
  // (60, 90) goes Right. Exactly 50 is not enough.
  Direction direction = Direction::None;
  if (d.x > half)
    direction = Direction::Right;
  else if (d.x < -half)
    direction = Direction::Left;
  else if (d.y > half)
    direction = Direction::Up;
  else if (d.y < -half)
    direction = Direction::Down;
  if (direction == Direction::None) return;
  // A refused drag stays armed and tries again next frame, until the board takes it or it is let go.
  if (manager().TileMove(parentLine->id, index, direction)) isDrag = false;
}

bool PuzzleTile::OnTap() {
  double now = world().time();
  bool secondTap = now - lastClickTime <= doubleClickSensitive;
  lastClickTime = now;
  if (PuzzleItem* item = PuzzleItem::currentSelectedItem; item && tileState == TileState::Normal)
    return item->UseItem(this);
  if (secondTap && isBombType() && tileState == TileState::Normal) return manager().SetOffBomb(*this);
  return false;
}

bool IsSwappable(const PuzzleTile* tile) {
  return tile && (tile->tileState == puzzle::TileState::Normal || tile->tileState == puzzle::TileState::SpecialFood);
}
