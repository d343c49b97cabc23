#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "puzzle/PuzzleTypes.h"

// A stage file read and checked, before anything is built from it. Everything that can be wrong with
// the text is found here, so building the board never meets a broken stage halfway.

// Board objects named by a cell's tokens, in token order.
struct StageHindrance {
  puzzle::Direction direction = puzzle::Direction::None;
};
struct StageConveyor {
  puzzle::Direction direction = puzzle::Direction::None;
  bool isTeleport = false;
  puzzle::Cell teleport{-1, -1};
};
struct StageDish {
  int hp = 10;
};
struct StageTicket {
  int width = 0;
  int height = 0;
  bool isFake = false;
};
using StageObject = std::variant<StageHindrance, StageConveyor, StageDish, StageTicket>;

// One cell's text, parsed. A blank cell is a null cell with nothing else on it.
struct StageCell {
  bool isNull = true;  // the slot starts empty (blank text or a "Null" token)
  std::optional<puzzle::TileType> colour;  // none: drawn at random from the tile list
  puzzle::TileState state = puzzle::TileState::Normal;
  puzzle::SpecialTileType special = puzzle::SpecialTileType::Normal;
  int brokenHP = 2;
  bool isTransformTile = false;
  bool invisible = false;
  bool fixedSpawn = false;
  bool entrance = false;
  bool notDrag = false;
  std::optional<puzzle::TileState> forcePang;
  std::vector<StageObject> objects;

  // A hole: colour "Empty", which holds the shared placeholder instead of a tile.
  bool isHole() const { return !isNull && colour == puzzle::TileType::Empty; }
};

// Missions of one "Mission" record: the typed ones in pair order, then the colour counts, which get
// distinct random colours from `colours` (the tile list's colours when the record was read).
struct StageTypedMission {
  puzzle::MissionType type = puzzle::MissionType::Normal;
  bool isAllClear = false;
  int count = 0;
};
struct StageMissionRecord {
  std::vector<StageTypedMission> typed;
  std::vector<int> colourCounts;
  std::vector<puzzle::TileType> colours;  // distinct, in first-listed order
};

struct StageData {
  std::string fileName;
  int columns = 0;
  int rows = 0;
  std::vector<puzzle::TileType> ableTileTypes;  // repeats kept: they weigh random draws
  std::vector<StageMissionRecord> missions;
  int moveRemain = 0;
  int specialFoodMin = 0;
  float transformTilePercentage = 0;
  std::vector<std::vector<StageCell>> cells;  // [column][row]
  std::vector<int> rowLines;                  // the file line of each board row, for messages
  std::vector<std::string> warnings;          // "FILE:LINE: reason" for content the game ignores

  const StageCell& cell(int x, int y) const { return cells[x][y]; }
};

struct StageFileError {
  std::string message;  // "FILE:LINE: reason"
};

// Boards are kept to sizes a phone screen can show; anything larger is a broken file.
inline constexpr int kMaxStageColumns = 32;
inline constexpr int kMaxStageRows = 32;

// Reads the text of a stage file; `fileName` names it in messages. Never throws.
std::variant<StageData, StageFileError> ReadStageFile(std::string_view text, const std::string& fileName);

// "PuzzleStage/StageData/Stage" + the number in at least four digits.
std::string StageResourcePath(int stageNumber);
