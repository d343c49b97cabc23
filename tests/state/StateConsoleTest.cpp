/*
 * Runs the state console as a separate process and checks what it prints, its exit code and what
 * it leaves on disk. `Console` turns a list of words into a shell command, with "," as a word of
 * its own between operations, and reads standard output back as one JSON value per line. Each
 * operation gives a line with its result, and the last line is the player's state. Runs within one
 * test share a save folder, so a later run continues from the earlier one, while the clock and the
 * seed start the same each time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "tests/support/ProgramText.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::ReadText;
using testsupport::ShellQuoted;

// `exitCode` stays -1 when the process did not exit by itself, for example when a signal ended it.
// `state()` needs at least one line, so a run that failed has no state to ask for.
struct ConsoleRun {
  int exitCode = -1;
  std::vector<nlohmann::json> lines;
  std::string errors;
  const nlohmann::json& state() const { return lines.back(); }
};

class StateConsole : public ::testing::Test {
 protected:
  // Runs the console on this test's save folder and the fixture tables, the clock at 09:00 UTC.
  ConsoleRun Console(const std::vector<std::string>& words, const std::filesystem::path& resources = {}) {
    std::string command = ShellQuoted(NUBLING_STATE_TOOL) + " --save-dir " + ShellQuoted((dir / "save").string()) +
                          " --resources " + ShellQuoted((resources.empty() ? testsupport::FixtureDir() / "tables" : resources).string()) +
                          " --clock 2026-12-23T09:00:00Z --seed 3";
    // Quoting every word keeps an argument with a space, such as "Nanny Owl", in one piece and
    // stops the shell from interpreting any character.
    for (const std::string& word : words) command += " " + ShellQuoted(word);
    // Both files are overwritten by the next run, so their content is copied into the `ConsoleRun`
    // before returning.
    command += " >" + ShellQuoted((dir / "out").string()) + " 2>" + ShellQuoted((dir / "err").string());
    ConsoleRun run;
    const int status = std::system(command.c_str());
    // `std::system` returns a wait status, not the exit code itself, which has to be unpacked from
    // it.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream out(ReadText(dir / "out"));
    // A line that is not JSON makes `parse` throw, which fails the test, so stray output does not
    // go unnoticed.
    for (std::string line; std::getline(out, line);) run.lines.push_back(nlohmann::json::parse(line));
    run.errors = ReadText(dir / "err");
    return run;
  }

  testsupport::TempDir dir;
};

// With no operations only the state line is printed. The comparison is on the dumped text, which
// works because the JSON library keeps object keys sorted; a new field must be added here in its
// alphabetical place.
TEST_F(StateConsole, AFirstRunPrintsTheNewPlayer) {
  const ConsoleRun run = Console({});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 1u);
  EXPECT_EQ(run.lines[0].dump(),
            R"({"boostMagnification":1,"boostRemainTime":0,"breederExp":0,"breederLevel":"Beginner",)"
            R"("care":{"character":null,"log":{},"remainTime":0},"clearedStages":[],"coupons":[],)"
            R"("demandBreederExp":100,"eggChargeRemainTime":1200,"eggFullChargeTime":0,"eggTotal":5,)"
            R"("eggs":{"Common":5,"Epic":0,"Legend":0,"Rare":0},"episodes":[],"event":"state","furniture":[],"gem":0,)"
            R"("items":{"AddMoveCount":0,"AffectionBoost":0,"Bomb":0,"ExpBoost":0,"HealthDrink":0,"Milk":0},)"
            R"("nublings":[],"openRooms":["Bunbear Livingroom"]})");
}

// Eleven operations and the closing state make twelve lines. `LevelUp` is tried both before and
// after the 100 experience points that a Beginner needs, and the coupon is used, repeated and then
// misspelt in lower case.
TEST_F(StateConsole, EachOperationPrintsItsResultInOrder) {
  const ConsoleRun run = Console({"UsingEgg", "Common", ",", "UsingEgg", "Rare", ",", "LevelUp", ",", "AddBreederExp", "100", ",",
                           "LevelUp", ",", "UseCoupon", "WELCOME", ",", "UseCoupon", "WELCOME", ",", "UseCoupon",
                           "welcome", ",", "AddGem", "-5", ",", "RefillEgg", ",", "ClearStage", "2"});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 12u);
  EXPECT_EQ(run.lines[0].dump(), R"({"args":["Common"],"op":"UsingEgg","result":true})");
  std::vector<nlohmann::json> results;
  // Leaves out the last line, which is the state; writing `i + 1 <` rather than subtracting from
  // the unsigned size also keeps an empty list from wrapping round.
  for (size_t i = 0; i + 1 < run.lines.size(); ++i) results.push_back(run.lines[i]["result"]);
  EXPECT_EQ(nlohmann::json(results).dump(), R"([true,false,1,null,0,"Success","AlreadyUsed","Invalid",null,"Common",true])");
  EXPECT_EQ(run.state()["gem"], 20);  // 10 for Junior, 10 from the coupon; -5 is refused
  EXPECT_EQ(run.state()["breederLevel"], "Junior");
  EXPECT_EQ(run.state()["coupons"], nlohmann::json({"WELCOME"}));
  EXPECT_EQ(run.state()["clearedStages"], nlohmann::json({"2"}));
}

// The 57 gems come first so that adding the largest int would overflow a plain sum. -2147483648 is
// tried because it has no positive counterpart in an int. Using one egg leaves four of five, so a
// charge is running when the clock is set back.
TEST_F(StateConsole, CountsStopAtTheLargestIntAndNegativeAmountsChangeNothing) {
  const ConsoleRun run = Console({"AddGem", "57", ",", "AddGem", "2147483647", ",", "AddGem", "2147483647", ",", "UsingGem",
                                  "-2147483648", ",", "UsingGem", "-100", ",", "AddEgg", "Rare", "-3", ",", "AddItem",
                                  "Bomb", "-1", ",", "AddBreederExp", "-5", ",", "UsingEgg", "Common", ",", "advance",
                                  "-2147483647"});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  std::vector<nlohmann::json> results;
  for (size_t i = 0; i + 1 < run.lines.size(); ++i) results.push_back(run.lines[i]["result"]);
  EXPECT_EQ(nlohmann::json(results).dump(), R"([null,null,null,false,false,null,null,null,true,null])");
  EXPECT_EQ(run.state()["gem"], 2147483647);
  EXPECT_EQ(run.state()["eggs"]["Rare"], 0);
  EXPECT_EQ(run.state()["items"]["Bomb"], 0);
  EXPECT_EQ(run.state()["breederExp"], 0);
  // The clock set back 68 years: the next egg is as far off as an int can say, not overdue.
  EXPECT_EQ(run.state()["eggChargeRemainTime"], 2147483647);
  EXPECT_EQ(run.state()["eggFullChargeTime"], 2147483647);
  // A second run reads the count from the save, so the limit must survive writing and loading too.
  EXPECT_EQ(Console({"show"}).state()["gem"], 2147483647);
}

// The second process gets only the save folder from the first, so 5 - 3 = 2 gems shows that the
// first run's gems were stored.
TEST_F(StateConsole, TheSaveCarriesOverToTheNextRun) {
  ASSERT_EQ(Console({"AddGem", "5", ",", "Collect", "Dustbun", ",", "AddEpisode", "01"}).exitCode, 0);
  const ConsoleRun second = Console({"UsingGem", "3"});
  ASSERT_EQ(second.exitCode, 0) << second.errors;
  EXPECT_EQ(second.state()["gem"], 2);
  EXPECT_EQ(second.state()["nublings"][0]["id"], "Dustbun");
  EXPECT_EQ(second.state()["episodes"], nlohmann::json({"01"}));
}

// The care starts after the first advance, so only the 700 s of the second count against it: 3600
// - 700 = 2900. The eggs were used before both, so they see all 2200 s.
TEST_F(StateConsole, MovingTheClockRefillsEggsAndRunsTheCare) {
  const ConsoleRun run = Console({"UsingEgg", "Common", ",", "UsingEgg", "Common", ",", "advance", "1500", ",", "Collect",
                           "Dustbun", ",", "SetCare", "Nanny Owl", "3600", ",", "advance", "700", ",", "UpdateCare"});
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.state()["eggTotal"], 4);  // 2200 s after the period started: one egg, 1000 s into the next
  EXPECT_EQ(run.state()["eggChargeRemainTime"], 200);
  EXPECT_EQ(run.state()["care"]["character"], "Nanny Owl");
  EXPECT_EQ(run.state()["care"]["remainTime"], 2900);
  EXPECT_EQ(run.state()["care"]["log"]["Dustbun"], 10);
  // Ending the care must clear its log as well as its character.
  const ConsoleRun later = Console({"advance", "3600", ",", "SetCare", "none", "0"});
  EXPECT_EQ(later.state()["care"]["character"], nullptr);
  EXPECT_EQ(later.state()["care"]["log"], nlohmann::json::object());
}

TEST_F(StateConsole, TheSameSeedHatchesTheSame) {
  const ConsoleRun first = Console({"DrawNubling", "Common", ",", "DrawNubling", "Legend"});
  // Without this the second run would load the save of the first and not start from the same new
  // player.
  std::filesystem::remove_all(dir / "save");
  const ConsoleRun again = Console({"DrawNubling", "Common", ",", "DrawNubling", "Legend"});
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  EXPECT_EQ(first.lines[0]["result"], again.lines[0]["result"]);
  EXPECT_EQ(first.lines[1]["result"], again.lines[1]["result"]);
  // Two null results would also compare equal, so this makes sure that something hatched.
  EXPECT_TRUE(first.lines[0]["result"].is_string());
}

// Operations are checked as a whole before the first one runs. In the second case "AddGem 5" is
// valid, but the bad one after it must keep it from printing a line or changing the save.
TEST_F(StateConsole, BadOperationsStopBeforeAnythingRuns) {
  struct Case {
    std::vector<std::string> words;
    std::string message;
  };
  for (const Case& c : {Case{{"Dance"}, "unknown operation \"Dance\""},
                        Case{{"AddGem", "5", ",", "AddGem", "five"}, "AddGem: argument 1 must be a whole number, not \"five\""},
                        Case{{"UsingEgg", "Shiny"}, "UsingEgg: argument 1 must be a Grade name, not \"Shiny\""},
                        Case{{"UsingItem", "milk"}, "must be a ItemType name"},
                        Case{{"Collect", "Nobody"}, "must be a Nubling id of the tables"},
                        Case{{"AddEgg", "Common"}, "AddEgg takes 2 argument(s): AddEgg GRADE N"},
                        Case{{"AddGem", "1", ",", ",", "show"}, "an empty operation"},
                        Case{{"advance", "99999999999999"}, "must be a number of seconds within a century"}}) {
    const ConsoleRun run = Console(c.words);
    EXPECT_EQ(run.exitCode, 2) << c.message;
    EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
    EXPECT_TRUE(run.lines.empty());
  }
  // The cases share one save folder, so a single check after the loop covers the gem operations in
  // all of them.
  EXPECT_FALSE(std::filesystem::exists(dir / "save" / "GemRemain.json"));
}

TEST_F(StateConsole, AContentErrorNamesTheTableAndLine) {
  const auto resources = dir / "resources";
  // Works on a copy, because the broken row must not reach the fixture tables that other tests
  // read.
  std::filesystem::copy(testsupport::FixtureDir() / "tables", resources, std::filesystem::copy_options::recursive);
  std::ofstream(resources / "DB" / "Room.csv", std::ios::app) << "Attic,Nowhere Town\n";
  const ConsoleRun run = Console({"show"}, resources);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.errors.find("DB/Room:5: column 1 (town id) names town \"Nowhere Town\""), std::string::npos) << run.errors;
}

}  // namespace
