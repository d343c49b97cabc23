/*
 * Runs the content tool's check command as a separate process on temporary copies of the shipped
 * resources and compares what it reports with what was broken. Each case is a function that
 * damages one copy and returns the file, line and text the tool must name, so it has to run before
 * the tool does. The tool's output lines and exit code come back together, and a match needs place
 * and text in the same line. One further test covers a finding that is only a warning and must
 * leave the exit code at 0.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

struct CheckRun {
  // Stays -1 when the tool could not be started or did not exit normally. No test expects that
  // value, so such a run cannot pass for a result.
  int exitCode = -1;
  std::vector<std::string> lines;
};

CheckRun RunChecker(const fs::path& resources) {
  // The tool's path is a string literal from the build, joined to its neighbours at compile time.
  // The quotes keep paths with spaces in one piece, and only standard output is read, since errors
  // are sent to /dev/null.
  const std::string command = "\"" NUBLING_CONTENT_TOOL "\" check --resources \"" + resources.string() + "\" 2>/dev/null";
  CheckRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::string line;
  // The character is kept as an int so that EOF stays distinct from a byte of value 255. Reading
  // goes on to the end of the output, so the tool cannot block on a full pipe while pclose waits
  // for it.
  for (int c; (c = std::fgetc(pipe)) != EOF;) {
    if (c != '\n') {
      line.push_back(static_cast<char>(c));
      continue;
    }
    run.lines.push_back(line);
    line.clear();
  }
  const int status = pclose(pipe);
  // WEXITSTATUS has a meaning only for a process that exited by itself; every other end is
  // reported as -1.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A file that cannot be opened reads as an empty string, so a missing table shows up as one
// without lines.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// A final newline does not produce an extra empty entry. Entry i is therefore line i + 1 of the
// file, and the size is the number of the last line.
std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::istringstream in(ReadText(file));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Ends each line with a newline, so a table that is read, changed and written back keeps its line
// numbers.
void WriteLines(const fs::path& file, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  WriteText(file, text);
}

// The 1-based line of a table whose text starts with `start`.
int LineStartingWith(const fs::path& file, const std::string& start) {
  // Searching backwards from position 0 can match only at the very start of a line. The result is
  // 0 when no line matches, which is no valid line number.
  const std::vector<std::string> lines = Lines(file);
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind(start, 0) == 0) return static_cast<int>(i) + 1;
  return 0;
}

// Replaces the line of a table that starts with `start` and gives its 1-based number.
int ReplaceLineStartingWith(const fs::path& file, const std::string& start, const std::string& line) {
  std::vector<std::string> lines = Lines(file);
  const int number = LineStartingWith(file, start);
  // If no line matched, number is 0 and the index wraps round to a huge value, so at() throws
  // instead of changing the wrong row.
  lines.at(static_cast<size_t>(number - 1)) = line;
  WriteLines(file, lines);
  return number;
}

// What a broken copy must make the checker say: a line that starts with "FILE:LINE:" and holds the
// text.
struct Expected {
  fs::path file;
  // 0 stands for a fault that belongs to no line, such as a file that is gone.
  int line = 0;
  std::string text;
};

struct BrokenCopy {
  const char* name;
  // Breaks the copy and states the expectation in one step, because several line numbers are known
  // only from the edited table.
  std::function<Expected(const fs::path& resources)> breakIt;
};

// Test names and failure messages show the case by name.
void PrintTo(const BrokenCopy& broken, std::ostream* out) { *out << broken.name; }

// Has to name a room of the shipped tables, since the cases look up its rows by this text.
const char* const kDefaultRoom = "Bunbear Livingroom";

const std::vector<BrokenCopy>& Cases() {
  // Built on the first call and kept from then on, so the list does not depend on the order in
  // which static objects are set up.
  static const std::vector<BrokenCopy> cases{
      {"MissingPicture",
       [](const fs::path& r) {
         const std::string first = Lines(r / "DB/Nubling.csv").at(1);
         const std::string id = first.substr(0, first.find(','));
         fs::remove(r / "Nubling" / (id + ".svg"));
         return Expected{r / "DB/Nubling.csv", 2, "no picture \"Nubling/" + id + "\""};
       }},
      {"RoomWithoutLegend",
       [](const fs::path& r) {
         std::vector<std::string> lines = Lines(r / "DB/Nubling.csv");
         // The commas on both sides restrict the match to whole neighbouring fields. Each matching
         // row of the room becomes Epic, because a single Legend left over would satisfy the
         // checker.
         const std::string legend = std::string(",") + kDefaultRoom + ",Legend,";
         for (std::string& line : lines)
           if (auto at = line.find(legend); at != std::string::npos) line.replace(at, legend.size(), std::string(",") + kDefaultRoom + ",Epic,");
         WriteLines(r / "DB/Nubling.csv", lines);
         return Expected{r / "DB/Room.csv", LineStartingWith(r / "DB/Room.csv", kDefaultRoom),
                         "has no Legend Nubling"};
       }},
      {"BeltThatDoesNotClose",
       [](const fs::path& r) {
         // The piece at (1, 0) leads down into a cell without a belt.
         WriteText(r / "PuzzleStage/StageData/Stage0001.csv",
                   "Puzzle Size,4,4\nTile List,Muffin,Cake,Candy\nMission,Fruit,10\nMove,10\n"
                   "Conveyor_Right,Conveyor_Down,Normal,Normal\nConveyor_Up,Normal,Normal,Normal\n"
                   "Normal,Normal,Normal,Normal\nNormal,Normal,Normal,Normal\n");
         return Expected{r / "PuzzleStage/StageData/Stage0001.csv", 5, "close"};
       }},
      {"MissingPhrase",
       [](const fs::path& r) {
         std::vector<std::string> lines = Lines(r / "Localization/Phrases.csv");
         // The comma after the name keeps phrases that merely begin with the same words.
         const std::string name = std::string("Room ") + kDefaultRoom + ",";
         std::erase_if(lines, [&](const std::string& line) { return line.rfind(name, 0) == 0; });
         WriteLines(r / "Localization/Phrases.csv", lines);
         // The report is expected at the room's row, which needs the phrase, not in the phrase
         // table, where no row is left to point to.
         return Expected{r / "DB/Room.csv", LineStartingWith(r / "DB/Room.csv", kDefaultRoom),
                         std::string("no Korean phrase \"Room ") + kDefaultRoom + "\""};
       }},
      {"PhraseWithUnknownToken",
       [](const fs::path& r) {
         const fs::path table = r / "Localization/Phrases.csv";
         std::vector<std::string> lines = Lines(table);
         lines.push_back("Button OK Typo,{[Nmae]} 확인");
         WriteLines(table, lines);
         // The new row is the last one, so the table's size is its 1-based number.
         return Expected{table, static_cast<int>(lines.size()), "embeds \"{[Nmae]}\""};
       }},
      {"MissingSound",
       [](const fs::path& r) {
         fs::remove(r / "Sounds/SFX/32. Move Tile.wav");
         return Expected{r / "Sounds/SFX/32. Move Tile.wav", 0, "no sound \"Sounds/SFX/32. Move Tile\""};
       }},
      {"StageWithoutFile",
       [](const fs::path& r) {
         fs::remove(r / "PuzzleStage/StageData/Stage0002.csv");
         // The row in the stage list stays and now refers to nothing. The comma keeps "2," from
         // matching stage 20.
         return Expected{r / "DB/Stage List.csv", LineStartingWith(r / "DB/Stage List.csv", "2,"),
                         "stage 2 has no stage file"};
       }},
      {"TableContentError",
       [](const fs::path& r) {
         std::vector<std::string> lines = Lines(r / "DB/Room.csv");
         // The row is well formed except for its second field, which holds the name the message
         // must contain.
         lines.push_back("Lost Attic,Nowhere Town,,");
         WriteLines(r / "DB/Room.csv", lines);
         return Expected{r / "DB/Room.csv", static_cast<int>(lines.size()), "Nowhere Town"};
       }},
      {"AffectionBoostOffer",
       [](const fs::path& r) {
         std::vector<std::string> lines = Lines(r / "DB/Shop Item.csv");
         lines.push_back("Heart Charm,Shop/Icon/Sparkle Pouch,AffectionBoost,2,600,Gem,10,False");
         WriteLines(r / "DB/Shop Item.csv", lines);
         return Expected{r / "DB/Shop Item.csv", static_cast<int>(lines.size()), "an AffectionBoost does nothing"};
       }},
      {"OfferForNoGems",
       [](const fs::path& r) {
         const fs::path table = r / "DB/Shop Item.csv";
         // The breaking happens inside the braces: ReplaceLineStartingWith rewrites the row and
         // returns its line number. Only the gem price is 0; the pack still grants something, so
         // the price is what gets reported.
         return Expected{table,
                         ReplaceLineStartingWith(table, "Cow Bottle Pack,",
                                                 "Cow Bottle Pack,Shop/Icon/Cow Bottle Pack,Milk,5,1,Gem,0,False"),
                         "a gem price must be positive"};
       }},
      {"OfferOfNothing",
       [](const fs::path& r) {
         const fs::path table = r / "DB/Shop Item.csv";
         // The reverse of the case above: a valid price of 9 gems, with both amounts at 0.
         return Expected{table,
                         ReplaceLineStartingWith(table, "Boom Ball Pack,",
                                                 "Boom Ball Pack,Shop/Icon/Boom Ball Pack,Bomb,0,0,Gem,9,False"),
                         "grants nothing"};
       }},
      {"CareWithoutItsPicture",
       [](const fs::path& r) {
         fs::remove(r / "Shop/Nanny Owl.svg");
         // Only the picture is removed, so the report points to the care row that asks for it.
         return Expected{r / "DB/Shop Care.csv", LineStartingWith(r / "DB/Shop Care.csv", "Nanny Owl,"),
                         "no picture \"Shop/Nanny Owl\""};
       }},
      {"CareWithoutItsAnimations",
       [](const fs::path& r) {
         fs::remove(r / "Babysitter/Nanny Owl.json");
         return Expected{r / "DB/Shop Care.csv", LineStartingWith(r / "DB/Shop Care.csv", "Nanny Owl,"),
                         "no animation set \"Babysitter/Nanny Owl\""};
       }},
      {"CareWithoutPoses",
       [](const fs::path& r) {
         std::vector<std::string> lines = Lines(r / "DB/Care.csv");
         std::erase_if(lines, [](const std::string& line) { return line.rfind("Nanny Owl,", 0) == 0; });
         WriteLines(r / "DB/Care.csv", lines);
         return Expected{r / "DB/Care.csv", 0, "the babysitter \"Nanny Owl\" has no pose in room"};
       }},
      {"SvgWithFilter",
       [](const fs::path& r) {
         WriteText(r / "Egg/Common.svg",
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\" viewBox=\"0 0 8 8\">\n"
                   "<defs><filter id=\"blur\"/></defs>\n<rect width=\"8\" height=\"8\" fill=\"#FFF4E0\"/>\n</svg>\n");
         return Expected{r / "Egg/Common.svg", 2, "element <filter> is not drawn by the game"};
       }},
  };
  return cases;
}

class ContentCheck : public testing::TestWithParam<BrokenCopy> {
 protected:
  void SetUp() override {
    // GoogleTest makes a new fixture object for each case, so each one damages its own full copy
    // and neither the shipped resources nor another case sees the change.
    fs::copy(NUBLING_SHIPPED_RESOURCES, resources_, fs::copy_options::recursive);
  }

  // Must be declared before resources_: members are initialised in the order of declaration, and
  // the path below is built from this one.
  testsupport::TempDir dir_;
  const fs::path resources_ = dir_ / "resources";
};

// Place and text have to be in the same output line; the right text reported for another file or
// line does not count.
bool HasLine(const CheckRun& run, const std::string& prefix, const std::string& text) {
  for (const std::string& line : run.lines)
    if (line.rfind(prefix, 0) == 0 && line.find(text) != std::string::npos) return true;
  return false;
}

// A hole shares one placeholder with every other hole, so the game ignores state tokens on it; the
// checker points them out without failing the content.
TEST(ContentCheckWarnings, AHoleWithAStateIsAWarningOnly) {
  testsupport::TempDir dir;
  const fs::path resources = dir / "resources";
  fs::copy(NUBLING_SHIPPED_RESOURCES, resources, fs::copy_options::recursive);
  const fs::path stage = resources / "PuzzleStage/StageData/Stage0001.csv";
  WriteText(stage, "Puzzle Size,4,4\nTile List,Muffin,Cake,Candy\nMission,Fruit,10\nMove,10\n"
                   "Normal,Empty+Stone,Normal,Normal\nNormal,Normal,Normal,Normal\n"
                   "Normal,Normal,Normal,Normal\nNormal,Normal,Normal,Normal\n");
  const CheckRun run = RunChecker(resources);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(HasLine(run, stage.generic_string() + ":5:", "warning:"));
}

TEST_P(ContentCheck, FindsTheFaultOfABrokenCopy) {
  const Expected expected = GetParam().breakIt(resources_);
  const CheckRun run = RunChecker(resources_);
  // Exactly 1, the code for faulty content; a tool that did not run gives -1 and fails here.
  EXPECT_EQ(run.exitCode, 1);
  const std::string prefix = expected.file.generic_string() + ":" + std::to_string(expected.line) + ":";
  // The whole output goes into the failure message, so a changed wording or line number can be
  // read off at once.
  std::string output;
  for (const std::string& line : run.lines) output += line + "\n";
  EXPECT_TRUE(HasLine(run, prefix, expected.text)) << "expected a line starting " << prefix << " with \"" << expected.text << "\"; got:\n" << output;
}

// The case names become part of the test names, so they must be unique and use only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Faults, ContentCheck, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<BrokenCopy>& test) { return std::string(test.param.name); });

}  // namespace
