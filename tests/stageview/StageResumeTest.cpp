// A stage the game stopped in goes on exactly where it stood. The game plays a shipped stage with a
// scripted player (swaps, a double tap when one is best, every item, the item advert and the
// continue) against its saved state; the process is dropped at random frames, again and again, and
// each next process resumes the stage from its record. Every resumed board, move count, mission and
// item stock equals that of the same play left uninterrupted, and the outcome is granted once. The
// record of that play replays in nubling-sim to the same boards and end, byte for byte.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/DB.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SaveStore.h"
#include "engine/World.h"
#include "player/Inventory.h"
#include "player/InventoryLaunch.h"
#include "player/InventoryStage.h"
#include "player/SaveIdentifiers.h"
#include "puzzle/BoardText.h"
#include "puzzle/GreedyBot.h"
#include "puzzle/PuzzleAction.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleMission.h"
#include "puzzle/PuzzleStageScene.h"
#include "puzzle/PuzzleTile.h"
#include "puzzle/StageAction.h"
#include "puzzle/StageResume.h"
#include "shell/AdServiceHelper.h"
#include "shell/PuzzleLaunchRules.h"
#include "tests/data/FixtureTables.h"
#include "tests/support/ProcessState.h"
#include "tests/support/ProgramText.h"
#include "tests/support/TempDir.h"
#include "ui/PublicTemplates.h"

namespace fs = std::filesystem;
using Global::Grade;
using Global::ItemType;
using Json = nlohmann::json;

namespace {

// The plays: a stage the greedy player wins, and one a careless player wins only after the
// continue.
struct Play {
  const char* name;
  int stage;
  bool careless;
  bool continues;
};

void PrintTo(const Play& play, std::ostream* out) { *out << play.name; }

// What a player sees of a stage at the end of a frame.
struct Snapshot {
  std::vector<std::vector<std::string>> board;
  int moves = 0;
  std::vector<int> missions;
  std::map<ItemType, int> stock;  // as saved
  bool operator==(const Snapshot&) const = default;
};

void PrintTo(const Snapshot& s, std::ostream* out) {
  *out << "moves " << s.moves << ", missions";
  for (int m : s.missions) *out << " " << m;
  *out << ", stock";
  for (const auto& [type, count] : s.stock) *out << " " << count;
  *out << ", board " << Json(s.board).dump();
}

Snapshot Take(const PuzzleManager& board) {
  Snapshot s{DescribeBoard(board), board.moveRemain(), {}, {}};
  for (const PuzzleMission* mission : PuzzleMission::missions) s.missions.push_back(mission->GetRemainCount());
  for (ItemType type : Inventory::Launch::kStageItems) s.stock[type] = Inventory::itemRemain().at(type);
  return s;
}

// The board would take a move and nothing of the turn is left to run, as the simulator waits for.
bool InputOpen(const PuzzleManager& b) {
  return b.ableUserInput && !b.AnyAnimating() && !b.IsRoutineRunning(b.pangCheckRoutine) &&
         !b.IsRoutineRunning(b.nextTurnRoutine) && !b.IsRoutineRunning(b.openUserInputRoutine);
}

// The scripted player: a moment after the board takes input, the next action; at set turns the
// item advert and each item, otherwise the greedy bot's choice; the continue when it is offered. Its
// choices depend only on the board and on the actions the stage's record holds, so a player coming
// back to a resumed stage goes on as the uninterrupted one did.
class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(bool careless) : careless_(careless) {}

  void Play(PuzzleManager& board) {
    if (board.isDefeated() && !board.isRevived && !board.isStuck()) {
      board.OnContinueByWatchAds();
      return;
    }
    if (!board.IsReadyForInput()) {
      readyFor_ = 0;
      return;
    }
    const std::optional<Inventory::Launch::Record> record = Inventory::Launch::Current();
    if (!record) return;
    const size_t taken = record->actions.size();
    if (++readyFor_ < 5 + static_cast<int>(taken % 4) * 7) return;  // some thought, unevenly
    readyFor_ = 0;
    if (taken == 1) {
      board.WatchAdsAndGetItem();
      return;
    }
    const std::map<size_t, ItemType> items{
        {2, ItemType::Bomb}, {4, ItemType::AddMoveCount}, {6, ItemType::HealthDrink}};
    if (auto item = items.find(taken);
        item != items.end() &&
        Apply(board, {.kind = StageAction::Kind::Item, .cell = PlainTile(board), .item = item->second}))
      return;
    if (!careless_) {
      if (const std::optional<PuzzleAction> action = GreedyBot::Choose(board)) Perform(board, *action);
      return;
    }
    // Any move the board takes, the worst as often as the best.
    const std::vector<ScoredAction> actions = AcceptedActions(board);
    if (!actions.empty()) Perform(board, actions[taken * 7 % actions.size()].action);
  }

 private:
  static puzzle::Cell PlainTile(const PuzzleManager& board) {
    for (const PuzzleTile* tile : board.BoardTiles())
      if (tile->tileState == puzzle::TileState::Normal && !tile->isSpecial()) return tile->cell();
    return {};
  }

  bool careless_;
  int readyFor_ = 0;
};

// One process of the game, from the stage's build on: its world, the advert helper the item advert
// asks for and, unless a record is watched, the scripted player reading the touches at the start of
// each frame.
struct GameProcess {
  // A player of that kind, or none when a record is watched.
  explicit GameProcess(std::optional<bool> careless) : player(careless.value_or(false)) {
    const bool scripted = careless.has_value();
    if (scripted)
      world.onInput = [this] {
        if (PuzzleManager* board = PuzzleManager::instance) player.Play(*board);
      };
    world.CreateObject("AdServiceHelper").AddComponent<AdServiceHelper>();
    BuildPuzzleStage(world, nullptr);
  }
  PuzzleManager& board() const { return *PuzzleManager::instance; }
  bool Over() const {
    const PuzzleManager& b = board();
    return b.isRewardDrawn() || (b.isDefeated() && (b.isRevived || b.isStuck()));
  }

  engine::World world;
  ScriptedPlayer player;
};

struct ProgramRun {
  int exitCode = -1;
  std::string out;
};

ProgramRun RunProgram(const std::string& command) {
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class StageProcesses : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::debugEnabled = true;  // the hatch tells of itself in a debug line
    engine::Log::SetSink([this](engine::Log::Level, std::string_view line) {
      if (line.starts_with("clear gacha id")) ++hatches;
      if (line.starts_with("resume: ")) resumes.emplace_back(line);
    });
    PublicTemplates::Register();
  }
  void TearDown() override {
    engine::Log::debugEnabled = false;
    engine::Log::SetSink({});
    testsupport::ForgetProcessState();
    engine::DataFolder::ClearOverride();
  }

  // A new process on the save folder: the tables and the save load, a launch left behind settles.
  void StartProcess(const fs::path& save) {
    testsupport::ForgetProcessState();
    engine::DataFolder::SetOverride(save);
    ASSERT_TRUE(fixtures::LoadTables());
    Inventory::Load();
    Inventory::Launch::Recover();
  }
  // A fresh player with eggs and one of each item, launching the stage.
  void Launch(const fs::path& save, int stage) {
    StartProcess(save);
    Inventory::AddEgg(Grade::Common, 3);
    for (ItemType type : Inventory::Launch::kStageItems) Inventory::AddItem(type, 1);
    engine::Random::Shared().Seed(5);
    ASSERT_TRUE(PuzzleLaunchRules::StartNewGame(Grade::Common, false, stage));
  }

  int hatches = 0;
  std::vector<std::string> resumes;
};

class ResumedStage : public StageProcesses, public ::testing::WithParamInterface<Play> {};

size_t ActionsTaken() {
  const std::optional<Inventory::Launch::Record> record = Inventory::Launch::Current();
  return record ? record->actions.size() : 0;
}

TEST_P(ResumedStage, DroppedAtRandomFramesItResumesAsItStoodAndEndsOnce) {
  const Play& play = GetParam();
  testsupport::TempDir dir;
  // The play left alone: what it showed at the end of every frame, and its record just before
  // the end removed it.
  const fs::path whole = dir.path() / "whole";
  Launch(whole, play.stage);
  std::vector<Snapshot> expected{Snapshot{}};
  std::optional<Json> lastRecord;
  {
    GameProcess game(play.careless);
    while (!game.Over()) {
      ASSERT_LT(game.world.frame(), 60 * 120) << "the stage never ended";
      game.world.Step();
      expected.push_back(Take(game.board()));
      if (auto record = engine::SaveStore::Shared().Read(Inventory::ids::launch); record && !record->is_null())
        lastRecord = record;
    }
  }
  ASSERT_TRUE(lastRecord);
  const std::optional<Inventory::Launch::Record> played = Inventory::Launch::Record::FromJson(*lastRecord);
  ASSERT_TRUE(played);
  std::set<std::string> kinds;
  for (const Inventory::Launch::Action& action : played->actions)
    kinds.insert(action.action.substr(0, action.action.find(':')));
  for (const char* kind : {"item", "itemad"}) EXPECT_TRUE(kinds.contains(kind)) << "the script took no " << kind;
  EXPECT_EQ(kinds.contains("continue"), play.continues);
  ASSERT_EQ(hatches, 1) << "the play left alone ended with " << expected.back().moves << " moves left";
  const bool cleared = Inventory::Stage::IsClear(std::to_string(play.stage));
  const int eggsAfter = Inventory::GetEggCount(Grade::Common);

  // The same play, dropped at random frames.
  const fs::path killed = dir.path() / "killed";
  hatches = 0;
  Launch(killed, play.stage);
  std::mt19937 random(20261225);
  int kills = 0;
  std::unique_ptr<GameProcess> game = std::make_unique<GameProcess>(play.careless);
  while (!game->Over()) {
    ASSERT_LT(game->world.frame(), 60 * 120) << "the resumed stage never ended";
    // The kill falls a moment after the next action, so the play moves on from kill to kill.
    const size_t taken = ActionsTaken();
    while (!game->Over() && ActionsTaken() == taken) game->world.StepFrames(5);
    const int64_t until = game->world.frame() + std::uniform_int_distribution<int64_t>(0, 240)(random);
    while (!game->Over() && game->world.frame() < until) game->world.Step();
    if (game->Over()) break;
    ++kills;
    game.reset();
    StartProcess(killed);
    const std::optional<Inventory::Launch::Record> record = Inventory::Launch::Resumable();
    ASSERT_TRUE(record) << "kill " << kills << ": nothing to resume";
    StageResume::Prepare(*record, StageResume::Mode::CatchUp);
    game = std::make_unique<GameProcess>(play.careless);
    game->world.Step();  // the stage catches up before this, its first frame
    const int64_t frame = game->world.frame();
    ASSERT_LT(static_cast<size_t>(frame), expected.size());
    ASSERT_EQ(Take(game->board()), expected[static_cast<size_t>(frame)]) << "kill " << kills << " at frame " << until;
  }
  EXPECT_GE(kills, 3);
  EXPECT_EQ(Take(game->board()), expected.back());
  EXPECT_EQ(resumes.size(), static_cast<size_t>(kills));
  game.reset();
  StartProcess(killed);
  EXPECT_FALSE(Inventory::Launch::Current()) << "the stage ended; its record went with it";
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common), eggsAfter) << "one egg spent, as in the play left alone";
  EXPECT_EQ(Inventory::Stage::IsClear(std::to_string(play.stage)), cleared);
  EXPECT_EQ(hatches, 1) << "the egg hatches once";

  // The record replays in the simulator to the same boards and the same end, and so it plays in
  // the game when watched.
  const fs::path file = dir.path() / "record.json";
  std::ofstream(file) << lastRecord->dump();
  const ProgramRun sim =
      RunProgram(testsupport::ShellQuoted(NUBLING_SIM_TOOL) + " --replay " + testsupport::ShellQuoted(file.string()));
  ASSERT_EQ(sim.exitCode, 0) << sim.out;
  std::vector<std::string> simBoards;
  std::string simEnd;
  std::istringstream lines(sim.out);
  for (std::string line; std::getline(lines, line);) {
    const Json event = Json::parse(line);
    if (event["event"] == "board")
      simBoards.push_back(std::to_string(event["frame"].get<int64_t>()) + " " + event["rows"].dump());
    if (event["event"] == "end")
      simEnd = event["result"].get<std::string>() + " " + std::to_string(event["movesLeft"].get<int>());
  }
  EXPECT_EQ(simEnd, "clear " + std::to_string(expected.back().moves));
  std::vector<std::string> gameBoards;
  StartProcess(dir.path() / "watched");
  StageResume::Prepare(*played, StageResume::Mode::Watch);
  GameProcess watched(std::nullopt);
  const std::vector<Inventory::Launch::Action>& actions = played->actions;
  bool shown = false;
  size_t applied = 0;
  auto ended = [&] {
    const PuzzleManager& b = watched.board();
    return b.isGameCleared || (b.isDefeated() && applied == actions.size());
  };
  while (!ended()) {
    ASSERT_LT(watched.world.frame(), 60 * 120) << "the watched record never ended";
    watched.world.Step();
    const int64_t frame = watched.world.frame();
    for (; applied < actions.size() && actions[applied].frame <= frame; ++applied) shown = false;
    if (!shown && InputOpen(watched.board())) {
      const std::string rows = Json(DescribeBoard(watched.board())).dump();
      gameBoards.push_back(std::to_string(frame) + " " + rows);
      EXPECT_EQ(rows, Json(expected[static_cast<size_t>(frame)].board).dump()) << "frame " << frame;
      shown = true;
    }
  }
  // The first board that differs, if any, tells where the two went apart.
  const auto [simAt, gameAt] = std::mismatch(simBoards.begin(), simBoards.end(), gameBoards.begin(), gameBoards.end());
  EXPECT_TRUE(simAt == simBoards.end() && gameAt == gameBoards.end())
      << "board " << (simAt - simBoards.begin()) << " of " << simBoards.size() << " and " << gameBoards.size()
      << ":\n  simulator " << (simAt == simBoards.end() ? "none" : *simAt) << "\n  game      "
      << (gameAt == gameBoards.end() ? "none" : *gameAt);
}

TEST_F(StageProcesses, ARecordTheStageRefusesIsSetAsideTheEggAndMilkComeBackAndThePlayerIsTold) {
  testsupport::TempDir dir;
  StartProcess(dir.path());
  Inventory::AddEgg(Grade::Common, 1);
  Inventory::AddItem(ItemType::Milk, 1);
  const int eggs = Inventory::GetEggCount(Grade::Common);
  ASSERT_TRUE(PuzzleLaunchRules::StartNewGame(Grade::Common, true, 12));
  Inventory::Launch::MarkStarted();
  // No board takes a move while its stage is still opening.
  Inventory::Launch::Append(2, "0,0,Right");
  StartProcess(dir.path());
  StageResume::Prepare(*Inventory::Launch::Resumable(), StageResume::Mode::CatchUp);
  GameProcess game(false);
  game.world.Step();
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common), eggs);
  EXPECT_EQ(Inventory::itemRemain().at(ItemType::Milk), 1);
  EXPECT_FALSE(Inventory::Launch::Current());
  EXPECT_TRUE(fs::exists(engine::SaveStore::Shared().QuarantinePath(Inventory::ids::launch)));
  ASSERT_NE(game.world.FindByName("NoticePop"), nullptr) << "the player is told";
}

INSTANTIATE_TEST_SUITE_P(Plays, ResumedStage,
                         ::testing::Values(Play{"greedy", 12, false, false}, Play{"careless", 50, true, true}),
                         [](const ::testing::TestParamInfo<Play>& play) { return std::string(play.param.name); });

}  // namespace
