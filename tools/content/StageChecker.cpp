#include "tools/content/StageChecker.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

#include "data/ContentNames.h"
#include "data/DB.h"
#include "engine/Csv.h"

using puzzle::Cell;
using puzzle::Direction;
using puzzle::MissionType;
using puzzle::TileState;

namespace {

std::string At(Cell c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

bool Inside(const StageData& stage, Cell c) { return c.x >= 0 && c.y >= 0 && c.x < stage.columns && c.y < stage.rows; }

template <class T>
std::vector<std::pair<Cell, T>> ObjectsOf(const StageData& stage) {
  std::vector<std::pair<Cell, T>> found;
  for (int y = 0; y < stage.rows; ++y)
    for (int x = 0; x < stage.columns; ++x)
      for (const StageObject& object : stage.cell(x, y).objects)
        if (const T* typed = std::get_if<T>(&object)) found.push_back({{x, y}, *typed});
  return found;
}

int CountCells(const StageData& stage, auto predicate) {
  int count = 0;
  for (int x = 0; x < stage.columns; ++x)
    for (int y = 0; y < stage.rows; ++y)
      if (predicate(stage.cell(x, y))) ++count;
  return count;
}

bool HoldsTile(const StageCell& cell) { return !cell.isNull && !cell.isHole(); }

}  // namespace

void StageChecker::Run() {
  for (const auto& [id, stage] : DB::stage) {
    int number = 0;
    auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    if (error != std::errc() || end != id.data() + id.size()) continue;  // the table check reports the id
    const std::string path = StageResourcePath(number);
    const std::optional<std::string> text = folder_.Text(path);
    if (!text) {
      report_.Problem(lines_.File(ContentNames::stageListTable), lines_.Find(ContentNames::stageListTable, 0, id),
                      "stage " + id + " has no stage file " + path);
      continue;
    }
    CheckStage(folder_.FileName(ContentFolder::Kind::Text, path), *text);
  }
}

StageChecker::Lines StageChecker::FindLines(const std::string& text, const StageData& stage) {
  Lines lines;
  lines.rows = stage.rowLines;
  for (const engine::CsvRecord& record : engine::ReadCsv(text).records) {
    const std::string& key = record.fields.front();
    if (key == "Tile List" && !lines.tileList) lines.tileList = record.line;
    if (key == "Mission" && !lines.mission) lines.mission = record.line;
    if (key == "Move") lines.move = record.line;
  }
  return lines;
}

void StageChecker::CheckStage(const std::string& file, const std::string& text) {
  file_ = file;
  auto read = ReadStageFile(text, file);
  if (const auto* error = std::get_if<StageFileError>(&read)) {
    report_.ProblemLine(error->message);
    return;
  }
  const StageData& stage = std::get<StageData>(read);
  for (const std::string& warning : stage.warnings) report_.WarningLine(warning);
  const Lines lines = FindLines(text, stage);
  CheckSettings(stage, lines);
  CheckMissions(stage, lines);
  CheckDishes(stage, lines);
  CheckBelts(stage, lines);
  CheckTickets(stage, lines);
  CheckWalls(stage, lines);
}

namespace {

// The tallest board that `colours` colours let come to rest after a move.
//
// The generator and the refill draw colours at random and never avoid lines, so a board settles only
// when the tiles that moved happen to make no new line of three. A pop moves every tile above it
// down, so on average half a column's tiles meet new neighbours beside them, and each window of
// three they join is all one colour with a chance of 1 / colours^2: a pop sets off new lines in
// proportion to rows / colours^2, and once that nears one line per line popped the cascade feeds
// itself. Width only adds cascades side by side. Played by the game itself (greedy moves, empty
// boards filled at random), the wait after a move grows steeply past rows = 0.6 x colours^2: 2-5 s a
// move on average below it (an 8 x 9 board with five colours, as shipped: 2.3 s), 7-12 s at 0.75-1
// with single cascades of a minute (six colours on 32 x 32), 22 s on average for two colours on
// 9 x 9. So three colours carry 5 rows, four 9, five 15 and six 21.
int MaxSettlingRows(int colours) { return 3 * colours * colours / 5; }

}  // namespace

void StageChecker::CheckSettings(const StageData& stage, const Lines& lines) {
  std::set<puzzle::TileType> colours(stage.ableTileTypes.begin(), stage.ableTileTypes.end());
  if (colours.contains(puzzle::TileType::Empty))
    report_.Problem(file_, lines.tileList, "\"Empty\" in the tile list would drop holes onto the board");
  colours.erase(puzzle::TileType::Empty);  // the reader has refused fewer than three
  const int count = static_cast<int>(colours.size());
  if (stage.rows > MaxSettlingRows(count))
    report_.Problem(file_, lines.tileList,
                    std::to_string(count) + " colours let at most " + std::to_string(MaxSettlingRows(count)) +
                        " rows come to rest, not " + std::to_string(stage.rows) + ": cascades would feed themselves");
  if (stage.moveRemain <= 0) report_.Problem(file_, lines.move, "the stage needs a \"Move\" budget above 0");
}

void StageChecker::CheckMissions(const StageData& stage, const Lines& lines) {
  int missions = 0;
  const int food = CountCells(stage, [](const StageCell& c) { return HoldsTile(c) && c.state == TileState::SpecialFood; });
  const bool foodCollector =
      CountCells(stage, [](const StageCell& c) { return c.forcePang == TileState::SpecialFood; }) > 0;
  auto countState = [&](TileState state) {
    return CountCells(stage, [&](const StageCell& c) { return HoldsTile(c) && c.state == state; });
  };
  for (const StageMissionRecord& record : stage.missions) {
    missions += static_cast<int>(record.colourCounts.size());
    for (int count : record.colourCounts)
      if (count <= 0) report_.Problem(file_, lines.mission, "a colour mission of " + std::to_string(count) + " is clear before the first move");
    for (const StageTypedMission& mission : record.typed) {
      ++missions;
      const std::string name(puzzle::Name(mission.type));
      switch (mission.type) {
        case MissionType::Normal: break;  // refused by the reader: it has no colour
        case MissionType::Ice:
        case MissionType::Stone:
          // Ice melts and stone breaks in place: neither flies to the egg to be counted.
          if (!mission.isAllClear)
            report_.Problem(file_, lines.mission, "an " + name + " mission must be \"All\": " + name + " is never counted");
          else if (countState(mission.type == MissionType::Ice ? TileState::Ice : TileState::Stone) == 0)
            report_.Problem(file_, lines.mission, "the " + name + " mission is clear before the first move: the board has none");
          break;
        case MissionType::RandomBox:
          if (countState(TileState::RandomBox) == 0 || countState(TileState::RandomBox) < mission.count)
            report_.Problem(file_, lines.mission, "the RandomBox mission wants more boxes than the board holds");
          break;
        case MissionType::SpecialFood:
          if (mission.isAllClear ? food == 0 : food == 0 && stage.specialFoodMin <= 0)
            report_.Problem(file_, lines.mission,
                            "the SpecialFood mission has no food: place \"SpecialFood\" cells or set \"SpecialFoodMin\"");
          else if (!foodCollector)
            report_.Warning(file_, lines.mission, "no \"ForcePang_SpecialFood\" cell collects the food; only blasts and drinks can");
          break;
        case MissionType::Dish:
          if (ObjectsOf<StageDish>(stage).empty())
            report_.Problem(file_, lines.mission, "the Dish mission is clear before the first move: the board has no dish");
          break;
        case MissionType::Ticket: {
          auto tickets = ObjectsOf<StageTicket>(stage);
          if (std::none_of(tickets.begin(), tickets.end(), [](const auto& t) { return !t.second.isFake; }))
            report_.Problem(file_, lines.mission, "the Ticket mission is clear before the first move: no real ticket");
          break;
        }
      }
    }
  }
  if (missions == 0) report_.Problem(file_, lines.mission, "the stage has no mission, so it can never be won");
}

void StageChecker::CheckDishes(const StageData& stage, const Lines& lines) {
  auto dishes = ObjectsOf<StageDish>(stage);
  for (size_t i = 0; i < dishes.size(); ++i) {
    const Cell at = dishes[i].first;
    const int line = lines.Row(at.y);
    if (at.x > stage.columns - 2 || at.y > stage.rows - 2) {
      report_.Problem(file_, line, "the dish at " + At(at) + " needs its 2 x 2 block inside the board");
      continue;
    }
    for (size_t j = 0; j < i; ++j) {
      const Cell other = dishes[j].first;
      if (std::abs(other.x - at.x) <= 1 && std::abs(other.y - at.y) <= 1)
        report_.Problem(file_, line, "the dishes at " + At(other) + " and " + At(at) + " overlap");
    }
    for (int dx = 0; dx < 2; ++dx)
      for (int dy = 0; dy < 2; ++dy)
        if (!HoldsTile(stage.cell(at.x + dx, at.y + dy)))
          report_.Problem(file_, lines.Row(at.y + dy),
                          "the dish at " + At(at) + " covers " + At({at.x + dx, at.y + dy}) + ", which holds no tile");
  }
}

// The reader has already refused belts that do not close or that merge.
void StageChecker::CheckBelts(const StageData& stage, const Lines& lines) {
  std::map<std::pair<int, int>, StageConveyor> pieces;
  for (const auto& [cell, conveyor] : ObjectsOf<StageConveyor>(stage)) pieces.emplace(std::pair{cell.x, cell.y}, conveyor);
  for (const auto& [key, conveyor] : pieces) {
    const Cell from{key.first, key.second};
    const Cell next = conveyor.isTeleport ? conveyor.teleport : puzzle::Neighbor(from, conveyor.direction);
    const int line = lines.Row(from.y);
    const StageConveyor& after = pieces.at({next.x, next.y});
    if (!conveyor.isTeleport && !after.isTeleport && after.direction == puzzle::Opposite(conveyor.direction))
      report_.Warning(file_, line, "the belt turns back on itself at " + At(from));
    if (stage.cell(from.x, from.y).isHole())
      report_.Warning(file_, line, "the belt at " + At(from) + " carries a hole around the board");
  }
}

void StageChecker::CheckTickets(const StageData& stage, const Lines& lines) {
  for (const auto& [at, ticket] : ObjectsOf<StageTicket>(stage)) {
    if (ticket.isFake) continue;
    // Every screen clears only when an ordinary tile pops on its cell.
    for (int dx = 0; dx < ticket.width; ++dx)
      for (int dy = 0; dy < ticket.height; ++dy) {
        const Cell c{at.x + dx, at.y + dy};
        if (!Inside(stage, c)) continue;  // the reader rejects tickets that leave the board
        const StageCell& cell = stage.cell(c.x, c.y);
        if (cell.isHole() || cell.invisible || (HoldsTile(cell) && cell.state == TileState::Steel))
          report_.Problem(file_, lines.Row(c.y), "the ticket at " + At(at) + " can never open: " + At(c) +
                                                     " is a hole, invisible or steel");
      }
  }
}

void StageChecker::CheckWalls(const StageData& stage, const Lines& lines) {
  for (const auto& [at, wall] : ObjectsOf<StageHindrance>(stage))
    if (!Inside(stage, puzzle::Neighbor(at, wall.direction)))
      report_.Warning(file_, lines.Row(at.y), "the wall at " + At(at) + " faces the edge of the board");
}
