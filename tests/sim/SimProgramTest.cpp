#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/TempDir.h"

namespace {

struct SimRun {
  int exitCode = -1;
  std::vector<nlohmann::json> lines;
  std::string out;
  std::string err;

  // The first line of that event, or null.
  nlohmann::json First(const std::string& event) const {
    for (const nlohmann::json& line : lines)
      if (line.value("event", "") == event) return line;
    return nullptr;
  }
  int Count(const std::string& event) const {
    int n = 0;
    for (const nlohmann::json& line : lines) n += line.value("event", "") == event;
    return n;
  }
};

std::string Stage(const std::string& name) { return (testsupport::FixtureDir() / "stages" / name).string(); }

// `environment` is put before the command, e.g. "TMPDIR=/some/dir ".
SimRun Sim(const std::string& arguments, const std::string& environment = "") {
  testsupport::TempDir dir;
  const std::string errFile = (dir / "stderr.txt").string();
  const std::string command = environment + std::string(NUBLING_SIM_TOOL) + " " + arguments + " 2>" + errFile;
  SimRun run;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(errFile);
  run.err.assign(std::istreambuf_iterator<char>(err), {});
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << line;
    if (!parsed.is_discarded()) run.lines.push_back(parsed);
  }
  return run;
}

}  // namespace

TEST(SimProgram, AWinningMoveReportsTheGameAndTheWin) {
  SimRun run = Sim(Stage("OneMoveIce.csv") + " 1,2,Right");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  nlohmann::json start = run.First("start");
  EXPECT_EQ(start["frame"], 0);
  EXPECT_EQ(start["seed"], 1);
  EXPECT_EQ(start["columns"], 5);
  EXPECT_EQ(start["moves"], 1);
  EXPECT_EQ(start["missions"][0]["type"], "Ice");
  EXPECT_EQ(start["missions"][0]["allClear"], true);
  EXPECT_EQ(start["missions"][0]["remain"], 1);
  EXPECT_EQ(run.First("board")["rows"][1][3], "Cake+Ice+1");
  nlohmann::json move = run.First("move");
  EXPECT_EQ(move["move"], "1,2,Right");
  EXPECT_EQ(move["accepted"], true);
  EXPECT_EQ(move["movesLeft"], 0);
  EXPECT_EQ(run.Count("pang"), 3);
  EXPECT_EQ(run.First("damage")["tile"], "Cake+Ice+0");
  EXPECT_EQ(run.First("mission")["remain"], 0);
  nlohmann::json end = run.lines.back();
  EXPECT_EQ(end["event"], "end");
  EXPECT_EQ(end["result"], "clear");
  for (const nlohmann::json& line : run.lines) {
    EXPECT_TRUE(line.contains("event"));
    EXPECT_TRUE(line.contains("frame"));
  }
}

TEST(SimProgram, RunsPlayOneSeedAfterAnotherAsSingleRunsWould) {
  const std::string moves = " " + Stage("Bench9x9.csv") + " bot bot";
  const SimRun both = Sim("--seed 3 --runs 2" + moves);
  ASSERT_EQ(both.exitCode, 0) << both.err;
  EXPECT_EQ(both.out, Sim("--seed 3" + moves).out + Sim("--seed 4" + moves).out);
  EXPECT_EQ(Sim("--runs 0" + moves).exitCode, 2);
}

TEST(SimProgram, TheSameSeedAndMovesGiveTheSameBytes) {
  const std::string arguments = "--seed 7 " + Stage("Bench9x9.csv") + " bot bot wait:0.5 bot";
  SimRun first = Sim(arguments);
  SimRun second = Sim(arguments);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, second.out);
  EXPECT_NE(Sim("--seed 8 " + Stage("Bench9x9.csv") + " bot bot wait:0.5 bot").out, first.out);
  EXPECT_EQ(first.Count("move"), 4);
  EXPECT_EQ(first.lines.back()["result"], "open");
}

TEST(SimProgram, OutOfMovesIsADefeatUnlessAContinueFollows) {
  SimRun lost = Sim(Stage("OneMoveStone.csv") + " 1,2,Right");
  ASSERT_EQ(lost.exitCode, 0) << lost.err;
  EXPECT_EQ(lost.lines.back()["result"], "defeat");
  SimRun revived = Sim(Stage("OneMoveStone.csv") + " 1,2,Right continue");
  nlohmann::json last = revived.lines.back();
  EXPECT_EQ(last["result"], "open");
  EXPECT_EQ(last["movesLeft"], 5);
}

TEST(SimProgram, RefusedMovesAreReportedAndCostNothing) {
  SimRun run = Sim(Stage("OneMoveIce.csv") + " 0,0,Left 0,0,Right tap:2,2 dtap:2,2 item:Bomb:2,2 continue");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.Count("move"), 6);
  for (const nlohmann::json& line : run.lines)
    if (line["event"] == "move") {
      EXPECT_EQ(line["accepted"], false) << line.dump();
      EXPECT_EQ(line["movesLeft"], 1);
    }
}

TEST(SimProgram, QuietPrintsOnlyTheStartAndTheEnd) {
  SimRun run = Sim("--quiet " + Stage("OneMoveIce.csv") + " 1,2,Right");
  ASSERT_EQ(run.lines.size(), 2u) << run.out;
  EXPECT_EQ(run.lines[0]["event"], "start");
  EXPECT_EQ(run.lines[1]["event"], "end");
}

TEST(SimProgram, AStageNumberIsReadFromTheResources) {
  SimRun run = Sim("--quiet --resources " + (testsupport::FixtureDir() / "stages" / "resources").string() + " 3 1,2,Right");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.lines[0]["stage"], "3");
  EXPECT_EQ(run.lines.back()["result"], "clear");
}

TEST(SimProgram, ABrokenStageOrMoveExitsWithTwo) {
  SimRun broken = Sim(Stage("Broken.csv"));
  EXPECT_EQ(broken.exitCode, 2);
  EXPECT_NE(broken.err.find("Broken.csv:3: \"Move\" needs an integer"), std::string::npos) << broken.err;
  EXPECT_TRUE(broken.lines.empty());
  EXPECT_EQ(Sim(Stage("Missing.csv")).exitCode, 2);
  SimRun badMove = Sim(Stage("OneMoveIce.csv") + " 1,2,Sideways");
  EXPECT_EQ(badMove.exitCode, 2);
  EXPECT_NE(badMove.err.find("1,2,Sideways"), std::string::npos);
  EXPECT_EQ(Sim("--items Bomb=lots " + Stage("OneMoveIce.csv")).exitCode, 2);
}

TEST(SimProgram, NothingIsSavedNeitherByAClearThatHatchesNorByAStageThatFailsToLoad) {
  testsupport::TempDir temp;  // the program's temporary folder, where its stand-in save folder goes
  const std::string environment = "TMPDIR=" + temp.path().string() + " ";
  const std::string resources = "--resources " + (testsupport::SourceDir() / "resources").string() + " ";
  SimRun cleared = Sim(resources + "--quiet 1 bot*", environment);
  ASSERT_EQ(cleared.exitCode, 0) << cleared.err;
  ASSERT_EQ(cleared.lines.back()["result"], "clear");
  EXPECT_EQ(Sim(resources + Stage("Broken.csv"), environment).exitCode, 2);
  std::vector<std::string> written;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.path()))
    if (entry.is_regular_file()) written.push_back(entry.path().filename().string());
  EXPECT_TRUE(written.empty()) << written.front();
}

TEST(SimProgram, StagesThatOnceFrozeMidFallPlayToTheirEnd) {
  // Shipped stages that once froze under the greedy bot at these seeds: tiles fed into a column
  // from both sides waited for each other in a circle, a tile rested in a cell another was bound
  // through on its way into another column, and a tile shoved twice hung above the cell that
  // refills in place under it.
  const struct {
    const char* stage;
    int seed;
  } cases[] = {
      {"fall_boxes_scattered.csv", 106},  {"fall_boxes_scattered.csv", 150},
      {"fall_boxes_scattered.csv", 337},  {"fall_boxes_rows.csv", 188},
      {"fall_boxes_rows.csv", 467},       {"fall_boxes_rows.csv", 3607},
      {"fall_belt_ring.csv", 81},         {"fall_belt_ring.csv", 244},
      {"fall_fixed_spawn_top.csv", 550},  {"fall_fixed_spawn_top.csv", 1176},
      {"fall_fixed_spawn_top.csv", 1953}, {"fall_fixed_spawn_top.csv", 2040},
      {"fall_fixed_spawn_top.csv", 2927}, {"fall_fixed_spawn_top_five_colours.csv", 18},
  };
  for (const auto& c : cases) {
    SimRun run = Sim("--quiet --seed " + std::to_string(c.seed) + " " + Stage(c.stage) + " 'bot*'");
    EXPECT_EQ(run.exitCode, 0) << c.stage << " seed " << c.seed << ": " << run.out;
    EXPECT_EQ(run.Count("stall"), 0) << c.stage << " seed " << c.seed;
  }
}

TEST(SimProgram, ACascadeThatPopsOnForMoreThanThirtySecondsIsNoStall) {
  // The second move here sets off a cascade that wins the stage early on and goes on popping for
  // 36 s of game time before the board settles and the reward is drawn. Only a board that pops
  // nothing for 30 s while it is busy has frozen.
  SimRun run = Sim("--seed 971 " + Stage("Bench16x16.csv") + " 'bot*'");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.Count("stall"), 0);
  ASSERT_FALSE(run.lines.empty());
  EXPECT_EQ(run.lines.back()["result"], "clear");
  int64_t lastMove = 0;
  for (const nlohmann::json& line : run.lines)
    if (line.value("event", "") == "move") lastMove = line["frame"].get<int64_t>();
  EXPECT_GT(run.lines.back()["frame"].get<int64_t>() - lastMove, 30 * 60) << "the cascade no longer runs that long";
}

// One line per game: the stage, the seed, a digest of every event after the start (frames
// included) and the end line, so that any change in the course of a game shows.
std::string CourseLine(const std::string& stage, int seed, const std::string& events, const std::string& end) {
  uint64_t digest = 14695981039346656037ull;  // FNV-1a
  for (unsigned char c : events) digest = (digest ^ c) * 1099511628211ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
  return stage + " " + std::to_string(seed) + " " + hex + " " + end;
}

TEST(SimProgram, TheGreedyBotPlaysThePinnedGamesEventForEvent) {
  // Copies of stages with every kind of board object, each played over a few seeds. A change that
  // only makes play cheaper leaves every line as it stands.
  std::ifstream pinned(testsupport::FixtureDir() / "sim" / "pinned_courses.txt");
  ASSERT_TRUE(pinned) << "no pinned courses";
  std::vector<std::string> expected;
  for (std::string line; std::getline(pinned, line);)
    if (!line.empty()) expected.push_back(line);
  std::vector<std::string> stages;
  for (const std::string& line : expected) {
    const std::string stage = line.substr(0, line.find(' '));
    if (stages.empty() || stages.back() != stage) stages.push_back(stage);
  }
  constexpr int firstSeed = 1, seeds = 5;
  std::vector<std::string> actual;
  for (const std::string& stage : stages) {
    SimRun run = Sim("--seed " + std::to_string(firstSeed) + " --runs " + std::to_string(seeds) + " " +
                     Stage(stage) + " 'bot*'");
    ASSERT_EQ(run.exitCode, 0) << stage << ": " << run.err;
    std::istringstream lines(run.out);
    std::string events;
    int seed = firstSeed - 1;
    for (std::string line; std::getline(lines, line);) {
      if (line.find("\"event\":\"start\"") != std::string::npos) {
        ++seed;
        events.clear();
      } else if (line.find("\"event\":\"end\"") != std::string::npos) {
        actual.push_back(CourseLine(stage, seed, events, line));
      } else {
        events += line + '\n';
      }
    }
  }
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_EQ(actual[i], expected[i]);
}

TEST(SimProgram, TheBenchmarkPlaysTheSeedsFromTheFirstGiven) {
  SimRun both = Sim("--bench 2 --seed 7 " + Stage("Bench9x9.csv"));
  SimRun first = Sim("--bench 1 --seed 7 " + Stage("Bench9x9.csv"));
  SimRun second = Sim("--bench 1 --seed 8 " + Stage("Bench9x9.csv"));
  ASSERT_EQ(both.exitCode, 0) << both.err;
  ASSERT_EQ(both.lines.size(), 1u);
  EXPECT_EQ(both.lines[0]["firstSeed"], 7);
  EXPECT_EQ(both.lines[0]["stalls"], nlohmann::json::array());
  EXPECT_EQ(both.lines[0]["wins"], first.lines[0]["wins"].get<int>() + second.lines[0]["wins"].get<int>());
  EXPECT_DOUBLE_EQ(both.lines[0]["meanMovesUsed"].get<double>() * 2,
                   first.lines[0]["meanMovesUsed"].get<double>() + second.lines[0]["meanMovesUsed"].get<double>());
}

TEST(SimProgram, ABenchPlayOverItsWallClockLimitIsReportedAsAHang) {
  // Every play takes longer than a microsecond: the first look of the watch finds one under way.
  SimRun run = Sim("--bench 100000 --play-seconds 0.000001 " + Stage("Bench9x9.csv"));
  EXPECT_EQ(run.exitCode, 4);
  nlohmann::json hang = run.First("hang");
  ASSERT_FALSE(hang.is_null()) << run.out;
  EXPECT_GE(hang["seed"].get<int>(), 1);
  EXPECT_EQ(Sim("--bench 1 --play-seconds 0 " + Stage("Bench9x9.csv")).exitCode, 2);
  EXPECT_EQ(Sim("--bench 1 --play-seconds soon " + Stage("Bench9x9.csv")).exitCode, 2);
}

TEST(SimProgram, TheBenchmarkPrintsOneLine) {
  SimRun run = Sim("--bench 3 " + Stage("Bench9x9.csv"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 1u);
  nlohmann::json bench = run.lines[0];
  EXPECT_EQ(bench["event"], "bench");
  EXPECT_EQ(bench["runs"], 3);
  EXPECT_GE(bench["wins"].get<int>(), 0);
  EXPECT_GT(bench["meanMovesUsed"].get<double>(), 0);
  EXPECT_GT(bench["framesPerSecond"].get<double>(), 0);
  EXPECT_GT(bench["runsPerSecond"].get<double>(), 0);
}

TEST(SimProgram, TheBenchmarkReportsWhatTheOpeningCascadeDidAndTheMovesOfEachSeed) {
  // Three cakes in the top row pop before the first move and break the ice beside them; refills land
  // in the top row only, so an iced cake in the corner is left for the player. A board with no move
  // to make is shuffled before anything else happens.
  const struct {
    const char* stage;
    std::optional<double> iceShare;
    bool wonBeforeTheFirstMove;
    int shuffles;
  } cases[] = {
      {"OpeningIceHalf.csv", 0.5, false, 0},
      {"OpeningIceAll.csv", 1.0, true, 0},
      {"NoMoveAtStart.csv", std::nullopt, false, 2},
  };
  for (const auto& c : cases) {
    SimRun run = Sim("--bench 2 --seed 5 " + Stage(c.stage));
    ASSERT_EQ(run.exitCode, 0) << c.stage << ": " << run.err;
    const nlohmann::json bench = run.lines.at(0);
    ASSERT_EQ(bench["openingShares"].size(), 1u) << c.stage;
    if (c.iceShare) {
      EXPECT_DOUBLE_EQ(bench["openingShares"][0].get<double>(), *c.iceShare) << c.stage;
    }
    ASSERT_EQ(bench["movesUsed"].size(), 2u) << c.stage;
    const int moves = bench["movesUsed"][0].get<int>() + bench["movesUsed"][1].get<int>();
    EXPECT_DOUBLE_EQ(bench["meanMovesUsed"].get<double>() * 2, moves) << c.stage;
    EXPECT_EQ(moves, c.wonBeforeTheFirstMove ? 0 : 2) << c.stage;
    const nlohmann::json wonBeforeAMove = c.wonBeforeTheFirstMove ? nlohmann::json{5, 6} : nlohmann::json::array();
    EXPECT_EQ(bench["openingClears"], wonBeforeAMove) << c.stage;
    EXPECT_EQ(bench["shuffles"], c.shuffles) << c.stage;
  }
}
