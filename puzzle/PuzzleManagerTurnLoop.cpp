// PuzzleManager: the player's actions and the turn that follows them, until input opens again.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/Log.h"
#include "engine/World.h"
#include "puzzle/PuzzleLine.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzlePlayerState.h"
#include "puzzle/StageAction.h"
#include "puzzle/PuzzleMission.h"
#include "puzzle/PuzzleObserver.h"
#include "puzzle/PuzzleTile.h"
#include "puzzle/objects/PuzzleConveyor.h"
#include "puzzle/objects/PuzzleDish.h"
#include "puzzle/objects/PuzzleHindrance.h"

using engine::Log;
using engine::Routine;
using engine::WaitFrame;
using engine::WaitSeconds;
using puzzle::Cell;
using puzzle::Direction;
using puzzle::SpecialTileType;
using puzzle::TileState;

namespace {
// A board no shuffle fixes in this many tries gets a move planted instead.
constexpr int kMaxShuffles = 30;
}  // namespace

// ---- the player's actions ----------------------------------------------------------------

bool PuzzleManager::TileMove(int lineIndex, int tileIndex, Direction direction) {
  if (!ableUserInput) {
    Log::Debug("---break ableUserInput");
    return false;
  }
  if (PuzzleHindrance::IsExistHindrance(lineIndex, tileIndex, direction)) {
    Log::Debug("---break IsExistHindrance");
    return false;
  }
  if (AnyAnimating()) {
    Log::Debug("---break AnyAnimating");
    return false;
  }
  const Cell from{lineIndex, tileIndex};
  const Cell to = puzzle::Neighbor(from, direction);
  if (direction == Direction::None || to.x < 0 || to.x >= Length() || to.y < 0 || to.y >= Rows()) {
    Log::Debug("---break " + std::string(puzzle::Name(direction)) + " Limit");
    return false;
  }
  PuzzleTile* a = GetTileOrNull(from);
  PuzzleTile* b = GetTileOrNull(to);
  if (!IsSwappable(a)) {
    Log::Debug("---break tile1 = " + std::string(a ? puzzle::Name(a->tileState) : "null"));
    return false;
  }
  if (!IsSwappable(b)) {
    Log::Debug("---break tile2 = " + std::string(b ? puzzle::Name(b->tileState) : "null"));
    return false;
  }
  const bool food = a->tileState == TileState::SpecialFood || b->tileState == TileState::SpecialFood;
  if (a->specialTileType == SpecialTileType::Drink || b->specialTileType == SpecialTileType::Drink) {
    if (food) {
      Log::Debug("---break tile1or2=Drink + tile1or2=SpecialFood");
      return false;
    }
    return Recorded(TileMoveDrink(a, b), {StageAction::Kind::Swap, from, direction});
  }
  if (a->isSpecial() && b->isSpecial()) {
    if (food) {
      Log::Debug("---break tile1:SpecialFood or tile2:SpecialFood");
      return false;
    }
    return Recorded(TileMoveCombination(a, b), {StageAction::Kind::Swap, from, direction});
  }
  return Recorded(TileMoveSwap(a, b, direction), {StageAction::Kind::Swap, from, direction});
}

bool PuzzleManager::TileMoveSwap(PuzzleTile* a, PuzzleTile* b, Direction direction) {
  const Cell cellA = a->cell(), cellB = b->cell();
  const engine::Vec3 positionA = a->cellPosition(), positionB = b->cellPosition();
  SetTile(cellB, a);
  SetTile(cellA, b);
  std::vector<PuzzleTile*> ha, va, hb, vb;
  const bool matchA = PangCheck(a, ha, va);
  const bool matchB = PangCheck(b, hb, vb);
  if (!matchA && !matchB) {
    PlaySfx("SwapFail", "33. Swap Fail2");
    SetTile(cellA, a);
    SetTile(cellB, b);
    a->SwapFail(positionB);
    b->SwapFail(positionA);
    return false;
  }
  PlaySfx("SwapTile", "32. Move Tile");
  std::vector<PuzzleTile*> own;
  std::vector<std::vector<PuzzleTile*>> horz, vert;
  if (matchA) {
    own.push_back(a);
    horz.push_back(ha);
    vert.push_back(va);
  }
  if (matchB) {
    own.push_back(b);
    horz.push_back(hb);
    vert.push_back(vb);
  }
  BombList bombList;
  PangList pangList = GetPangList(own, horz, vert, bombList, direction, true);
  PangAll(pangList);
  userInputCheck = true;
  SetMoveRemain(moveRemain_ - 1);
  a->TileMove(positionB);
  b->TileMove(positionA);
  a->lastMoveDirection = direction;
  b->lastMoveDirection = puzzle::Opposite(direction);
  ableUserInput = false;
  OnNextTurn();
  GetTile();
  return true;
}

bool PuzzleManager::TileMoveCombination(PuzzleTile* a, PuzzleTile* b) {
  PangList pangList;
  BombList bombList;
  // The partner is marked as gone off, so it does not also go off on its own.
  PuzzleTile* fired = nullptr;
  if (b->specialTileType == SpecialTileType::BigBomb) {
    a->specialMethodExecuted = true;
    AddPangList(pangList, a, b, SpecialTileType::BigBomb);
    b->ExecuteSpecialMethod(pangList, bombList, a, true, false);
    fired = b;
  } else if (a->isBombType()) {
    b->specialMethodExecuted = true;
    AddPangList(pangList, b, a, a->specialTileType);
    a->ExecuteSpecialMethod(pangList, bombList, b, true, false);
    fired = a;
  } else {
    a->specialMethodExecuted = true;
    AddPangList(pangList, a, b, b->specialTileType);
    b->ExecuteSpecialMethod(pangList, bombList, a, true, false);
    fired = b;
  }
  // Both specials of a combination pop, also where its area leaves out the one that went off, so no
  // spent special stays on the board.
  if (!pangList.Contains(fired)) AddPangList(pangList, fired, fired, fired->specialTileType);
  SetMoveRemain(moveRemain_ - 1);
  ChainReportAndPop(pangList, bombList);
  AcceptAction();
  return true;
}

bool PuzzleManager::TileMoveDrink(PuzzleTile* a, PuzzleTile* b) {
  PuzzleTile* drink = a->specialTileType == SpecialTileType::Drink ? a : b;
  PuzzleTile* other = drink == a ? b : a;
  PangList pangList;
  BombList bombList;
  AddPangList(pangList, a, drink, SpecialTileType::Drink);
  AddPangList(pangList, b, drink, SpecialTileType::Drink);
  ExecuteDrink(other->tileType, pangList, drink, other->specialTileType);
  SetMoveRemain(moveRemain_ - 1);
  ChainReportAndPop(pangList, bombList);
  AcceptAction();
  return true;
}

bool PuzzleManager::SetOffBomb(PuzzleTile& bomb) {
  // Only a settled board in a running stage takes it, and a spent bomb is no bomb.
  if (!IsReadyForInput() || moveRemain_ <= 0 || !bomb.isBombType() || bomb.tileState != TileState::Normal ||
      bomb.specialMethodExecuted)
    return false;
  PangList pangList;
  BombList bombList;
  bomb.ExecuteSpecialMethod(pangList, bombList, &bomb, false, true);
  if (pangList.empty()) return false;
  SetMoveRemain(moveRemain_ - 1);
  ChainReportAndPop(pangList, bombList);
  AcceptAction();
  RecordAction({StageAction::Kind::DoubleTap, bomb.cell()});
  return true;
}

bool PuzzleManager::Recorded(bool accepted, const StageAction& action) {
  if (accepted) RecordAction(action);
  return accepted;
}

void PuzzleManager::RecordAction(const StageAction& action) {
  playerState().ActionAccepted(stageFrame(), action.ToString());
}

int64_t PuzzleManager::stageFrame() const {
  // Between frames an action takes effect on the next one, as a touch read at its start does.
  const engine::World& w = world();
  return (w.inFrame() ? w.frame() : w.frame() + 1) - buildFrame_;
}

void PuzzleManager::AcceptAction() {
  userInputCheck = true;
  ableUserInput = false;
  GetTile();
  // The turn starts here, not with a landing: an action whose pops leave nothing to fall still
  // leads back to open input.
  OnNextTurn();
}

// ---- the turn -----------------------------------------------------------------------------

void PuzzleManager::OnNextTurn() {
  if (IsRoutineRunning(openUserInputRoutine)) {
    Log::Debug("--break openUserInputRoutine null");
    return;
  }
  StopRoutine(nextTurnRoutine);
  nextTurnRoutine = StartRoutine(OnNextTurnRoutine());
}

Routine PuzzleManager::PangCheckRoutine() {
  co_await WaitFrame{};
  co_await WaitSeconds(chainedPangDelay);
  co_await WaitWhileAnimating();
  GetTile();
  for (size_t i = 0; i < pangCheckList.size(); ++i) {
    for (;;) {
      PuzzleTile* tile = pangCheckList[i].get();
      if (!tile || tile->cellVisibility() != VisibleType::Visible || tile->isPangCheckable() ||
          tile->tileState != TileState::Normal || !tile->isPangCheckableAfterAnim())
        break;
      co_await WaitFrame{};
    }
  }
  if (!PangCheck() && userInputCheck) {
    userInputCheck = false;
    OnNextTurn();
  }
  PuzzleMission::UpdateMission();
}

Routine PuzzleManager::Settle(bool untilQueueEmpty) {
  double lastBusy = world().time();
  for (;;) {
    double now = world().time();
    if (AnyAnimating() || (untilQueueEmpty && !pangCheckList.empty()))
      lastBusy = now;
    else if (now >= lastBusy + nextTurnDelay)
      co_return;
    co_await WaitFrame{};
  }
}

Routine PuzzleManager::WaitWhileAnimating() {
  while (AnyAnimating()) co_await WaitFrame{};
}

Routine PuzzleManager::OnNextTurnRoutine() {
  co_await Settle(false);
  GetTile();
  std::vector<PuzzleTile*> tiles = BoardTiles();
  for (PuzzleTile* tile : tiles)
    if (tile->isAlive) tile->OnNextTurn();
  PuzzleConveyor::Conveyoring();
  co_await Settle(false);
  GetTile();
  RefreshAllTilesImage();
  ShakeCheck();
  PuzzleMission::UpdateMission();
  openUserInputRoutine = StartRoutine(OpenUserInputRoutine());
}

Routine PuzzleManager::OpenUserInputRoutine() {
  co_await Settle(true);
  GetTile();
  RefreshAllTilesImage();
  ShakeCheck();
  co_await Settle(true);
  GetTile();
  PuzzleDish::MoveAll();
  RefreshAllTilesImage();
  co_await WaitWhileAnimating();
  GetTile();
  ShakeCheck();
  // The outcome is judged once every popped tile has reached the egg and been counted, and once the
  // checks a shuffle queued have run: the last move's pops decide a win, never a defeat.
  while (AnyAnimating() || tilesInFlight_ > 0 || !pangCheckList.empty()) co_await WaitFrame{};
  ableUserInput = true;
  JudgeStageEnd();
}

void PuzzleManager::GetTile() {
  // Refills change the counts as they go: a row is passed over only while it has no empty slot.
  for (int y = Rows() - 1; y >= 0; --y)
    for (int x = 0; x < Length() && emptyInRow_[static_cast<size_t>(y)] > 0; ++x)
      if (!lines[x]->tiles[y]) lines[x]->DragUpperTile(y, y, x);
}

void PuzzleManager::ShakeCheck() {
  if (!IsPangable()) ShakePuzzle();
}

void PuzzleManager::ShakePuzzle() {
  std::vector<PuzzleTile*> tiles;
  std::vector<Cell> cells;
  for (PuzzleTile* tile : BoardTiles()) {
    if (tile->isPangCheckableAfterAnim() && tile->isMovable() && !tile->isSpecial() &&
        tile->tileState == TileState::Normal) {
      tiles.push_back(tile);
      cells.push_back(tile->cell());
    }
  }
  if (tiles.empty()) {
    // Nothing left to rearrange or to plant a move on: the stage cannot go on.
    isStuck_ = true;
    return;
  }
  PlaySfx("Puzzle Shake", "65. Puzzle Shake2");
  if (observer) observer->OnShuffle();
  if (!TryShuffle(tiles, cells) && !PlantMove(tiles)) {
    // Too few tiles, or no place for a run: a bomb, which a double tap can always set off.
    PuzzleTile* bomb = tiles.front();
    bomb->specialTileType = SpecialTileType::Bomb;
    bomb->SetImage();
    ReportSpecial(*bomb);
    IsPangable();
  }
  for (PuzzleTile* tile : tiles) {
    tile->OnPuzzleShake(tile->cellPosition());
    PangCheck(tile);
  }
}

bool PuzzleManager::TryShuffle(const std::vector<PuzzleTile*>& tiles, const std::vector<Cell>& cells) {
  for (int attempt = 0; attempt < kMaxShuffles; ++attempt) {
    std::vector<Cell> remaining = cells;
    for (size_t i = tiles.size(); i-- > 0;) {
      size_t pick = static_cast<size_t>(PuzzleManager::stageRandom.Range(0, static_cast<int>(remaining.size())));
      SetTile(remaining[pick], tiles[i]);
      remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    RefreshAllTilesImage();
    if (IsPangable()) return true;
  }
  return false;
}

bool PuzzleManager::PlantMove(const std::vector<PuzzleTile*>& tiles) {
  auto planted = [&tiles](PuzzleTile* t) { return t && std::find(tiles.begin(), tiles.end(), t) != tiles.end(); };
  std::vector<TileType> colours;
  for (TileType colour : ableTileTypes)
    if (std::find(colours.begin(), colours.end(), colour) == colours.end()) colours.push_back(colour);
  std::vector<PuzzleTile*> h, v;
  // Two tiles of one colour, a gap, and a third one swap away: swapping it into the gap makes a run.
  for (int y = 0; y < Rows(); ++y) {
    for (int x = 0; x < Length(); ++x) {
      for (bool across : {true, false}) {
        auto at = [&](int step) {
          return across ? GetTileOrNull(x + step, y) : GetTileOrNull(x, y + step);
        };
        PuzzleTile* first = at(0);
        PuzzleTile* second = at(1);
        PuzzleTile* gap = at(2);
        PuzzleTile* third = at(3);
        if (!planted(first) || !planted(second) || !planted(third) || !IsSwappable(gap) || PuzzleTile::IsPlaceholder(gap))
          continue;
        const Cell thirdCell = third->cell();
        if (PuzzleHindrance::IsExistHindrance(thirdCell.x, thirdCell.y, across ? Direction::Left : Direction::Up))
          continue;
        const TileType before[3] = {first->tileType, second->tileType, third->tileType};
        for (TileType colour : colours) {
          first->tileType = second->tileType = third->tileType = colour;
          bool readyMade = PangCheck(first, h, v) || PangCheck(second, h, v) || PangCheck(third, h, v);
          if (!readyMade && IsPangable()) {
            RefreshAllTilesImage();
            return true;
          }
        }
        first->tileType = before[0];
        second->tileType = before[1];
        third->tileType = before[2];
      }
    }
  }
  return false;
}

// ---- falling ------------------------------------------------------------------------------

PuzzleTile* PuzzleManager::GetBottomTileOrNull(PuzzleTile* tile) const {
  return GetBottomTileOrNull(tile->position.x, tile->position.y, tile);
}

namespace {
// floor(cells + 0.5) as an int, for the board's few cells either way: falling asks it for every
// moving tile every frame, and std::floor is a library call on the baseline instruction set.
int NearestWhole(float cells) {
  const float v = cells + 0.5f;
  const int truncated = static_cast<int>(v);
  return truncated - (static_cast<float>(truncated) > v ? 1 : 0);
}
}  // namespace

int PuzzleManager::NearestColumn(float x) const { return NearestWhole((x - fallIndex_.originX) / tileSize); }

int PuzzleManager::CellIndexAt(engine::Vec3 point) const {
  const int x = NearestColumn(point.x);
  const int y = NearestWhole((fallIndex_.topY - point.y) / tileSize);
  if (x < 0 || y < 0 || x >= Length() || y >= Rows()) return -1;
  return y * Length() + x;
}

const PuzzleManager::FallIndex& PuzzleManager::FileFallIndex() const {
  const std::vector<PuzzleTile*>& tiles = BoardTiles();
  FallIndex& index = fallIndex_;
  index.filed = true;
  index.originX = lines.empty() ? 0 : lines[0]->linePositionList[0].x;
  index.topY = lines.empty() ? 0 : lines[0]->linePositionList[0].y;
  // The lists keep their room from filing to filing.
  index.lines.resize(static_cast<size_t>(Length()));
  for (FallLine& line : index.lines) {
    line.tiles.clear();
    line.descendingFrame = -1;
  }
  index.strays.clear();
  index.bound.resize(static_cast<size_t>(Length() * Rows()));
  for (auto& cell : index.bound) cell.clear();
  for (size_t i = 0; i < tiles.size(); ++i) {
    PuzzleTile* t = tiles[i];
    const FallEntry entry{t, static_cast<int>(i), t->index};
    const float lineX = t->parentLine->linePositionList[0].x;
    // Filed by its line: a tile in its line's column bound only down it. Animations nudge tiles
    // sideways by less than half a cell, and whatever slides further also changes cell, which
    // files the board again.
    bool upright = t->position.x == lineX;
    for (size_t k = 0; k < t->waypoints.size(); ++k) {
      const engine::Vec3& point = t->waypoints[k];
      upright = upright && point.x == lineX;
      const int cell = CellIndexAt(point);
      if (cell < 0) continue;
      // A tile's points in one cell are filed together, so it is listed there once.
      std::vector<FallEntry>& passing = index.bound[static_cast<size_t>(cell)];
      if (passing.empty() || passing.back().tile != t) passing.push_back(entry);
      passing.back().passedAfterCell = t->waypointsPassed_ + static_cast<int>(k) + 1;
    }
    std::vector<FallEntry>& line = index.lines[static_cast<size_t>(t->parentLine->id)].tiles;
    t->fallRank_ = upright ? static_cast<int>(line.size()) : -1;
    if (upright)
      line.push_back(entry);
    else
      index.strays.push_back(entry);
  }
  return index;
}

void PuzzleManager::OnWaypointPassed(const PuzzleTile& tile, engine::Vec3 point) {
  if (!fallIndex_.filed || boardTilesDirty_) return;  // filed afresh on the next look
  const int cell = CellIndexAt(point);
  if (cell < 0) return;
  std::vector<FallEntry>& passing = fallIndex_.bound[static_cast<size_t>(cell)];
  auto it = std::find_if(passing.begin(), passing.end(), [&tile](const FallEntry& e) { return e.tile == &tile; });
  if (it != passing.end() && tile.waypointsPassed_ >= it->passedAfterCell) passing.erase(it);
}

bool PuzzleManager::IsDescending(FallLine& line) const {
  const int64_t frame = world().frame();
  if (line.descendingFrame == frame) return true;
  // Between frames animations move tiles, and tests and tools may: looked at again each frame.
  // Within one, a falling tile's step down never takes it past the tile below it.
  for (size_t i = 1; i < line.tiles.size(); ++i)
    if (!(line.tiles[i - 1].tile->position.y > line.tiles[i].tile->position.y)) return false;
  line.descendingFrame = frame;
  return true;
}

void PuzzleManager::OnTileMovedFreely(const PuzzleTile& tile) {
  if (tile.parentLine && static_cast<size_t>(tile.parentLine->id) < fallIndex_.lines.size())
    fallIndex_.lines[static_cast<size_t>(tile.parentLine->id)].descendingFrame = -1;
}

PuzzleTile* PuzzleManager::GetBottomTileOrNull(float posX, float posY, PuzzleTile* tile) const {
  const FallIndex& index = FallLookup();
  const float half = tileSize * 0.5f;
  const int around = NearestColumn(posX);
  // Asked for a tile itself where it stands on its line, in a line seen to descend and with no
  // strays: the tiles before it in its line stand higher, and the first after it beside it is
  // the highest below.
  if (tile && tile->fallRank_ >= 0 && index.strays.empty() && tile->position.y == posY &&
      tile->parentLine->id == around && tile->parentLine->linePositionList[0].x == posX) {
    FallLine& line = fallIndex_.lines[static_cast<size_t>(around)];
    const size_t rank = static_cast<size_t>(tile->fallRank_);
    if (rank < line.tiles.size() && line.tiles[rank].tile == tile && IsDescending(line)) {
      for (size_t i = rank + 1; i < line.tiles.size(); ++i)
        if (std::fabs(line.tiles[i].tile->position.x - posX) <= half) return line.tiles[i].tile;
      return nullptr;
    }
  }
  // The highest tile below, the first in board order among equals.
  PuzzleTile* highest = nullptr;
  float highestY = -std::numeric_limits<float>::infinity();
  int highestOrder = 0;
  auto consider = [&](const FallEntry& entry) {
    PuzzleTile* t = entry.tile;
    const float y = t->position.y;
    if (y >= posY || y < highestY || t == tile || std::fabs(t->position.x - posX) > half) return;
    if (y == highestY && highest && entry.order > highestOrder) return;
    highest = t;
    highestY = y;
    highestOrder = entry.order;
  };
  // A tile filed by its line is nudged at most 0.42 of a cell off it (a refused swap's bump), so one
  // within half a cell of x stands in the nearest line or one beside it; when x is a line's own,
  // in that line alone.
  const bool onLine = around >= 0 && around < Length() && lines[static_cast<size_t>(around)]->linePositionList[0].x == posX;
  const int spread = onLine ? 0 : 1;
  for (int x = std::max(around - spread, 0); x <= std::min(around + spread, Length() - 1); ++x)
    for (const FallEntry& entry : index.lines[static_cast<size_t>(x)].tiles) consider(entry);
  for (const FallEntry& entry : index.strays) consider(entry);
  return highest;
}

bool PuzzleManager::IsExistPriorityTile(PuzzleTile* tile, PuzzleTile*& priorityTile) const {
  priorityTile = nullptr;
  const engine::Vec3 bound = tile->waypoints.empty() ? tile->lastWaypoint : tile->waypoints.front();
  auto passes = [](const PuzzleTile* t, engine::Vec3 point) {
    return std::find(t->waypoints.begin(), t->waypoints.end(), point) != t->waypoints.end();
  };
  const FallIndex& index = FallLookup();
  // A tile asks every step and is bound for the same point for many of them: its cell is kept.
  if (!tile->boundCellKnown_ || tile->boundPoint_ != bound) {
    tile->boundPoint_ = bound;
    tile->boundCell_ = CellIndexAt(bound);
    tile->boundCellKnown_ = true;
  }
  const int cell = tile->boundCell_;
  if (cell < 0) return false;
  // Only tiles whose path passes that cell, and that have not passed it yet, can be bound for it.
  // They are filed in board order, so those bound for rows below this one's are the last of the list.
  const std::vector<FallEntry>& passing = index.bound[static_cast<size_t>(cell)];
  auto lower = passing.end();
  while (lower != passing.begin() && std::prev(lower)->row > tile->index) --lower;
  for (auto it = lower; it != passing.end(); ++it) {
    const FallEntry& entry = *it;
    PuzzleTile* t = entry.tile;
    if (t == tile) continue;
    // A tile above this one in its own column can never pass it: waiting for it would hold both
    // for good.
    if (std::fabs(t->position.x - tile->position.x) <= tileSize * 0.5f && t->position.y > tile->position.y) continue;
    // Bound for the same point by another path, and on through the cell this one stops in: this
    // one would stand in its way for good, so it goes first. Whether it is bound for a lower row
    // says nothing when the two part further on, in other columns; waiting for it then may close a
    // circle of tiles that each wait for the next.
    if (passes(t, bound) && !passes(t, tile->lastWaypoint) && passes(t, tile->cellPosition())) {
      priorityTile = t;
      return true;
    }
  }
  return false;
}

bool PuzzleManager::TakeOvertakenCell(PuzzleTile* tile, PuzzleTile* below) {
  if (below->isAnimating()) return false;
  return TradeWays(tile, below);
}

bool PuzzleManager::HoldsFor(PuzzleTile* tile, PuzzleTile* priority) {
  // Each tile remembers what held it up on its last step; a circle of them stays closed for good.
  PuzzleTile* last = nullptr;
  PuzzleTile* holder = priority;
  for (size_t steps = BoardTiles().size(); holder && holder != tile && steps > 0; --steps) {
    last = holder;
    holder = holder->heldBy_.get();
  }
  if (holder != tile || !last) {
    tile->HeldBy(priority, false);
    return true;
  }
  if (!last->heldBehind_ || !TradeWays(last, tile)) return false;
  tile->HeldBy(nullptr, false);
  return true;
}

bool PuzzleManager::TradeWays(PuzzleTile* behind, PuzzleTile* front) {
  if (!behind->isOnBoard() || !front->isOnBoard()) return false;
  auto passedByBehind = [&](engine::Vec3 point) {
    return std::find(behind->waypoints.begin(), behind->waypoints.end(), point);
  };
  // Where they part: the first point still ahead of the tile in front that the one behind passes
  // too, or the cell it rests in.
  auto frontUpTo = front->waypoints.begin();
  auto behindAt = behind->waypoints.end();
  for (; frontUpTo != front->waypoints.end() && behindAt == behind->waypoints.end(); ++frontUpTo)
    behindAt = passedByBehind(*frontUpTo);
  if (behindAt == behind->waypoints.end()) {
    if (!front->waypoints.empty()) return false;
    behindAt = passedByBehind(front->cellPosition());
    if (behindAt == behind->waypoints.end()) return false;
  }
  std::vector<engine::Vec3> frontWay(front->waypoints.begin(), frontUpTo);
  frontWay.insert(frontWay.end(), behindAt + 1, behind->waypoints.end());
  behind->waypoints.erase(behindAt + 1, behind->waypoints.end());
  behind->waypoints.insert(behind->waypoints.end(), frontUpTo, front->waypoints.end());
  front->waypoints = std::move(frontWay);
  PuzzleLine* frontLine = front->parentLine;
  PuzzleLine* behindLine = behind->parentLine;
  const int frontIndex = front->index, behindIndex = behind->index;
  frontLine->SetLine(behind, frontIndex);
  behindLine->SetLine(front, behindIndex);
  return true;
}

// ---- the hint -----------------------------------------------------------------------------

void PuzzleManager::UpdateHintPulse() {
  const double now = world().time();
  std::vector<engine::Ref<PuzzleTile>> pulsing;
  if (now >= pangableAnimTime)
    for (const engine::Ref<PuzzleTile>& ref : lastPangableTiles)
      if (PuzzleTile* t = ref.get(); t && t->isAlive && t->isOnBoard() && !t->isAnimating()) pulsing.push_back(t);
  auto pictureOf = [](PuzzleTile* t) { return t->tileImage ? &t->tileImage->gameObject() : nullptr; };
  for (const engine::Ref<PuzzleTile>& ref : pulsingTiles_)
    if (PuzzleTile* t = ref.get(); t && std::find(pulsing.begin(), pulsing.end(), ref) == pulsing.end())
      if (engine::GameObject* picture = pictureOf(t)) picture->transform().SetLocalScale({1, 1, 1});
  for (const engine::Ref<PuzzleTile>& ref : pulsing) {
    PuzzleTile* t = ref.get();
    float phase = static_cast<float>(std::fmod(now, 1.0));
    float scale = 1 + (t->pangableMaxScale - 1) * t->pangableScaleCurve.Evaluate(phase);
    if (engine::GameObject* picture = pictureOf(t)) picture->transform().SetLocalScale({scale, scale, 1});
  }
  pulsingTiles_ = std::move(pulsing);
}
