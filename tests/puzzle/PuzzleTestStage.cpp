/*
 * Builds the puzzle scene in a headless world from stage text and turns what the board reports
 * into plain lines. The constructor writes the text to a temporary file, points the generator at
 * it, builds the scene and steps one frame; tests then act on the board and step it with Settle,
 * SettleOrEnd or Swap. The board, the player state and the file override are reached through
 * statics, so only one stage should be alive at a time.
 */
#include "tests/puzzle/PuzzleTestStage.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/Random.h"
#include "puzzle/BoardText.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleMission.h"
#include "puzzle/PuzzlePanelGenerator.h"
#include "puzzle/PuzzleStageScene.h"
#include "puzzle/PuzzleTile.h"

namespace {
// The "x,y" form that the tests compare against.
std::string At(puzzle::Cell c) { return std::to_string(c.x) + "," + std::to_string(c.y); }
}  // namespace

std::string BoardRows(const std::string& rows) {
  static const std::map<std::string, std::string> colours{{"M", "Muffin"},   {"B", "Cake"},  {"C", "Candy"},
                                                          {"D", "Icecream"}, {"E", "Juice"}, {"F", "Macaron"}};
  std::string text;
  std::istringstream lines(rows);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream cells(line);
    std::string row;
    for (std::string cell; cells >> cell;) {
      // A known letter is replaced and other text is copied, so "M Muffin+Ice" becomes
      // "Muffin,Muffin+Ice".
      auto colour = colours.find(cell);
      if (!row.empty()) row += ',';
      row += colour == colours.end() ? cell : colour->second;
    }
    text += row + "\n";
  }
  return text;
}

std::string SixColourStage(const std::string& settings, const std::string& rows) {
  // The rows follow directly, so `settings` must end with a newline.
  return "Puzzle Size,5,5\nTile List,Muffin,Cake,Candy,Icecream,Juice,Macaron\n" + settings + BoardRows(rows);
}

std::string SixColourStage(const std::string& rows) { return SixColourStage("Move,10\nMission,Fruit,99\n", rows); }

void RecordingObserver::OnSpecial(const PuzzleTile& tile) {
  lines.push_back("special " + At(tile.cell()) + " " + std::string(puzzle::Name(tile.specialTileType)));
}
// The cell comes from the caller here, while the other reports ask the tile for its own.
void RecordingObserver::OnPang(const PuzzleTile& tile, puzzle::Cell cell, puzzle::SpecialTileType reason) {
  lines.push_back("pang " + At(cell) + " " + DescribeTile(tile) + " " + std::string(puzzle::Name(reason)));
}
void RecordingObserver::OnDamage(const PuzzleTile& tile) { lines.push_back("damage " + At(tile.cell()) + " " + DescribeTile(tile)); }
void RecordingObserver::OnShuffle() { lines.push_back("shuffle"); }

// Matches at the start of a line only: "pang" counts all pops, "pang 2," just those in column 2.
int RecordingObserver::Count(const std::string& prefix) const {
  int n = 0;
  for (const std::string& line : lines)
    if (line.rfind(prefix, 0) == 0) ++n;
  return n;
}

std::vector<std::string> RecordingObserver::Take() {
  std::vector<std::string> taken;
  taken.swap(lines);
  return taken;
}

PuzzleTestStage::PuzzleTestStage(const std::string& stageText, uint64_t seed) {
  std::filesystem::path file = dir_ / "Stage.csv";
  // The unnamed stream closes at the end of this statement, so the text is on disk before the
  // generator reads it.
  std::ofstream(file, std::ios::binary) << stageText;
  engine::Random::Shared().Seed(seed);
  PuzzleLaunch::stageSeed = seed;
  PuzzleManager::SetPlayerState(&player);
  PuzzlePanelGenerator::stageFileOverride = file;
  BuildPuzzleStage(world, nullptr);
  // Attached before the first frame, so that pops in that frame are recorded.
  board().observer = &events;
  Step();
  // A load error is kept as text instead of thrown, so a test can check it.
  if (auto* generator = world.FindByName("PuzzlePanelGenerator")->GetComponent<PuzzlePanelGenerator>();
      generator->loadError())
    loadError = *generator->loadError();
}

// The player and the file belong to this object, so the statics that refer to them are cleared
// before the members are destroyed.
PuzzleTestStage::~PuzzleTestStage() {
  PuzzlePanelGenerator::stageFileOverride.reset();
  PuzzleManager::SetPlayerState(nullptr);
}

PuzzleManager& PuzzleTestStage::board() const { return *PuzzleManager::instance; }
PuzzleTile* PuzzleTestStage::tile(int x, int y) const { return board().GetTileOrNull(x, y); }
std::string PuzzleTestStage::cell(int x, int y) const { return DescribeCell(board(), x, y); }

std::vector<std::string> PuzzleTestStage::row(int y) const {
  std::vector<std::string> cells;
  for (int x = 0; x < board().Length(); ++x) cells.push_back(cell(x, y));
  return cells;
}

void PuzzleTestStage::Step(int frames) { world.StepFrames(frames); }

bool PuzzleTestStage::Settle(double seconds) {
  // Game time runs at 60 frames a second, so the default 30 seconds are 1800 frames.
  const int64_t limit = world.frame() + static_cast<int64_t>(seconds * 60);
  do {
    Step();
    if (board().IsReadyForInput()) return true;
  } while (world.frame() < limit);
  return false;
}

bool PuzzleTestStage::SettleOrEnd(double seconds) {
  const int64_t limit = world.frame() + static_cast<int64_t>(seconds * 60);
  do {
    Step();
    const bool ended = board().isGameCleared || board().isDefeated();
    // An ended stage may not open for input again, so the end counts as settled too. Mission
    // counts drop only on arrival at the egg, hence the wait for tiles in flight.
    if ((ended || board().IsReadyForInput()) && board().tilesInFlight() == 0) return true;
  } while (world.frame() < limit);
  return false;
}

int PuzzleTestStage::Remain(size_t index) const { return PuzzleMission::missions.at(index)->GetRemainCount(); }

bool PuzzleTestStage::Swap(int x, int y, puzzle::Direction direction) {
  bool taken = board().TileMove(x, y, direction);
  // Runs even when the swap was refused; the result tells only whether the board took it.
  SettleOrEnd();
  return taken;
}
