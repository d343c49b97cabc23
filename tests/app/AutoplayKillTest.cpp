// The game killed again and again while it plays itself, resuming the stage it was killed in at
// each start: every egg that is gone paid for a stage that started, no cleared stage, collected
// Nubling or gem is ever lost, and no save document is torn. Half the kills are aimed at the moment
// an egg has just been spent for a stage that has not started yet; the others fall at random. CI
// kills it a few times; NUBLING_AUTOPLAY_KILLS=200 runs the long sweep and prints its figures.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ProgramText.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr int kKillsInCi = 4;
constexpr const char* kClock = "2026-12-23T09:00:00Z";

// What the save folder holds, read without the game's store (which would set a bad document aside).
struct Saved {
  int eggs = 0;
  int gems = 0;
  std::set<std::string> stages, nublings;
  Json launch;  // null when no launch is on record
};

Saved ReadSave(const fs::path& folder) {
  Saved saved;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // A write a kill cut short leaves its temporary file; the document itself stays whole.
    if (name.find(".tmp") != std::string::npos) continue;
    EXPECT_NE(entry.path().extension(), ".bad") << name << ": a document was unreadable";
    if (entry.path().extension() != ".json") continue;
    const Json document = Json::parse(testsupport::ReadText(entry.path()), nullptr, false);
    const std::string id = entry.path().stem().string();
    EXPECT_TRUE(!document.is_discarded() && document.is_object() && document.value("id", "") == id &&
                document.contains("value"))
        << name << " is torn";
    if (document.is_discarded() || !document.contains("value")) continue;
    const Json& value = document["value"];
    if (id == "EggRemain")
      for (const auto& [grade, count] : value.items()) saved.eggs += count.get<int>();
    if (id == "GemRemain") saved.gems = value.get<int>();
    if (id == "Inventory_Stage") saved.stages = value.get<std::set<std::string>>();
    if (id == "Inventory_Nubling")
      for (const Json& nubling : value)
        if (nubling.value("isCollected", false)) saved.nublings.insert(nubling.value("id", ""));
    if (id == "Puzzle Launch") saved.launch = value;
  }
  return saved;
}

pid_t StartGame(const std::vector<std::string>& args, const fs::path& log) {
  const pid_t child = fork();
  if (child != 0) return child;
  const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(out, 1);
  dup2(out, 2);
  std::vector<char*> argv{const_cast<char*>(NUBLING_GAME)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(NUBLING_GAME, argv.data());
  _exit(127);
}

std::vector<std::string> LaunchLines(const fs::path& log) {
  std::vector<std::string> lines;
  std::istringstream in(testsupport::ReadText(log));
  for (std::string line; std::getline(in, line);)
    if (line.rfind("[debug] launch: ", 0) == 0) lines.push_back(line);
  return lines;
}

std::string LastLines(const fs::path& log, size_t count) {
  std::vector<std::string> lines;
  std::istringstream in(testsupport::ReadText(log));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::string tail;
  for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i) tail += lines[i] + "\n";
  return tail;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Waits until the log tells of the n-th egg spent since the start, then kills at once: the stage
// it pays for is still on its way.
void KillAfterSpends(pid_t game, const fs::path& log, int spends, std::chrono::seconds patience) {
  const auto until = std::chrono::steady_clock::now() + patience;
  while (std::chrono::steady_clock::now() < until) {
    int spent = 0;
    for (const std::string& line : LaunchLines(log)) spent += EndsWith(line, ", spent");
    if (spent >= spends) break;
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  kill(game, SIGKILL);
}

TEST(AutoplayKills, EveryEggGonePaidForAStartedStageAndNothingElseGoesBack) {
  const char* requested = std::getenv("NUBLING_AUTOPLAY_KILLS");
  const int kills = requested ? std::atoi(requested) : kKillsInCi;
  testsupport::TempDir dir;
  const fs::path save = dir.path() / "save";
  fs::create_directories(save);
  const std::string seedEggs = testsupport::ShellQuoted(NUBLING_STATE_TOOL) + " --save-dir " +
                               testsupport::ShellQuoted(save.string()) + " AddEgg Common 1000 , background >/dev/null";
  ASSERT_EQ(std::system(seedEggs.c_str()), 0);
  const Saved first = ReadSave(save);

  std::mt19937 random(20261225);
  Saved last = first;
  int stagesStarted = 0, killedOnTheWay = 0, killedInAStage = 0, frozen = 0;
  for (int k = 0; k < kills; ++k) {
    SCOPED_TRACE("kill " + std::to_string(k + 1));
    const fs::path log = dir.path() / ("run" + std::to_string(k + 1) + ".log");
    const pid_t game = StartGame({"--headless", "--autoplay", "--save-dir", save.string(), "--seed",
                                  std::to_string(k + 1), "--clock", kClock, "--debug"},
                                 log);
    ASSERT_GT(game, 0);
    if (k % 2 == 0)
      KillAfterSpends(game, log, std::uniform_int_distribution<int>(1, 3)(random), std::chrono::seconds(60));
    else {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(200, 6000)(random)));
      kill(game, SIGKILL);
    }
    int status = 0;
    waitpid(game, &status, 0);
    // A stage that froze ends the run with a report (exit 3); what it saved is checked all the same.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3)
      ++frozen;
    else
      ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended by itself:\n" << LastLines(log, 20);

    const Saved now = ReadSave(save);
    for (const std::string& stage : last.stages)
      EXPECT_TRUE(now.stages.contains(stage)) << "stage " << stage << " lost";
    for (const std::string& id : last.nublings) EXPECT_TRUE(now.nublings.contains(id)) << id << " lost";
    EXPECT_GE(now.gems, last.gems);
    // A stage starts when its record says so; the log line follows that write, so a kill between
    // the two still counts the stage.
    const std::vector<std::string> lines = LaunchLines(log);
    for (const std::string& line : lines) stagesStarted += EndsWith(line, ", started");
    const bool started = now.launch.is_object() && now.launch.value("started", false);
    if (started && (lines.empty() || !EndsWith(lines.back(), ", started"))) ++stagesStarted;
    killedOnTheWay += now.launch.is_object() && !started;
    killedInAStage += started;
    last = now;
  }

  // The next start settles the launch the last kill left; a stage that was in play stays on record
  // for the player to resume.
  const std::string settle = testsupport::ShellQuoted(NUBLING_GAME) + " --headless --frames 3 --save-dir " +
                             testsupport::ShellQuoted(save.string()) + " --clock " + kClock + " >" +
                             testsupport::ShellQuoted((dir.path() / "settle.log").string()) + " 2>&1";
  ASSERT_EQ(std::system(settle.c_str()), 0);
  const Saved final = ReadSave(save);
  EXPECT_TRUE(final.launch.is_null() || final.launch.value("started", false)) << final.launch.dump();
  EXPECT_EQ(first.eggs - final.eggs, stagesStarted) << "eggs spent against stages started";
  EXPECT_GT(killedOnTheWay, 0) << "no kill fell between an egg and its stage";
  std::printf(
      "%d kills: %d between an egg and its stage, %d in a stage, %d runs ended by a frozen stage; %d stages "
      "started, %d eggs spent, %zu stages cleared, %zu Nublings collected\n",
      kills, killedOnTheWay, killedInAStage, frozen, stagesStarted, first.eggs - final.eggs, final.stages.size(),
      final.nublings.size());
}

}  // namespace
