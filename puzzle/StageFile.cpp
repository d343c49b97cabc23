/*
 * Turns the CSV text of a stage into StageData, or into one error that names the file and line.
 * Read sends each record by its first field to the handler of that setting, or else takes it as a
 * board row, whose cells ReadCell splits into tokens at "+". Order matters: the size must come
 * before the rows, and a mission sees only the colours listed above it. A handler that returns
 * false ends the read with the message in error_. Checks on the stage as a whole follow after the
 * last record.
 */
#include "puzzle/StageFile.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/Csv.h"
#include "engine/Quoted.h"
#include "puzzle/objects/ConveyorBeltCheck.h"

using puzzle::Direction;
using puzzle::MissionType;
using puzzle::SpecialTileType;
using puzzle::TileState;
using puzzle::TileType;
using engine::Quoted;

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool IsBlank(std::string_view s) { return Trim(s).empty(); }

// A whole number as stage authors write it: an optional sign and digits, nothing else.
std::optional<int> ParseInt(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so the plus is cut here: "+12" gives 12 and a lone "+"
  // is refused.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first character it cannot use; comparing the end refuses
  // "12a", and the error code refuses numbers too large for int.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A decimal with "." as separator: digits, at most one point, an optional sign.
std::optional<float> ParseDecimal(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
  bool anyDigit = false;
  int points = 0;
  // Checked by hand first because from_chars would also take exponents and words: "1e3" and "inf"
  // are refused, ".5" and "5." pass.
  for (char c : digits) {
    if (c >= '0' && c <= '9')
      anyDigit = true;
    else if (c == '.')
      ++points;
    else
      return std::nullopt;
  }
  if (!anyDigit || points > 1) return std::nullopt;
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Empty pieces are kept: "a,,b" split at commas gives three parts and an empty text gives one, so
// parts[0] exists for every input.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// The tile list takes names and, as the game's enum parser does, in-range numbers.
std::optional<TileType> ParseListedColour(std::string_view text) {
  // A name is tried before a number: "Cake" and "2" give the same colour, "0" gives Empty and "7"
  // gives none.
  if (auto named = Global::ParseEnum<TileType>(text)) return named;
  if (auto number = ParseInt(text); number && *number >= 0 && *number <= static_cast<int>(TileType::Macaron))
    return static_cast<TileType>(*number);
  return std::nullopt;
}

std::optional<TileState> ParseStateNameOrNumber(std::string_view text) {
  if (auto named = Global::ParseEnum<TileState>(text)) return named;
  if (auto number = ParseInt(text); number && *number >= 0 && *number <= static_cast<int>(TileState::SpecialFood))
    return static_cast<TileState>(*number);
  return std::nullopt;
}

// The colours random tiles can take; "Empty" in the list drops holes, not a colour.
size_t DistinctColours(const std::vector<TileType>& list) {
  // Cake, Cake, Candy, Empty counts as 2, which Read refuses.
  std::vector<TileType> seen;
  for (TileType colour : list)
    if (colour != TileType::Empty && std::find(seen.begin(), seen.end(), colour) == seen.end()) seen.push_back(colour);
  return seen.size();
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view s, std::string_view suffix) {
  // The size test comes first, since the unsigned subtraction would wrap for a text shorter than
  // the suffix.
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Collects one stage in data_ while it goes through the records. It serves a single Read, which
// moves data_ out; text_ is a view, so the caller's text must outlive the reader.
class StageReader {
 public:
  StageReader(std::string_view text, const std::string& fileName) : text_(text) { data_.fileName = fileName; }

  std::variant<StageData, StageFileError> Read() {
    engine::CsvTable table = engine::ReadCsv(text_);
    if (table.error) return Error(table.error->line, table.error->message);
    for (const engine::CsvRecord& record : table.records) {
      // Set before the record is read, because Fail and Warn take their line number from it.
      line_ = record.line;
      if (!ReadRecord(record.fields)) return StageFileError{error_};
    }
    if (data_.columns == 0) return Error(1, "the stage has no \"Puzzle Size\"");
    // Refills draw their colours from the list, so a stage cannot go without one; with fewer than
    // three colours every refill makes a new line of three and the cascade never ends.
    if (data_.ableTileTypes.empty()) return Error(1, "the stage has no \"Tile List\" colour");
    if (const size_t colours = DistinctColours(data_.ableTileTypes); colours < 3)
      return Error(tileListLine_, "the \"Tile List\" has " + std::to_string(colours) +
                                      " distinct colour(s); matches never stop with fewer than three");
    // Runs last because it is given the whole stage, with the rows already in place.
    if (std::optional<StageFileError> belts = CheckConveyorBelts(data_)) return *belts;
    return std::move(data_);
  }

 private:
  StageFileError Error(int line, std::string_view reason) {
    return StageFileError{data_.fileName + ":" + std::to_string(line) + ": " + std::string(reason)};
  }
  // Returns false so that a handler can store the message and stop in one statement; the false
  // travels up through ReadRecord to Read.
  bool Fail(std::string_view reason) {
    error_ = Error(line_, reason).message;
    return false;
  }
  void Warn(std::string_view reason) { data_.warnings.push_back(Error(line_, reason).message); }

  // Keys are compared exactly. A record with another first field, even a blank one, is a board
  // row, and that field is then the cell of column 0.
  bool ReadRecord(const std::vector<std::string>& fields) {
    const std::string& key = fields[0];
    if (key == "Puzzle Size") return ReadSize(fields);
    if (key == "Tile List") return ReadTileList(fields);
    if (key == "Mission") return ReadMission(fields);
    if (key == "Move") return ReadNumber(fields, data_.moveRemain);
    if (key == "SpecialFoodMin") return ReadNumber(fields, data_.specialFoodMin);
    if (key == "TransformPercentage") {
      std::optional<float> p = fields.size() > 1 ? ParseDecimal(fields[1]) : std::nullopt;
      if (!p) return Fail("\"TransformPercentage\" needs a decimal number");
      data_.transformTilePercentage = *p;
      return true;
    }
    return ReadBoardRow(fields);
  }

  bool ReadSize(const std::vector<std::string>& fields) {
    // The assign below replaces all cells, so a later size would wipe rows already read.
    if (rowsRead_ > 0) return Fail("\"Puzzle Size\" must come before the first board row");
    std::optional<int> x = fields.size() > 1 ? ParseInt(fields[1]) : std::nullopt;
    std::optional<int> y = fields.size() > 2 ? ParseInt(fields[2]) : std::nullopt;
    if (!x || !y) return Fail("\"Puzzle Size\" needs two integers, X and Y");
    // Two rows at least: the row pitch is measured between rows 0 and 1.
    if (*x < 1 || *x > kMaxStageColumns || *y < 2 || *y > kMaxStageRows) {
      return Fail("\"Puzzle Size\" " + std::to_string(*x) + " x " + std::to_string(*y) + " is outside 1.." +
                  std::to_string(kMaxStageColumns) + " columns and 2.." + std::to_string(kMaxStageRows) + " rows");
    }
    data_.columns = *x;
    data_.rows = *y;
    // Indexed by column, then row. Cells that no row fills keep these defaults.
    data_.cells.assign(*x, std::vector<StageCell>(*y));
    return true;
  }

  bool ReadTileList(const std::vector<std::string>& fields) {
    tileListLine_ = line_;
    // Repeats are kept, since they weight the draw: with Cake, Cake, Candy an even draw gives Cake
    // two times in three. Entries that name no colour are passed over, and a second list adds to
    // the first.
    for (size_t i = 1; i < fields.size(); ++i)
      if (!IsBlank(fields[i]))
        if (auto colour = ParseListedColour(fields[i])) data_.ableTileTypes.push_back(*colour);
    return true;
  }

  bool ReadNumber(const std::vector<std::string>& fields, int& out) {
    std::optional<int> n = fields.size() > 1 ? ParseInt(fields[1]) : std::nullopt;
    if (!n) return Fail(Quoted(fields[0]) + " needs an integer");
    out = *n;
    return true;
  }

  bool ReadMission(const std::vector<std::string>& fields) {
    StageMissionRecord record;
    // Field 0 is "Mission"; after it come key and value in turn. A key with no value after it is
    // skipped.
    for (size_t i = 1; i < fields.size(); i += 2) {
      std::string_view key = fields[i];
      std::string_view value = i + 1 < fields.size() ? std::string_view(fields[i + 1]) : std::string_view();
      if (IsBlank(key) || IsBlank(value)) continue;
      std::optional<MissionType> type = Global::ParseEnum<MissionType>(key);
      if (!type && ParseInt(key)) type = MissionType::Normal;
      // A typed Normal mission (the key "Normal" or a number) gets no colour: it would count tiles of
      // the colour Empty, which never pop, and the stage could never be won.
      if (type == MissionType::Normal)
        return Fail("mission key " + Quoted(key) + " names no colour, so no tile ever counts for it");
      if (type) {
        StageTypedMission mission{*type, value == "All", 0};
        if (!mission.isAllClear) mission.count = ParseInt(value).value_or(0);
        record.typed.push_back(mission);
      } else {
        // The key's own text is not stored, only the counts in the order written.
        std::optional<int> count = ParseInt(value);
        if (!count) return Fail("colour mission " + Quoted(key) + " needs an integer count, not " + Quoted(value));
        record.colourCounts.push_back(*count);
      }
    }
    // Colour missions take distinct colours, even when the list repeats a colour for weight.
    for (TileType colour : data_.ableTileTypes)
      if (std::find(record.colours.begin(), record.colours.end(), colour) == record.colours.end())
        record.colours.push_back(colour);
    // With Cake, Cake, Candy listed there are 2 colours, so a third colour count would have no
    // colour to go with.
    if (record.colourCounts.size() > record.colours.size()) {
      return Fail(std::to_string(record.colourCounts.size()) + " colour missions but only " +
                  std::to_string(record.colours.size()) + " distinct colours in an earlier \"Tile List\"");
    }
    data_.missions.push_back(std::move(record));
    return true;
  }

  bool ReadBoardRow(const std::vector<std::string>& fields) {
    if (data_.columns == 0) return Fail("board row before \"Puzzle Size\"");
    if (rowsRead_ >= data_.rows)
      return Fail("more board rows than \"Puzzle Size\" allows (" + std::to_string(data_.rows) + ")");
    // The row number is taken before the count goes up, so rows start at 0 and rowLines[row] is
    // the line the row came from.
    int row = rowsRead_++;
    data_.rowLines.push_back(line_);
    // A short row leaves its remaining cells at their defaults, and fields past the last column
    // are ignored.
    size_t reach = std::min(fields.size(), static_cast<size_t>(data_.columns));
    for (size_t c = 0; c < reach; ++c)
      if (!ReadCell(fields[c], static_cast<int>(c), row, data_.cells[c][row])) return false;
    return true;
  }

  bool ReadCell(std::string_view text, int column, int row, StageCell& cell) {
    if (IsBlank(text)) return true;
    cell.isNull = false;
    bool hpToken = false;
    // Tokens combine: "Cake+Ice+2" sets the colour, the state and 2 hit points. The tests below
    // are not exclusive, so "Normal" sets both state and special, and a later token overwrites an
    // earlier one for the same field.
    for (std::string_view token : Split(text, '+')) {
      token = Trim(token);
      if (token == "Null") cell.isNull = true;
      if (auto hp = ParseInt(token)) {
        cell.brokenHP = *hp;
        hpToken = true;
        continue;
      }
      if (auto colour = Global::ParseEnum<TileType>(token)) cell.colour = colour;
      if (auto state = Global::ParseEnum<TileState>(token)) cell.state = *state;
      if (auto special = Global::ParseEnum<SpecialTileType>(token)) cell.special = *special;
      if (token == "Transform") cell.isTransformTile = true;
      if (token == "Invisible") cell.invisible = true;
      if (StartsWith(token, "Hindrance")) ReadHindrance(token, cell);
      if (StartsWith(token, "Conveyor") && !ReadConveyor(token, cell)) return false;
      if (token == "FixedSpawn") cell.fixedSpawn = true;
      if (StartsWith(token, "ForcePang")) ReadForcePang(token, cell);
      if (StartsWith(token, "Dish")) ReadDish(token, cell);
      if (StartsWith(token, "Ticket") && !ReadTicket(token, column, row, cell)) return false;
      if (token == "Entrance") {
        if (row == data_.rows - 1) return Fail("\"Entrance\" on the last row would leave the column");
        cell.entrance = true;
      }
      if (token == "NotDrag") cell.notDrag = true;
    }
    // Ice or stone without hit points is gone before the first move, and a mission on it is won.
    const bool makesTile = !cell.isHole() && (!cell.isNull || cell.fixedSpawn);
    // Checked after the loop because state and hit points may come in either order: "2+Ice" reads
    // the same as "Ice+2".
    const bool hard = cell.state == TileState::Ice || cell.state == TileState::Stone;
    if (makesTile && hard && cell.brokenHP <= 0)
      return Fail(std::string(puzzle::Name(cell.state)) + " needs at least 1 hit point, not " +
                  std::to_string(cell.brokenHP) + ": " + Quoted(text));
    // Every hole shares one placeholder, which must stay a plain hole.
    bool decorated = cell.state != TileState::Empty || cell.special != SpecialTileType::Normal || hpToken ||
                     cell.isTransformTile;
    if (cell.isHole() && decorated) Warn("a hole takes no state, special, hit points or transform: " + Quoted(text));
    return true;
  }

  static void ReadHindrance(std::string_view token, StageCell& cell) {
    // Only the ending of the token counts, so whatever stands between "Hindrance" and the
    // direction is ignored; without a direction nothing is added.
    for (Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
      if (EndsWith(token, puzzle::Name(d))) {
        cell.objects.push_back(StageHindrance{d});
        return;
      }
    }
  }

  bool ReadConveyor(std::string_view token, StageCell& cell) {
    std::vector<std::string_view> parts = Split(token, '_');
    if (parts.size() < 2) return Fail("conveyor " + Quoted(token) + " is cut short: it needs a direction");
    std::optional<Direction> direction = Global::ParseEnum<Direction>(parts[1]);
    if (!direction || *direction == Direction::None)
      return Fail("conveyor direction " + Quoted(parts[1]) + " is not Left, Right, Up or Down");
    // {-1, -1} stands for no target. "Conveyor_Right" keeps it, and "Conveyor_Right_4_0" teleports
    // to column 4, row 0.
    StageConveyor conveyor{*direction, false, {-1, -1}};
    if (parts.size() >= 4) {
      std::optional<int> tx = ParseInt(parts[2]);
      std::optional<int> ty = ParseInt(parts[3]);
      if (!tx || !ty) return Fail("conveyor " + Quoted(token) + " needs an integer teleport column and row");
      conveyor.isTeleport = true;
      conveyor.teleport = {*tx, *ty};
    }
    cell.objects.push_back(conveyor);
    return true;
  }

  static void ReadForcePang(std::string_view token, StageCell& cell) {
    std::vector<std::string_view> parts = Split(token, '_');
    // "ForcePang_Ice" and "ForcePang_2" give the same state.
    if (parts.size() >= 2)
      if (auto state = ParseStateNameOrNumber(parts[1])) cell.forcePang = state;
  }

  static void ReadDish(std::string_view token, StageCell& cell) {
    std::vector<std::string_view> parts = Split(token, '_');
    StageDish dish;
    if (parts.size() >= 3)
      if (auto hp = ParseInt(parts[1])) dish.hp = *hp;
    cell.objects.push_back(dish);
  }

  bool ReadTicket(std::string_view token, int column, int row, StageCell& cell) {
    std::vector<std::string_view> parts = Split(token, '_');
    std::optional<int> width = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
    std::optional<int> height = parts.size() > 2 ? ParseInt(parts[2]) : std::nullopt;
    if (!width || !height) return Fail("ticket " + Quoted(token) + " is cut short: it needs an integer width and height");
    // A ticket reaches right and down from its own cell: with 7 columns, one at column 5 may have
    // width 2 (5 + 2 = 7) but not 3.
    if (*width < 0 || *height < 0 || column + *width > data_.columns || row + *height > data_.rows)
      return Fail("ticket " + Quoted(token) + " leaves the board");
    cell.objects.push_back(StageTicket{*width, *height, parts.size() >= 4 && parts[3] == "Fake"});
    return true;
  }

  std::string_view text_;
  StageData data_;
  int line_ = 0;
  int tileListLine_ = 1;
  // Doubles as the index of the next row, and once above 0 it locks the board size.
  int rowsRead_ = 0;
  std::string error_;
};

}  // namespace

std::variant<StageData, StageFileError> ReadStageFile(std::string_view text, const std::string& fileName) {
  return StageReader(text, fileName).Read();
}

std::string StageResourcePath(int stageNumber) {
  // A 32-bit int takes at most 11 characters with its sign, so 16 leave room for the terminator.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", stageNumber);
  // The number is padded to four digits but never cut: 7 ends the path in Stage0007, 12345 in
  // Stage12345.
  return std::string("PuzzleStage/StageData/Stage") + digits;
}
