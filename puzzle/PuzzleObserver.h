#pragma once
#include "puzzle/PuzzleTypes.h"

class PuzzleTile;

// Hears what happens on the board as it happens, before the board changes further: the stage
// simulator prints it, tests record it. The board never depends on being observed.
class PuzzleObserver {
 public:
  virtual ~PuzzleObserver() = default;
  // A tile became a special tile.
  virtual void OnSpecial(const PuzzleTile& tile) = 0;
  // Pang was called on a live tile standing at `cell`; the tile is still as it was.
  virtual void OnPang(const PuzzleTile& tile, puzzle::Cell cell, puzzle::SpecialTileType reason) = 0;
  // Ice or stone took a hit that counts; the tile is as the hit left it.
  virtual void OnDamage(const PuzzleTile& tile) = 0;
  // The board was shuffled because no move was left.
  virtual void OnShuffle() = 0;
};
