#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "puzzle/PuzzleTypes.h"
#include "puzzle/StageFile.h"

class PuzzleManager;
class PuzzleTile;

// One column of the board: a slot per row holding a tile, the shared hole placeholder, or nothing.
// The column also knows how to refill its empty slots in the model: pull the nearest movable tile
// down, borrow one from a neighbouring column, or make a new one at its entrance.
class PuzzleLine {
 public:
  using TileType = puzzle::TileType;
  using TileState = puzzle::TileState;
  using SpecialTileType = puzzle::SpecialTileType;
  using VisibleType = puzzle::VisibleType;

  // How a fixed-spawn cell refills: in place, with these settings and a random colour.
  struct FixedSpawnSetting {
    bool isFixedSpawn = false;
    TileType tileType = TileType::Empty;
    TileState tileState = TileState::Normal;
    SpecialTileType specialTileType = SpecialTileType::Normal;
    bool isTransformTile = false;
    int brokenHP = 2;
  };

  PuzzleLine(PuzzleManager& manager, int lineIndex, std::vector<engine::Vec3> linePositionList,
             engine::Vec3 entrancePosition);

  // Links the neighbours and builds the column's cells from the stage file, top row first.
  void InitLine(PuzzleLine* leftLine, PuzzleLine* rightLine, const std::vector<StageCell>& tileData);

  int id = 0;
  std::vector<engine::Vec3> linePositionList;
  int entranceIndex = 0;
  engine::Vec3 entrancePosition{};
  std::vector<PuzzleTile*> tiles;
  std::vector<VisibleType> visibleTypes;
  std::vector<bool> dragable;
  std::vector<FixedSpawnSetting> fixedSpawnSettings;
  std::vector<TileState> forcePang;
  int lineCount = 0;
  std::vector<PuzzleLine*> neighborLines;
  int neighborTick = 0;
  engine::Ref<PuzzleTile> lastSpawnedTile;

  int Length() const { return static_cast<int>(tiles.size()); }
  PuzzleTile* GetTileOrNull(int index) const;
  TileType GetTileType(int index) const;
  void SetLine(PuzzleTile* tile, int index);
  bool IsBlock(int index) const;
  void DetachTile(PuzzleTile* tile);

  // Refill of the whole board in the model, run right after one of this line's tiles pops.
  void GetTile();
  PuzzleTile* DragUpperTile(int index, int targetIndex, int lineIndex);
  PuzzleTile* CreateNewTile();
  PuzzleTile* GetNeighborTile(int index, int targetIndex, int lineIndex);
  float GetNeighborTileYPos(int index, int lineIndex) const;
  engine::Vec2 GetEntrancePosition() const;

 private:
  void InitCell(int row, const StageCell& cell, bool& entranceDecided);
  PuzzleTile* SpawnFixed(int index);

  PuzzleManager& manager_;
};
