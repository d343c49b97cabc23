/*
 * Feeds stage text held in string literals to ReadStageFile and checks both outcomes it can
 * return: a filled StageData, or a StageFileError whose message starts with the file name and a
 * line number. Tests of good input go through Read, which moves the parsed stage out so that its
 * cells, missions and warnings can be checked. The table of bad input goes through ErrorOf, which
 * turns the outcome into one string to compare. Nothing is read from disk: "Stage.csv" is just the
 * name the messages carry.
 */
#include <gtest/gtest.h>

#include "puzzle/StageFile.h"

using puzzle::Direction;
using puzzle::MissionType;
using puzzle::SpecialTileType;
using puzzle::TileState;
using puzzle::TileType;

namespace {

// Assigns the stage on success alone, so callers wrap this in ASSERT_TRUE: after a failed load the
// later checks would run on a default StageData. The reader's own message becomes the failure
// text.
testing::AssertionResult Read(const std::string& text, StageData& stage) {
  auto result = ReadStageFile(text, "Stage.csv");
  if (auto* error = std::get_if<StageFileError>(&result)) return testing::AssertionFailure() << error->message;
  stage = std::get<StageData>(std::move(result));
  return testing::AssertionSuccess();
}

// Gives "loaded" for text that parses, so a broken stage that is wrongly accepted shows up as a
// plain string mismatch and not as an exception from std::get.
std::string ErrorOf(const std::string& text) {
  auto result = ReadStageFile(text, "Stage.csv");
  return std::holds_alternative<StageFileError>(result) ? std::get<StageFileError>(result).message : "loaded";
}

const std::string kHead = "Puzzle Size,3,3\nTile List,Muffin,Cake,Candy\n";

}  // namespace

TEST(StageFile, ReadsSizeSettingsAndRows) {
  StageData stage;
  ASSERT_TRUE(Read(kHead + "Move,25\nSpecialFoodMin,2\nTransformPercentage,12.5\nMuffin,Cake\nNull,,Candy\n", stage));
  EXPECT_EQ(stage.columns, 3);
  EXPECT_EQ(stage.rows, 3);
  EXPECT_EQ(stage.moveRemain, 25);
  EXPECT_EQ(stage.specialFoodMin, 2);
  EXPECT_FLOAT_EQ(stage.transformTilePercentage, 12.5f);
  EXPECT_EQ(stage.cell(0, 0).colour, TileType::Muffin);
  EXPECT_EQ(stage.cell(1, 0).colour, TileType::Cake);
  // Cells a short row does not reach stay empty, as do blank and "Null" cells.
  EXPECT_TRUE(stage.cell(2, 0).isNull);
  // Cells are addressed column first. (0, 1) is the "Null" that starts the second row, (1, 1) the
  // blank field after it, and (0, 2) lies in the row the file never gives.
  EXPECT_TRUE(stage.cell(0, 1).isNull);
  EXPECT_TRUE(stage.cell(1, 1).isNull);
  EXPECT_TRUE(stage.cell(0, 2).isNull);
  EXPECT_EQ(stage.rowLines, (std::vector<int>{6, 7}));
}

TEST(StageFile, FieldsPastTheLastColumnAreIgnored) {
  StageData stage;
  // With three columns the fourth and fifth fields must not even be parsed: a bad conveyor
  // direction or a ticket without a size inside the board would stop the load.
  ASSERT_TRUE(Read(kHead + "Muffin,Cake,Candy,Conveyor_Nowhere,Ticket_x\n", stage));
  EXPECT_EQ(stage.cell(2, 0).colour, TileType::Candy);
}

TEST(StageFile, CellTokensCombine) {
  StageData stage;
  // Tokens in one cell are joined by "+". The size asks for four rows but three are given, which
  // keeps "Entrance" off the last row, where it would be an error.
  ASSERT_TRUE(Read("Puzzle Size,3,4\nTile List,Muffin,Cake,Candy\n"
                   "Stone+3,Empty,Null+FixedSpawn+Ice\n"
                   "Muffin+Horizontal+Transform,Invisible,ForcePang_SpecialFood\n"
                   "Cake+Ice+1,NotDrag+Entrance,ForcePang_6\n",
                   stage));
  const StageCell& stone = stage.cell(0, 0);
  EXPECT_FALSE(stone.colour.has_value());  // a random colour
  EXPECT_EQ(stone.state, TileState::Stone);
  EXPECT_EQ(stone.brokenHP, 3);
  // "Empty" makes a hole, while "Null" in the next cell leaves out the tile but still takes a
  // fixed spawn and a state.
  EXPECT_TRUE(stage.cell(1, 0).isHole());
  const StageCell& spawn = stage.cell(2, 0);
  EXPECT_TRUE(spawn.isNull);
  EXPECT_TRUE(spawn.fixedSpawn);
  EXPECT_EQ(spawn.state, TileState::Ice);
  const StageCell& line = stage.cell(0, 1);
  EXPECT_EQ(line.special, SpecialTileType::Horizontal);
  EXPECT_TRUE(line.isTransformTile);
  EXPECT_TRUE(stage.cell(1, 1).invisible);
  EXPECT_EQ(stage.cell(2, 1).forcePang, TileState::SpecialFood);
  // ForcePang_6 must mean the same as ForcePang_SpecialFood, so stage files depend on the number
  // behind that state: renumbering the enum would change them.
  EXPECT_EQ(stage.cell(2, 2).forcePang, TileState::SpecialFood);  // a state given by number
  // A bare number in a cell sets the hit points, as the 3 does for the stone above.
  EXPECT_EQ(stage.cell(0, 2).brokenHP, 1);
  EXPECT_TRUE(stage.cell(1, 2).notDrag);
}

TEST(StageFile, BoardObjectTokens) {
  StageData stage;
  // The conveyors close into two rings. Right, Down, Left and Up circle the cells (1, 0), (2, 0),
  // (2, 1) and (1, 1); in column 4 the belts run down rows 2 to 4, and the last one teleports back
  // to row 2.
  ASSERT_TRUE(Read("Puzzle Size,5,5\nTile List,Muffin,Cake,Candy\n"
                   "HindranceRight+Hindrance_Up+HindranceSideways,Conveyor_Right,Conveyor_Down,Dish_5,Dish_5_x\n"
                   "Ticket_2_2,Conveyor_Up,Conveyor_Left,Ticket_1_3_Fake\n"
                   ",,,,Conveyor_Down\n"
                   ",,,,Conveyor_Down\n"
                   ",,,,Conveyor_Down_4_2\n",
                   stage));
  const auto& walls = stage.cell(0, 0).objects;
  // Three wall tokens give two walls. "HindranceRight" and "Hindrance_Up" both count, with or
  // without the underscore; "HindranceSideways" is dropped without an error. The size is asserted
  // because the next lines index into the list.
  ASSERT_EQ(walls.size(), 2u);  // a wall with no direction ending is no wall
  EXPECT_EQ(std::get<StageHindrance>(walls[0]).direction, Direction::Right);
  EXPECT_EQ(std::get<StageHindrance>(walls[1]).direction, Direction::Up);
  const auto& plain = std::get<StageConveyor>(stage.cell(2, 0).objects[0]);
  EXPECT_EQ(plain.direction, Direction::Down);
  EXPECT_FALSE(plain.isTeleport);
  const auto& teleport = std::get<StageConveyor>(stage.cell(4, 4).objects[0]);
  // Two integers after the direction turn a conveyor into a teleport, column before row.
  EXPECT_TRUE(teleport.isTeleport);
  EXPECT_EQ(teleport.teleport, (puzzle::Cell{4, 2}));
  EXPECT_EQ(std::get<StageDish>(stage.cell(3, 0).objects[0]).hp, 10);  // two parts keep the default
  // A third part, whatever its text, is what makes the 5 count: "Dish_5" alone is read as 10.
  EXPECT_EQ(std::get<StageDish>(stage.cell(4, 0).objects[0]).hp, 5);
  const auto& ticket = std::get<StageTicket>(stage.cell(0, 1).objects[0]);
  EXPECT_EQ(ticket.width, 2);
  EXPECT_EQ(ticket.height, 2);
  EXPECT_FALSE(ticket.isFake);
  EXPECT_TRUE(std::get<StageTicket>(stage.cell(3, 1).objects[0]).isFake);
}

TEST(StageFile, Missions) {
  StageData stage;
  // The fields after "Mission" are read as pairs of key and value. The pair with a blank key is
  // dropped, the two Fruit pairs go to the colour counts in file order, and Ice, Stone and
  // RandomBox become the three typed missions.
  ASSERT_TRUE(Read("Puzzle Size,3,3\nTile List,Muffin,Muffin,Cake,Candy\n"
                         "Mission,Ice,All,Stone,x,Fruit,20,,5,Fruit,15,RandomBox,4\n", stage));
  ASSERT_EQ(stage.missions.size(), 1u);
  const StageMissionRecord& record = stage.missions[0];
  ASSERT_EQ(record.typed.size(), 3u);
  EXPECT_EQ(record.typed[0].type, MissionType::Ice);
  EXPECT_TRUE(record.typed[0].isAllClear);
  EXPECT_EQ(record.typed[1].type, MissionType::Stone);  // a count that is not a number is 0
  // Typed missions are lenient about a bad count, colour missions are not: "Mission,Fruit,many" in
  // the table of broken stages stops the load.
  EXPECT_EQ(record.typed[1].count, 0);
  EXPECT_EQ(record.typed[2].type, MissionType::RandomBox);
  EXPECT_EQ(record.typed[2].count, 4);
  EXPECT_EQ(record.colourCounts, (std::vector<int>{20, 15}));
  // The repeated muffin weighs draws but is one colour for the missions.
  EXPECT_EQ(record.colours, (std::vector<TileType>{TileType::Muffin, TileType::Cake, TileType::Candy}));
}

TEST(StageFile, TileListSkipsWhatIsNoColour) {
  StageData stage;
  // "Pizza", the blank field and 99 are passed over without an error, while 2 is accepted as the
  // number of Cake. Candy is needed as well, since fewer than three distinct colours would fail
  // the load.
  ASSERT_TRUE(Read("Puzzle Size,2,2\nTile List,Muffin,Pizza,,2,99,Candy\n", stage));
  EXPECT_EQ(stage.ableTileTypes, (std::vector<TileType>{TileType::Muffin, TileType::Cake, TileType::Candy}));
}

TEST(StageFile, StageNumbersHaveAtLeastFourDigits) {
  // Four digits is a minimum width, not a limit: 3 is padded with zeros and 12345 keeps all five
  // digits.
  EXPECT_EQ(StageResourcePath(3), "PuzzleStage/StageData/Stage0003");
  EXPECT_EQ(StageResourcePath(12345), "PuzzleStage/StageData/Stage12345");
}

TEST(StageFile, HolesKeepNoDecoration) {
  StageData stage;
  // Decorating a hole is a warning and the stage still loads. The second, plain "Empty" must add
  // none, hence exactly one warning.
  ASSERT_TRUE(Read(kHead + "Empty+Stone+3,Empty\n", stage));
  ASSERT_EQ(stage.warnings.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this checks the prefix and
  // leaves the rest of the wording free.
  EXPECT_EQ(stage.warnings[0].rfind("Stage.csv:3: ", 0), 0u);
}

// Holds a whole stage file and the whole message expected for it. Both point at string literals,
// which outlive the copies the test framework makes.
struct BrokenStage {
  const char* text;
  const char* error;
};

class StageFileErrors : public testing::TestWithParam<BrokenStage> {};

// Compares the complete message, so a change of wording or of the reported line has to be made in
// the table too.
TEST_P(StageFileErrors, StopTheLoadWithFileAndLine) { EXPECT_EQ(ErrorOf(GetParam().text), GetParam().error); }

INSTANTIATE_TEST_SUITE_P(
    Broken, StageFileErrors,
    testing::Values(
        BrokenStage{"Tile List,Muffin,Cake,Candy\nMuffin\n", "Stage.csv:2: board row before \"Puzzle Size\""},
        BrokenStage{"Puzzle Size,three,3\n", "Stage.csv:1: \"Puzzle Size\" needs two integers, X and Y"},
        BrokenStage{"Puzzle Size,3\n", "Stage.csv:1: \"Puzzle Size\" needs two integers, X and Y"},
        BrokenStage{"Puzzle Size,3,1\n", "Stage.csv:1: \"Puzzle Size\" 3 x 1 is outside 1..32 columns and 2..32 rows"},
        BrokenStage{"Puzzle Size,100000,100000\n",
                    "Stage.csv:1: \"Puzzle Size\" 100000 x 100000 is outside 1..32 columns and 2..32 rows"},
        BrokenStage{"Puzzle Size,2,2\nTile List,Muffin\nMove,lots\n", "Stage.csv:3: \"Move\" needs an integer"},
        BrokenStage{"Puzzle Size,2,2\nTile List,Muffin\nSpecialFoodMin\n", "Stage.csv:3: \"SpecialFoodMin\" needs an integer"},
        BrokenStage{"Puzzle Size,2,2\nTile List,Muffin\nTransformPercentage,12.5.1\n",
                    "Stage.csv:3: \"TransformPercentage\" needs a decimal number"},
        BrokenStage{"Puzzle Size,2,2\nTile List,Muffin\nTransformPercentage,1e2\n",
                    "Stage.csv:3: \"TransformPercentage\" needs a decimal number"},
        BrokenStage{"Puzzle Size,2,2\nTile List,Muffin\nMuffin\nMuffin\nMuffin\n",
                    "Stage.csv:5: more board rows than \"Puzzle Size\" allows (2)"},
        BrokenStage{"Puzzle Size,2,2\nTile List,Muffin\nMuffin\nPuzzle Size,3,3\n",
                    "Stage.csv:4: \"Puzzle Size\" must come before the first board row"},
        BrokenStage{"Puzzle Size,2,2\nTile List,Muffin\nMission,Fruit,many\n",
                    "Stage.csv:3: colour mission \"Fruit\" needs an integer count, not \"many\""},
        BrokenStage{"Puzzle Size,2,2\nTile List,Muffin,Muffin\nMission,Fruit,3,Berry,4\n",
                    "Stage.csv:3: 2 colour missions but only 1 distinct colours in an earlier \"Tile List\""},
        BrokenStage{"Puzzle Size,2,2\nMission,Fruit,3\nTile List,Muffin\n",
                    "Stage.csv:2: 1 colour missions but only 0 distinct colours in an earlier \"Tile List\""},
        BrokenStage{"Puzzle Size,2,2\nTile List,Muffin\nConveyor\n",
                    "Stage.csv:3: conveyor \"Conveyor\" is cut short: it needs a direction"},
        BrokenStage{"Puzzle Size,2,2\nTile List,Muffin\nConveyor_down\n",
                    "Stage.csv:3: conveyor direction \"down\" is not Left, Right, Up or Down"},
        BrokenStage{"Puzzle Size,2,2\nTile List,Muffin\nConveyor_Down_x_0\n",
                    "Stage.csv:3: conveyor \"Conveyor_Down_x_0\" needs an integer teleport column and row"},
        BrokenStage{"Puzzle Size,2,2\nTile List,Muffin\nTicket_2\n",
                    "Stage.csv:3: ticket \"Ticket_2\" is cut short: it needs an integer width and height"},
        BrokenStage{"Puzzle Size,2,2\nTile List,Muffin\nTicket_3_1\n", "Stage.csv:3: ticket \"Ticket_3_1\" leaves the board"},
        BrokenStage{"Puzzle Size,2,2\nTile List,Muffin\nMuffin\nEntrance\n",
                    "Stage.csv:4: \"Entrance\" on the last row would leave the column"},
        BrokenStage{"Tile List,Muffin,Cake,Candy\n", "Stage.csv:1: the stage has no \"Puzzle Size\""},
        BrokenStage{"Puzzle Size,2,2\nMuffin\n", "Stage.csv:1: the stage has no \"Tile List\" colour"},
        BrokenStage{"Puzzle Size,2,2\nTile List,Muffin\nMove,5\n",
                    "Stage.csv:2: the \"Tile List\" has 1 distinct colour(s); matches never stop with fewer than three"},
        BrokenStage{"Puzzle Size,2,2\nTile List,Muffin,Muffin,Cake,Empty\n",
                    "Stage.csv:2: the \"Tile List\" has 2 distinct colour(s); matches never stop with fewer than three"},
        // A typed Normal mission has no colour and could never be completed.
        BrokenStage{"Puzzle Size,2,2\nTile List,Muffin,Cake,Candy\nMission,-72,2\n",
                    "Stage.csv:3: mission key \"-72\" names no colour, so no tile ever counts for it"},
        BrokenStage{"Puzzle Size,2,2\nTile List,Muffin,Cake,Candy\nMission,Fruit,5,Normal,All\n",
                    "Stage.csv:3: mission key \"Normal\" names no colour, so no tile ever counts for it"},
        // Ice or stone without hit points would be gone before the first move.
        BrokenStage{"Puzzle Size,2,2\nTile List,Muffin,Cake,Candy\nMuffin,Ice+0\n",
                    "Stage.csv:3: Ice needs at least 1 hit point, not 0: \"Ice+0\""},
        BrokenStage{"Puzzle Size,2,2\nTile List,Muffin,Cake,Candy\nMuffin\nStone+-1\n",
                    "Stage.csv:4: Stone needs at least 1 hit point, not -1: \"Stone+-1\""},
        BrokenStage{"Puzzle Size,2,2\nTile List,Muffin,Cake,Candy\nNull+FixedSpawn+Ice+0\n",
                    "Stage.csv:3: Ice needs at least 1 hit point, not 0: \"Null+FixedSpawn+Ice+0\""}));

TEST(StageFile, NeverCrashesOnGarbage) {
  // Every byte value, stray quotes and separators: the reader answers, loaded or not.
  std::string garbage = "Puzzle Size,4,4\nTile List,Muffin,Cake,Candy\n";
  // Includes the zero byte, which std::string keeps, and the newline at 10, which splits the bytes
  // over more than one line.
  for (int i = 0; i < 256; ++i) garbage += static_cast<char>(i);
  // Each token is a known prefix or separator with nothing useful after it, so splitting it yields
  // empty or missing parts.
  garbage += "\n+,+++,_,Conveyor_,Ticket__,Dish___,ForcePang_,Hindrance\n";
  auto result = ReadStageFile(garbage, "Stage.csv");
  // A returned variant holds one of the two, so the real test is that the call comes back without
  // crashing or throwing.
  EXPECT_TRUE(std::holds_alternative<StageData>(result) || std::holds_alternative<StageFileError>(result));
}
