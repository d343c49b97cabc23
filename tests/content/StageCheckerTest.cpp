// The stage checks on stage snippets: what the game reads but could never play is a problem.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tools/content/StageChecker.h"

namespace {

// A board of null cells (filled at random when the stage starts) with a colour mission.
std::string EmptyBoard(int columns, int rows, const std::string& tileList, const std::string& mission = "Fruit,30") {
  std::string text = "Puzzle Size," + std::to_string(columns) + "," + std::to_string(rows) + "\nTile List," + tileList +
                     "\nMission," + mission + "\nMove,20\n";
  return text;
}

// The problem lines of one stage file, or "" when it passes.
std::string Problems(const std::string& text) {
  const ContentFolder folder(".");
  TableLines lines(folder);
  ContentReport report;
  StageChecker(folder, lines, report).CheckStage("Stage.csv", text);
  std::ostringstream out;
  if (report.hasProblems()) report.Print(out);
  return out.str();
}

struct Case {
  const char* name;
  std::string text;
  std::string problem;  // the start of a problem line; empty when the stage passes
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class StageChecks : public testing::TestWithParam<Case> {};

TEST_P(StageChecks, FindWhatCouldNeverBePlayed) {
  const std::string problems = Problems(GetParam().text);
  if (GetParam().problem.empty())
    EXPECT_EQ(problems, "");
  else
    EXPECT_EQ(problems.rfind(GetParam().problem, 0), 0u) << problems;
}

const std::string kFive = "Muffin,Cake,Candy,Icecream,Juice";
const std::string kSix = kFive + ",Macaron";

INSTANTIATE_TEST_SUITE_P(
    Stages, StageChecks,
    testing::Values(
        Case{"ShippedShape", EmptyBoard(8, 9, kFive), ""},
        Case{"FourColoursOnEightRows", EmptyBoard(7, 8, "Muffin,Cake,Candy,Icecream"), ""},
        Case{"SixColoursOnTheirTallestBoard", EmptyBoard(32, 21, kSix), ""},
        Case{"SixColoursOnARowMore", EmptyBoard(8, 22, kSix),
             "Stage.csv:2: 6 colours let at most 21 rows come to rest, not 22"},
        Case{"SixColoursOn32x32", EmptyBoard(32, 32, kSix),
             "Stage.csv:2: 6 colours let at most 21 rows come to rest, not 32"},
        Case{"ThreeColoursOn9x9", EmptyBoard(9, 9, "Muffin,Cake,Candy"),
             "Stage.csv:2: 3 colours let at most 5 rows come to rest, not 9"},
        Case{"TwoColoursOn9x9", EmptyBoard(9, 9, "Muffin,Cake,Muffin"),
             "Stage.csv:2: the \"Tile List\" has 2 distinct colour(s)"},
        Case{"NumericMissionKey", EmptyBoard(8, 9, kFive, "-72,2"), "Stage.csv:3: mission key \"-72\" names no colour"},
        Case{"IceWithoutHitPoints", EmptyBoard(8, 9, kFive, "Ice,All") + "Ice+0\n",
             "Stage.csv:5: Ice needs at least 1 hit point, not 0"},
        Case{"StoneWithNegativeHitPoints", EmptyBoard(8, 9, kFive, "Stone,All") + "Muffin,Stone+-3\n",
             "Stage.csv:5: Stone needs at least 1 hit point, not -3"}),
    [](const testing::TestParamInfo<Case>& test) { return std::string(test.param.name); });

}  // namespace
