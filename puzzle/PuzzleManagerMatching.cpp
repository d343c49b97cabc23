// PuzzleManager: finding runs, building the pang list, the move test, and the reports to neighbours.
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/Log.h"
#include "engine/World.h"
#include "puzzle/PuzzleLine.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleObserver.h"
#include "puzzle/PuzzleTile.h"
#include "puzzle/objects/PuzzleDish.h"
#include "puzzle/objects/PuzzleHindrance.h"
#include "puzzle/objects/PuzzleTicket.h"

using puzzle::Cell;
using puzzle::Direction;
using puzzle::SpecialTileType;
using puzzle::TileState;

namespace {
constexpr Direction kMoveTestOrder[] = {Direction::Down, Direction::Right, Direction::Left, Direction::Up};
}  // namespace

// The board as it stands.
struct PuzzleManager::BoardView {
  const PuzzleManager& board;
  PuzzleTile* TileAt(int x, int y) const { return board.GetTileOrNull(x, y); }
  bool Checkable(const PuzzleTile* t) const { return t->isPangCheckable(); }
};

// The board with `moved` standing at `to` and the tile there (`displaced`) at `moved`'s cell.
struct PuzzleManager::SwappedView {
  const PuzzleManager& board;
  PuzzleTile* moved;
  Cell to;
  PuzzleTile* displaced;
  Cell from;
  PuzzleTile* TileAt(int x, int y) const {
    if (x == to.x && y == to.y) return moved;
    if (x == from.x && y == from.y) return displaced;
    return board.GetTileOrNull(x, y);
  }
  bool Checkable(const PuzzleTile* t) const {
    if (t != moved && t != displaced) return t->isPangCheckable();
    const Cell placed = t == moved ? to : from;
    return !t->isMoving && t->animationCount == 0 && t->isLand && t->tileState == TileState::Normal &&
           (t->specialTileType == SpecialTileType::Normal || t->specialTileType == SpecialTileType::Horizontal ||
            t->specialTileType == SpecialTileType::Vertical) &&
           board.GetVisibleType(placed.x, placed.y) == VisibleType::Visible;
  }
};

bool PuzzleManager::PangCheck(PuzzleTile* targetTile, int lineIndex, int tileIndex,
                              std::vector<PuzzleTile*>& horizontal, std::vector<PuzzleTile*>& vertical) const {
  return RunTest(targetTile, {lineIndex, tileIndex}, horizontal, vertical, BoardView{*this});
}

bool PuzzleManager::PangCheckSwapped(PuzzleTile* targetTile, Cell at, std::vector<PuzzleTile*>& horizontal,
                                     std::vector<PuzzleTile*>& vertical) const {
  return RunTest(targetTile, at, horizontal, vertical,
                 SwappedView{*this, targetTile, at, GetTileOrNull(at), targetTile->cell()});
}

template <class View>
bool PuzzleManager::RunTest(PuzzleTile* targetTile, Cell at, std::vector<PuzzleTile*>& horizontal,
                            std::vector<PuzzleTile*>& vertical, const View& view) const {
  horizontal.clear();
  vertical.clear();
  auto checkable = [&view](PuzzleTile* t) { return view.Checkable(t); };
  auto tileAt = [&view](int x, int y) { return view.TileAt(x, y); };
  // A run needs two more tiles of the colour in a line with this one; most cells have none, and
  // colours are cheaper to read than whether each tile can take part.
  auto sameColour = [&](int x, int y) {
    PuzzleTile* t = tileAt(x, y);
    return t && t != targetTile && t->tileType == targetTile->tileType;
  };
  auto mayRun = [&](int dx, int dy) {
    const int x = at.x, y = at.y;
    const bool before = sameColour(x - dx, y - dy), after = sameColour(x + dx, y + dy);
    return (before && (after || sameColour(x - 2 * dx, y - 2 * dy))) || (after && sameColour(x + 2 * dx, y + 2 * dy));
  };
  if (!mayRun(1, 0) && !mayRun(0, 1)) return false;
  if (!checkable(targetTile)) return false;
  auto extends = [&](int x, int y) -> PuzzleTile* {
    PuzzleTile* t = tileAt(x, y);
    if (!t || t == targetTile || PuzzleTile::IsPlaceholder(t) || t->tileType != targetTile->tileType || !checkable(t))
      return nullptr;
    return t;
  };
  const int lineIndex = at.x, tileIndex = at.y;
  for (int x = lineIndex - 1; PuzzleTile* t = extends(x, tileIndex); --x) horizontal.push_back(t);
  for (int x = lineIndex + 1; PuzzleTile* t = extends(x, tileIndex); ++x) horizontal.push_back(t);
  for (int y = tileIndex - 1; PuzzleTile* t = extends(lineIndex, y); --y) vertical.push_back(t);
  for (int y = tileIndex + 1; PuzzleTile* t = extends(lineIndex, y); ++y) vertical.push_back(t);
  if (horizontal.size() < 2) horizontal.clear();
  if (vertical.size() < 2) vertical.clear();
  return !horizontal.empty() || !vertical.empty();
}

bool PuzzleManager::PangCheck(PuzzleTile* targetTile, std::vector<PuzzleTile*>& horizontal,
                              std::vector<PuzzleTile*>& vertical) const {
  if (!targetTile->isOnBoard()) {
    horizontal.clear();
    vertical.clear();
    return false;
  }
  return PangCheck(targetTile, targetTile->parentLine->id, targetTile->index, horizontal, vertical);
}

void PuzzleManager::PangCheck(PuzzleTile* targetTile) {
  if (!targetTile->isPangCheckableAfterAnim()) return;
  // Every landing of a cascade queues its tile: the tile remembers that it is queued, so the queue
  // is not searched each time.
  if (!targetTile->inPangCheckList_) {
    targetTile->inPangCheckList_ = true;
    pangCheckList.push_back(targetTile);
  }
  // Every landing restarts the settle wait, so the check runs once the board has been calm a while.
  StopRoutine(pangCheckRoutine);
  pangCheckRoutine = StartRoutine(PangCheckRoutine());
}

void PuzzleManager::RemoveFromPangCheck(PuzzleTile* targetTile) {
  if (targetTile->inPangCheckList_) {
    targetTile->inPangCheckList_ = false;
    std::erase_if(pangCheckList, [targetTile](const engine::Ref<PuzzleTile>& t) { return t.get() == targetTile; });
  }
  if (IsRoutineRunning(pangCheckRoutine)) {
    StopRoutine(pangCheckRoutine);
    pangCheckRoutine = StartRoutine(PangCheckRoutine());
  }
}

void PuzzleManager::ClearPangCheckList() {
  for (const engine::Ref<PuzzleTile>& queued : pangCheckList)
    if (PuzzleTile* tile = queued.get()) tile->inPangCheckList_ = false;
  pangCheckList.clear();
}

bool PuzzleManager::PangCheck() {
  std::vector<PuzzleTile*> ownTiles;
  std::vector<std::vector<PuzzleTile*>> horz, vert;
  std::vector<PuzzleTile*> h, v;
  for (const engine::Ref<PuzzleTile>& queued : pangCheckList) {
    PuzzleTile* tile = queued.get();
    if (!tile || !PangCheck(tile, h, v)) continue;
    ownTiles.push_back(tile);
    horz.push_back(h);
    vert.push_back(v);
  }
  BombList bombList;
  PangList pangList = GetPangList(ownTiles, horz, vert, bombList, Direction::None, false);
  PangAll(pangList);
  ClearPangCheckList();
  engine::Log::Debug("PangCheck popped " + std::to_string(pangList.size()));
  return !pangList.empty();
}

int PuzzleManager::GetSpecialTileWeight(const std::vector<PuzzleTile*>& horz, const std::vector<PuzzleTile*>& vert) {
  const size_t h = horz.size(), v = vert.size();
  if (h > 3) return 3;
  if (v >= 4) return 3;
  if (h >= 2 && v >= 2) return 2;
  if (h > 2 || v > 2) return 1;
  return 0;
}

PangList PuzzleManager::GetPangList(std::vector<PuzzleTile*> ownTiles, std::vector<std::vector<PuzzleTile*>> horz,
                                    std::vector<std::vector<PuzzleTile*>> vert, BombList& bombList,
                                    Direction moveDirection, bool isUserInput) {
  std::vector<int> weight;
  for (size_t i = 0; i < ownTiles.size(); ++i) weight.push_back(GetSpecialTileWeight(horz[i], vert[i]));
  // Largest shape first; equal weights keep their order, so one shape makes one special at its best tile.
  for (size_t pass = 0; pass + 1 < ownTiles.size(); ++pass) {
    for (size_t i = 0; i + 1 < ownTiles.size() - pass; ++i) {
      if (weight[i] >= weight[i + 1]) continue;
      std::swap(weight[i], weight[i + 1]);
      std::swap(ownTiles[i], ownTiles[i + 1]);
      std::swap(horz[i], horz[i + 1]);
      std::swap(vert[i], vert[i + 1]);
    }
  }

  PangList pangList;
  PangList converted;  // tile → its special type before it was converted
  for (size_t i = 0; i < ownTiles.size(); ++i) {
    PuzzleTile* t = ownTiles[i];
    const std::vector<PuzzleTile*>& h = horz[i];
    const std::vector<PuzzleTile*>& v = vert[i];
    const SpecialTileType r = t->specialTileType;
    auto listed = [&pangList](PuzzleTile* x) { return pangList.Contains(x); };
    if (weight[i] > 0 && !pangList.Contains(t) && std::none_of(h.begin(), h.end(), listed) &&
        std::none_of(v.begin(), v.end(), listed)) {
      SpecialTileType s = SpecialTileType::Drink;
      if (weight[i] == 2) s = SpecialTileType::BigBomb;
      if (weight[i] == 1) {
        if (moveDirection == Direction::Up || moveDirection == Direction::Down)
          s = SpecialTileType::Vertical;
        else if (moveDirection == Direction::Left || moveDirection == Direction::Right)
          s = SpecialTileType::Horizontal;
        else
          s = h.size() >= 3 ? SpecialTileType::Horizontal : SpecialTileType::Vertical;
      }
      // Its old power would go off here, but a tile converted this instant cannot go off.
      t->ConvertToSpecialTile(s, isUserInput);
      converted.Add(t, r);
    }
    AddPangList(pangList, t, t, r);
    for (PuzzleTile* x : h) AddPangList(pangList, x, t, r);
    for (PuzzleTile* x : v) AddPangList(pangList, x, t, r);
  }
  // The tile that became special stays on the board.
  for (const auto& entry : converted) pangList.Remove(entry.tile);
  for (PuzzleTile* t : pangList.Keys()) t->ExecuteSpecialMethod(pangList, bombList, t, false, false);
  for (const auto& entry : converted) pangList.Remove(entry.tile);
  ReportNeighborBomb(pangList, bombList);
  ReportNeighborPang(pangList);
  // The cells where specials were made count as pops for their neighbours too.
  ReportNeighborBomb(converted, bombList);
  ReportNeighborPang(converted);
  for (const auto& entry : converted) entry.tile->pangEffectDelay = 0;
  return pangList;
}

void PuzzleManager::AddPangList(PangList& pangList, PuzzleTile* tile, PuzzleTile* pangReasonTile,
                                SpecialTileType pangReason) {
  if (tile->pangEffectDelay == 0) tile->pangEffectDelay = tile->GetPangAnimDelay(tile->specialTileType);
  if (pangReasonTile->pangEffectDelay == 0)
    pangReasonTile->pangEffectDelay = pangReasonTile->GetPangAnimDelay(pangReasonTile->specialTileType);
  if (SpecialTileType* stored = pangList.Find(tile)) {
    if (*stored == SpecialTileType::Normal) *stored = pangReason;
    return;
  }
  pangList.Add(tile, pangReason);
  // Delays grow along a chain, so blasts visibly spread outwards.
  tile->pangEffectDelay = tile->pangEffectDelay + pangReasonTile->pangEffectDelay + tile->GetPangAnimDelay(pangReason);
}

bool PuzzleManager::IsPangable(PuzzleTile* targetTile, std::vector<PuzzleTile*>& horizontal,
                               std::vector<PuzzleTile*>& vertical) const {
  horizontal.clear();
  vertical.clear();
  if (targetTile->cellVisibility() != VisibleType::Visible) return false;
  // A bomb can always be set off by a double tap, unless it already went off.
  if (targetTile->isBombType()) return !targetTile->specialMethodExecuted;
  if (targetTile->tileState != TileState::Normal) return false;
  const Cell at = targetTile->cell();
  for (Direction direction : kMoveTestOrder) {
    if (PuzzleHindrance::IsExistHindrance(at.x, at.y, direction)) continue;
    const Cell n = puzzle::Neighbor(at, direction);
    if (n.x < 0 || n.y < 0 || n.x >= Length() || n.y >= Rows()) continue;
    PuzzleTile* neighbor = GetTileOrNull(n);
    // A food tile swaps like a normal one: the tile moved into its cell may complete a run.
    if (!neighbor || (neighbor->tileState != TileState::Normal && neighbor->tileState != TileState::SpecialFood))
      continue;
    if (neighbor->tileState == TileState::Normal && neighbor->isBombType() && !neighbor->specialMethodExecuted) {
      horizontal = {neighbor};
      return true;
    }
    if (PangCheck(targetTile, n.x, n.y, horizontal, vertical)) return true;
  }
  return false;
}

bool PuzzleManager::IsPangable() {
  lastPangableTiles.clear();
  std::vector<PuzzleTile*> h, v;
  for (PuzzleTile* tile : BoardTiles()) {
    if (!tile->isPangCheckableAfterAnim() || !tile->isMovable() || !IsPangable(tile, h, v)) continue;
    pangableAnimTime = world().time() + 10;
    lastPangableTiles.push_back(tile);
    if (h.size() > 1)
      for (PuzzleTile* t : h) lastPangableTiles.push_back(t);
    if (v.size() > 1)
      for (PuzzleTile* t : v) lastPangableTiles.push_back(t);
    return true;
  }
  return HasSpecialMove();
}

bool PuzzleManager::HasSpecialMove() const {
  auto live = [](const PuzzleTile* t) {
    return t->isSpecial() && t->tileState == TileState::Normal && t->cellVisibility() == VisibleType::Visible &&
           !t->specialMethodExecuted && !(t->specialTileType == SpecialTileType::Drink && t->isDrinkExecuted);
  };
  for (PuzzleTile* tile : BoardTiles()) {
    if (!live(tile)) continue;
    if (tile->isBombType()) return true;  // a double tap sets it off
    // A drink goes off with any normal neighbour; two specials side by side combine.
    const Cell at = tile->cell();
    for (Direction direction : kMoveTestOrder) {
      if (PuzzleHindrance::IsExistHindrance(at.x, at.y, direction)) continue;
      PuzzleTile* neighbor = GetTileOrNull(puzzle::Neighbor(at, direction));
      if (!neighbor || PuzzleTile::IsPlaceholder(neighbor) || neighbor->tileState != TileState::Normal ||
          neighbor->cellVisibility() != VisibleType::Visible)
        continue;
      if (tile->specialTileType == SpecialTileType::Drink || live(neighbor)) return true;
    }
  }
  return false;
}

void PuzzleManager::ExecuteDrink(TileType tileType, PangList& pangList, PuzzleTile* drinkTile,
                                 SpecialTileType targetSpecTileType) {
  if (drinkTile->isDrinkExecuted) return;
  drinkTile->isDrinkExecuted = true;
  for (int y = 0; y < Rows(); ++y) {
    for (int x = 0; x < Length(); ++x) {
      if (lines[x]->visibleTypes[y] != VisibleType::Visible) continue;
      PuzzleTile* t = lines[x]->tiles[y];
      if (!t || PuzzleTile::IsPlaceholder(t)) continue;
      if (targetSpecTileType == SpecialTileType::Drink) {
        if (t->isDamagable() && !t->isPentUp()) AddPangList(pangList, t, drinkTile, SpecialTileType::Drink);
        continue;
      }
      const bool stateTakes = t->tileState == TileState::Normal || t->tileState == TileState::Ice ||
                              t->tileState == TileState::SpecialFood;
      const bool specialTakes = t->specialTileType == SpecialTileType::Normal ||
                                t->specialTileType == SpecialTileType::Horizontal ||
                                t->specialTileType == SpecialTileType::Vertical;
      if (t->tileType != tileType || !stateTakes || !specialTakes) continue;
      // A drink swapped with a special turns its colour into that special, which then goes off.
      if (t->specialTileType == SpecialTileType::Normal && targetSpecTileType != SpecialTileType::Normal &&
          t->tileState != TileState::Ice) {
        t->specialTileType = targetSpecTileType;
        t->SetImage();
        ReportSpecial(*t);
      }
      AddPangList(pangList, t, drinkTile, SpecialTileType::Drink);
    }
  }
}

void PuzzleManager::ReportNeighborBomb(const PangList& pangList, BombList& bombList) {
  for (const auto& entry : pangList) bombList.Remove(entry.tile);
  for (const auto& entry : BombList(bombList)) entry.tile->OnNeighborBomb(entry.value);
}

void PuzzleManager::ReportNeighborPang(const PangList& pangList) {
  // The records in the order their tiles were first heard of, found again through the cell the
  // tile stands in: a blast's list reaches most of the board, and searching the records for each
  // of its neighbours would cost the list's length every time.
  struct Record {
    PuzzleTile* tile;
    NeighborPangData data;
  };
  std::vector<Record> records;
  std::vector<int>& recordAt = neighborRecordAt_;
  recordAt.assign(static_cast<size_t>(Length() * Rows()), -1);
  auto find = [&](PuzzleTile* tile, int x, int y) -> NeighborPangData* {
    const int i = recordAt[static_cast<size_t>(y * Length() + x)];
    if (i >= 0 && records[static_cast<size_t>(i)].tile == tile) return &records[static_cast<size_t>(i)].data;
    auto it = std::find_if(records.begin(), records.end(), [tile](const Record& r) { return r.tile == tile; });
    return it == records.end() ? nullptr : &it->data;
  };
  for (const auto& entry : pangList) {
    PuzzleTile* popping = entry.tile;
    if (popping->isPentUp()) continue;
    const Cell at = popping->cell();
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (dx == 0 && dy == 0) continue;
        const int x = at.x + dx, y = at.y + dy;
        PuzzleTile* neighbor = GetTileOrNull(x, y);
        if (!neighbor || PuzzleTile::IsPlaceholder(neighbor)) continue;
        NeighborPangData record{{dx, dy}, entry.value};
        NeighborPangData* stored = find(neighbor, x, y);
        if (!stored) {
          recordAt[static_cast<size_t>(y * Length() + x)] = static_cast<int>(records.size());
          records.push_back({neighbor, record});
          continue;
        }
        const int length = std::abs(dx) + std::abs(dy);
        const int storedLength = std::abs(stored->position.x) + std::abs(stored->position.y);
        if (length < storedLength || (length == storedLength && record.pangReason > stored->pangReason))
          *stored = record;
      }
    }
  }
  for (const Record& entry : records)
    entry.tile->OnNeighborPang(entry.data.position.x, entry.data.position.y, entry.data.pangReason);
  PuzzleDish::OnPang(pangList);
  PuzzleTicket::OnPang(pangList);
}

void PuzzleManager::ChainReportAndPop(PangList& pangList, BombList& bombList) {
  for (PuzzleTile* t : pangList.Keys()) t->ExecuteSpecialMethod(pangList, bombList, t, false, false);
  ReportNeighborBomb(pangList, bombList);
  ReportNeighborPang(pangList);
  PangAll(pangList);
}

void PuzzleManager::PangAll(const PangList& pangList) {
  // Each pop refills its column at once, so the cells are taken before the first tile pops.
  std::vector<Cell> cells;
  cells.reserve(pangList.size());
  for (const auto& entry : pangList) cells.push_back(entry.tile->cell());
  size_t i = 0;
  for (const auto& entry : pangList) entry.tile->Pang(entry.value, cells[i++]);
  // A tile's place in this chain says when its effects show; survivors start the next chain afresh.
  for (const auto& entry : pangList) entry.tile->pangEffectDelay = 0;
}

void PuzzleManager::ReportSpecial(PuzzleTile& tile) {
  if (observer) observer->OnSpecial(tile);
}
