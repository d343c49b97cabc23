/*
 * Holds one board column's slots and refills the empty ones in the model, giving each moved tile
 * the waypoints it has to pass. DragUpperTile climbs from an empty slot to the nearest supply: a
 * tile of the column, a fixed spawn, a new tile at the entrance, or one that GetNeighborTile
 * borrows from a linked column, which then refills itself through DetachTile. Slot changes go
 * through SetLine, which keeps the manager's empty-slot counts and cached tile lists in step.
 * InitLine must run before any refill, since it links the neighbours and sets the entrance.
 */
#include "puzzle/PuzzleLine.h"

#include <algorithm>
#include <limits>

#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"

using puzzle::Direction;

PuzzleLine::PuzzleLine(PuzzleManager& manager, int lineIndex, std::vector<engine::Vec3> positions,
                       engine::Vec3 entrance)
    : id(lineIndex), linePositionList(std::move(positions)), entrancePosition(entrance), manager_(manager) {
  lineCount = static_cast<int>(linePositionList.size());
  // No NoteEmptySlot call is needed here: the manager counts the slots of new lines as empty
  // before InitLine fills them.
  tiles.assign(lineCount, nullptr);
  visibleTypes.assign(lineCount, VisibleType::Visible);
  dragable.assign(lineCount, true);
  fixedSpawnSettings.assign(lineCount, FixedSpawnSetting{});
  forcePang.assign(lineCount, TileState::Empty);
}

void PuzzleLine::InitLine(PuzzleLine* leftLine, PuzzleLine* rightLine, const std::vector<StageCell>& tileData) {
  neighborLines.clear();
  if (leftLine) neighborLines.push_back(leftLine);
  if (rightLine) neighborLines.push_back(rightLine);
  entranceIndex = 0;
  bool entranceDecided = false;
  for (int row = 0; row < lineCount && row < static_cast<int>(tileData.size()); ++row)
    InitCell(row, tileData[row], entranceDecided);
  entrancePosition = linePositionList[entranceIndex] + engine::Vec3{0, 0.98f * PuzzleManager::tileSize, 0};
}

void PuzzleLine::InitCell(int row, const StageCell& cell, bool& entranceDecided) {
  if (cell.invisible) visibleTypes[row] = VisibleType::Invisible;
  if (cell.fixedSpawn) {
    FixedSpawnSetting& spawn = fixedSpawnSettings[row];
    spawn.isFixedSpawn = true;
    spawn.brokenHP = cell.brokenHP;
    spawn.tileState = cell.state;
    spawn.specialTileType = cell.special;
    spawn.isTransformTile = cell.isTransformTile;
  }
  if (cell.forcePang) forcePang[row] = *cell.forcePang;
  if (cell.notDrag) dragable[row] = false;
  // An entrance cell feeds the row beneath it, so one on row 2 gives entranceIndex 3. Later holes
  // then no longer shift it.
  if (cell.entrance) {
    entranceIndex = row + 1;
    entranceDecided = true;
  }
  for (const StageObject& object : cell.objects) {
    if (auto* wall = std::get_if<StageHindrance>(&object)) manager_.CreateHindrance(id, row, wall->direction);
    if (auto* belt = std::get_if<StageConveyor>(&object))
      manager_.CreateConveyor(id, row, belt->direction, belt->isTeleport, belt->teleport.x, belt->teleport.y);
    if (auto* dish = std::get_if<StageDish>(&object)) manager_.CreateDish(id, row, dish->hp);
    if (auto* ticket = std::get_if<StageTicket>(&object))
      manager_.CreateTicket(id, row, ticket->width, ticket->height, ticket->isFake);
  }
  if (cell.isNull) return;

  if (cell.isHole()) {
    // The placeholder is shared by every hole, so nothing of the cell is written onto it.
    SetLine(PuzzleTile::Empty(), row);
    // Leading holes push the entrance down: with holes on rows 0, 1 and 2 the index stays 0, then
    // becomes 1, then 2.
    if (!entranceDecided && entranceIndex == row - 1) entranceIndex = row;
    return;
  }
  entranceDecided = true;
  PuzzleTile* tile = manager_.CreateTile(cell.colour.value_or(TileType::Empty), !cell.colour.has_value());
  // The settings go on before SetLine, which refreshes the image of a tile new to its slot.
  tile->brokenHP = cell.brokenHP;
  tile->specialTileType = cell.special;
  tile->tileState = cell.state;
  tile->isTransformTile = cell.isTransformTile;
  SetLine(tile, row);
  tile->position = linePositionList[row];
}

PuzzleTile* PuzzleLine::GetTileOrNull(int index) const {
  if (index < 0 || index >= Length()) return nullptr;
  return tiles[index];
}

PuzzleLine::TileType PuzzleLine::GetTileType(int index) const {
  PuzzleTile* tile = GetTileOrNull(index);
  if (!tile || tile->tileState == TileState::Empty) return TileType::Empty;
  return tile->tileType;
}

void PuzzleLine::SetLine(PuzzleTile* tile, int index) {
  if (index < 0 || index >= Length()) return;
  // The count changes only when the slot turns from empty to filled or back. The hole placeholder
  // counts as filled.
  if (!tiles[index] != !tile) manager_.NoteEmptySlot(index, !tile);
  tiles[index] = tile;
  manager_.InvalidateBoardTiles();
  // Emptying a slot leaves the old tile's parentLine and index as they were, so they can be stale
  // until it is placed again.
  if (!tile || PuzzleTile::IsPlaceholder(tile)) return;
  bool moved = tile->parentLine != this || tile->index != index;
  tile->parentLine = this;
  tile->index = index;
  if (!moved) return;
  tile->WakeUp();  // it has somewhere new to go
  tile->SetImage();
}

bool PuzzleLine::IsBlock(int index) const {
  PuzzleTile* tile = GetTileOrNull(index);
  return tile && !tile->isMovable();
}

// The slot is emptied before the refill, or DragUpperTile could find this same tile there and hand
// it back.
void PuzzleLine::DetachTile(PuzzleTile* tile) {
  auto it = std::find(tiles.begin(), tiles.end(), tile);
  if (it == tiles.end()) return;
  int slot = static_cast<int>(it - tiles.begin());
  SetLine(nullptr, slot);
  DragUpperTile(slot, slot, id);
}

void PuzzleLine::GetTile() { manager_.GetTile(); }

// Fills the empty slot at `index` (below Length) by recursion: each level gets a tile from the row
// above, then takes it over. With a movable tile on row 0 and rows 1 and 2 empty, a call for row 2
// moves it to row 1, then row 2, adding a waypoint for each and leaving rows 0 and 1 empty. A
// movable tile found at once is returned where it stands, and a new one in no slot. A cell that is
// not dragable ends the climb with null.
PuzzleTile* PuzzleLine::DragUpperTile(int index, int targetIndex, int lineIndex) {
  int k = index;
  while (k < 0 || dragable[k]) {
    PuzzleTile* slot = GetTileOrNull(k);
    if ((k < 0 || !slot || !slot->isMovable()) && entranceIndex == k + 1) return CreateNewTile();
    // Above the top with no entrance there: nothing can come from this column.
    if (k < 0) return nullptr;
    if (PuzzleTile::IsPlaceholder(slot)) {
      --k;  // holes are passed through
      continue;
    }
    if (slot) return slot->isMovable() ? slot : GetNeighborTile(k, targetIndex, lineIndex);

    if (fixedSpawnSettings[k].isFixedSpawn) return SpawnFixed(k);
    PuzzleTile* t = DragUpperTile(k - 1, targetIndex, lineIndex);
    if (!t) {
      t = GetNeighborTile(k - 1, targetIndex, lineIndex);
    } else {
      engine::Vec3 cellPosition = linePositionList[k];
      // A tile borrowed past an immovable one in the row above already got this cell from
      // GetNeighborTile.
      if (std::find(t->waypoints.begin(), t->waypoints.end(), cellPosition) == t->waypoints.end())
        t->waypoints.push_back(cellPosition);
    }
    if (!t) return nullptr;
    // DetachTile may already have refilled a borrowed tile's old slot, so it is cleared only if it
    // still holds this tile.
    if (t->parentLine && t->parentLine->GetTileOrNull(t->index) == t) t->parentLine->SetLine(nullptr, t->index);
    SetLine(t, k);
    return t;
  }
  return nullptr;
}

PuzzleTile* PuzzleLine::SpawnFixed(int index) {
  const FixedSpawnSetting& spawn = fixedSpawnSettings[index];
  PuzzleTile* tile = manager_.CreateTile();
  tile->brokenHP = spawn.brokenHP;
  tile->tileState = spawn.tileState;
  tile->specialTileType = spawn.specialTileType;
  tile->isTransformTile = spawn.isTransformTile;
  tile->position = linePositionList[index];
  SetLine(tile, index);
  return tile;
}

PuzzleTile* PuzzleLine::CreateNewTile() {
  PuzzleTile* tile = manager_.CreateTile();
  engine::Vec2 entrance = GetEntrancePosition();
  tile->position = {entrance.x, entrance.y, 0};
  // Set after the entrance was read, so the tile stacks above the previous one and not above
  // itself.
  lastSpawnedTile = tile;
  // Most stages ask for no food on the board: counting it for every tile made would cost a look at
  // the whole board each time.
  if (manager_.specialFoodMin > 0 && manager_.GetMatchedTileCount(TileState::SpecialFood) < manager_.specialFoodMin) {
    tile->tileState = TileState::SpecialFood;
    tile->SetImage();
  } else if (manager_.transformTilePercentage > PuzzleManager::stageRandom.Range(0.0f, 100.0f)) {
    // At 25 percent, a draw below 25 marks the tile. The draw is made even at 0 percent; skipping
    // it would shift later draws and change what a seed gives.
    tile->isTransformTile = true;
  }
  return tile;
}

// Borrows a tile from row `index` of a neighbour for the cell at `index + 1`. Lower supplies are
// nearer: with 300 and 450 and the second preferred, the first is tried first. On equal supplies
// only the preferred one is tried. An index of −1 makes all supplies infinite and yields null.
PuzzleTile* PuzzleLine::GetNeighborTile(int index, int targetIndex, int lineIndex) {
  if (neighborLines.empty() || index + 1 >= Length()) return nullptr;
  std::vector<float> supply;
  for (PuzzleLine* neighbor : neighborLines) supply.push_back(neighbor->GetNeighborTileYPos(index, lineIndex));
  size_t preferred = static_cast<size_t>(neighborTick) % neighborLines.size();
  float p = supply[preferred];

  PuzzleTile* t = nullptr;
  PuzzleLine* supplier = nullptr;
  for (size_t i = 0; i < neighborLines.size() && !t; ++i) {
    if (supply[i] >= p) continue;
    supplier = neighborLines[i];
    t = supplier->DragUpperTile(index, targetIndex, lineIndex);
  }
  if (!t && p != std::numeric_limits<float>::infinity()) {
    supplier = neighborLines[preferred];
    t = supplier->DragUpperTile(index, targetIndex, lineIndex);
  }
  if (!t) return nullptr;

  t->waypoints.push_back(linePositionList[index + 1]);
  neighborTick = supplier->id;
  t->neighborSwapIndex = index;
  // A tile fresh from an entrance stands in no line yet, so there is nothing to detach.
  if (t->parentLine) t->parentLine->DetachTile(t);
  return t;
}

// Returns the height of the nearest supply, or infinity when blocked. An immovable tile at `index`
// blocks outright, but one higher up blocks only the straight way, and a neighbour may still
// supply diagonally. The recursion ends because each step goes one row up.
float PuzzleLine::GetNeighborTileYPos(int index, int lineIndex) const {
  constexpr float blocked = std::numeric_limits<float>::infinity();
  if (index < 0 || index >= Length()) return blocked;
  if (PuzzleTile* own = tiles[index]; own && !own->isMovable()) return blocked;
  float cellY = linePositionList[index].y;
  float entranceY = GetEntrancePosition().y;
  float value = entranceY;
  for (int row = index; row >= 0; --row) {
    PuzzleTile* tile = tiles[row];
    if (tile && !tile->isMovable()) {
      value = blocked;
      break;
    }
    if (tile && row < index && tile->position.y > cellY) {
      value = tile->position.y;
      break;
    }
    value = entranceY;
  }
  // Supplies that could arrive diagonally through further columns.
  if (index > 0)
    for (PuzzleLine* neighbor : neighborLines)
      value = std::min(value, neighbor->GetNeighborTileYPos(index - 1, lineIndex));
  return value;
}

// Stacks new tiles so they do not overlap: with the entrance at 500 and tileSize 148, a last tile
// still at 500 puts the next at 648. Once it has fallen to 300, 448 is below the entrance and 500
// is used again.
engine::Vec2 PuzzleLine::GetEntrancePosition() const {
  engine::Vec2 entrance = entrancePosition.xy();
  if (entranceIndex == 0)
    if (PuzzleTile* last = lastSpawnedTile.get(); last && last->position.x == entrance.x)
      entrance.y = std::max(entrance.y, last->position.y + PuzzleManager::tileSize);
  return entrance;
}
