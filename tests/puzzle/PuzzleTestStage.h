#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/World.h"
#include "puzzle/InMemoryPlayerState.h"
#include "puzzle/PuzzleObserver.h"
#include "puzzle/PuzzleTypes.h"
#include "tests/support/TempDir.h"

class PuzzleManager;
class PuzzleTile;

// Board rows for a stage file, written with spaces between cells and a letter per colour: M Muffin,
// B Cake, C Candy, D Icecream, E Juice, F Macaron; any other cell text stays as it is.
std::string BoardRows(const std::string& rows);

// A 5 × 5 stage of all six colours: its `settings` lines (moves, missions), then its rows as
// BoardRows reads them.
std::string SixColourStage(const std::string& settings, const std::string& rows);
// The same with ten moves and a Fruit mission no test finishes, for tests of the board alone.
std::string SixColourStage(const std::string& rows);

// A 5 × 5 board whose one move is the swap of (1,2) to the right: three muffins in column 2.
inline const std::string kOneMoveBoard = "B C M D E\nC D M E B\nD M E B C\nE B C D F\nB C D E B\n";

// Everything the board reports, one line each: "pang 3,4 Muffin Normal", "special 3,4 Horizontal",
// "damage 2,2 Cake+Ice+1", "shuffle".
class RecordingObserver : public PuzzleObserver {
 public:
  void OnSpecial(const PuzzleTile& tile) override;
  void OnPang(const PuzzleTile& tile, puzzle::Cell cell, puzzle::SpecialTileType reason) override;
  void OnDamage(const PuzzleTile& tile) override;
  void OnShuffle() override;

  int Count(const std::string& prefix) const;
  // The lines so far, forgotten here.
  std::vector<std::string> Take();
  std::vector<std::string> lines;
};

// A puzzle stage built headless from the text of a stage file and stepped frame by frame, against a
// player state held in memory.
class PuzzleTestStage {
 public:
  explicit PuzzleTestStage(const std::string& stageText, uint64_t seed = 1);
  ~PuzzleTestStage();

  PuzzleManager& board() const;
  PuzzleTile* tile(int x, int y) const;
  std::string cell(int x, int y) const;
  std::vector<std::string> row(int y) const;

  void Step(int frames = 1);
  // Steps until the board would take an action; false when `seconds` of game time pass first.
  bool Settle(double seconds = 30);
  // Steps until no tile is in flight to the egg and the board is settled or the stage has ended.
  bool SettleOrEnd(double seconds = 30);
  // A player swap, then a settle; returns whether the board took it.
  bool Swap(int x, int y, puzzle::Direction direction);
  // The remaining count of the registered mission at `index`.
  int Remain(size_t index) const;

  engine::World world;
  InMemoryPlayerState player;
  RecordingObserver events;
  std::string loadError;

 private:
  testsupport::TempDir dir_;
};
