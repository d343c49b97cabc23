/*
 * Runs the simulator as a separate program and judges it by its exit code, its standard output and
 * its error text. The fixture quotes the arguments into a shell command, sends both streams to
 * files in a temporary folder and parses the output as one JSON value a line. Tests then pick
 * events by name or compare the raw text. They check the exit code before the events, so that a
 * failed run reports its error text.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ProgramText.h"
#include "tests/support/TempDir.h"

using nlohmann::json;

namespace {

using testsupport::ReadText;
using testsupport::ShellQuoted;

struct SimRun {
  int exitCode = -1;
  std::vector<json> lines;
  std::string output;
  std::string errors;

  std::vector<json> Events(const std::string& name) const {
    std::vector<json> found;
    // A const json needs the key to be present for operator[], so call this on runs whose lines
    // all carry "event".
    for (const json& line : lines)
      if (line["event"] == name) found.push_back(line);
    return found;
  }
};

std::string Stage(const std::string& name) { return (testsupport::FixtureDir() / "stages" / name).string(); }

class ObjectsSim : public testing::Test {
 protected:
  SimRun Sim(const std::vector<std::string>& args) {
    // Appended piece by piece: GCC 12 misreads `" " + std::string` as an overlapping copy.
    std::string command = ShellQuoted(NUBLING_SIM_TOOL);
    for (const std::string& arg : args) command.append(" ").append(ShellQuoted(arg));
    command.append(" >").append(ShellQuoted((dir / "out").string())).append(" 2>").append(ShellQuoted((dir / "err").string()));
    SimRun run;
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code itself; -1 stays for a command that did
    // not exit normally.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = ReadText(dir / "out");
    run.errors = ReadText(dir / "err");
    std::istringstream out(run.output);
    // A line that is not JSON makes parse throw, which fails the test, so the tool's plain
    // messages belong on the error stream.
    for (std::string line; std::getline(out, line);) run.lines.push_back(json::parse(line));
    return run;
  }

  testsupport::TempDir dir;
};

}  // namespace

TEST_F(ObjectsSim, BoardEventsCarryTheDishesAndTickets) {
  const SimRun run = Sim({Stage("objects_mixed.csv")});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::vector<json> boards = run.Events("board");
  ASSERT_FALSE(boards.empty());
  const json& first = boards.front();
  ASSERT_EQ(first["dishes"].size(), 2u);
  EXPECT_EQ(first["dishes"][0]["hp"], 8);
  for (const json& dish : first["dishes"]) {
    EXPECT_GE(dish["x"], 0);
    EXPECT_LE(dish["x"], 7);  // the whole block stays on the 9 × 9 board
  }
  // In the order the board made them: column by column.
  EXPECT_EQ(first["tickets"], json::parse(R"([{"x":3,"y":7,"w":3,"h":2,"screens":6,"opened":false,"fake":false},)"
                                          R"({"x":6,"y":0,"w":2,"h":2,"screens":4,"opened":false,"fake":true}])"));
}

TEST_F(ObjectsSim, ItemsComeFromTheGivenStockAndAnEmptyStockRefusesThem) {
  const SimRun run = Sim({"--items", "Bomb=1,AddMoveCount=1", Stage("item_row.csv"), "item:Bomb:5,5", "item:Bomb:2,2",
                          "item:HealthDrink:2,2", "item:AddMoveCount"});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  const std::vector<json> moves = run.Events("move");
  ASSERT_EQ(moves.size(), 4u);
  // The one Bomb is spent by the first move, so the second is refused, as is the HealthDrink that
  // was never stocked. Refusals still emit a move event but leave the count at 9; AddMoveCount
  // raises it by 3 to 12.
  const std::vector<std::pair<bool, int>> expected{{true, 9}, {false, 9}, {false, 9}, {true, 12}};
  for (size_t i = 0; i < moves.size(); ++i) {
    EXPECT_EQ(moves[i]["accepted"], expected[i].first) << moves[i].dump();
    EXPECT_EQ(moves[i]["movesLeft"], expected[i].second) << moves[i].dump();
  }
}

TEST_F(ObjectsSim, SameSeedSameGame) {
  const SimRun first = Sim({"--seed", "7", "--items", "Bomb=2", Stage("objects_mixed.csv"), "item:Bomb:4,1", "bot*"});
  const SimRun second = Sim({"--seed", "7", "--items", "Bomb=2", Stage("objects_mixed.csv"), "item:Bomb:4,1", "bot*"});
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  // The whole output is compared as text, so a difference in a single event or in the order of
  // fields fails the test.
  EXPECT_EQ(first.output, second.output);
}

TEST_F(ObjectsSim, AnOpenBeltIsALoadError) {
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // tool reads it. The belt runs right from column 0 to column 1, then down into row 1, where no
  // conveyor follows; the belt row is the file's fourth line, hence ":4:".
  std::ofstream(dir / "open.csv")
      << "Puzzle Size,3,3\nTile List,Muffin,Cake,Candy\nMove,5\nConveyor_Right,Conveyor_Down\n";
  const SimRun run = Sim({(dir / "open.csv").string()});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.errors.find("open.csv:4: the conveyor at column 1, row 0 leads to column 1, row 1"), std::string::npos)
      << run.errors;
}

// Dishes, a teleport belt and tickets, played to the end by the greedy bot on a hundred seeds.
TEST_F(ObjectsSim, AStageOfEveryObjectPlaysToItsEnd) {
  const SimRun run = Sim({"--bench", "100", Stage("objects_mixed.csv")});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.errors.find("stalled"), std::string::npos) << run.errors;
  // A bench prints one summary line for all its games instead of their events.
  ASSERT_EQ(run.lines.size(), 1u);
  EXPECT_EQ(run.lines[0]["runs"], 100);
  EXPECT_GT(run.lines[0]["wins"], 0);
}
