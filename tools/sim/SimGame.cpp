#include "tools/sim/SimGame.h"

#include <algorithm>

#include "engine/Random.h"
#include "puzzle/GreedyBot.h"
#include "puzzle/PuzzleItem.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleMission.h"
#include "puzzle/PuzzlePanelGenerator.h"
#include "puzzle/PuzzleStageScene.h"
#include "puzzle/PuzzleTile.h"
#include "puzzle/StageReplay.h"
#include "shell/SceneStatics.h"

namespace {
// A board that pops nothing for 30 s of game time while it is still busy has frozen. The time a
// wait takes is no measure: the cascade of a clearing move may run on for longer than that.
constexpr int64_t kStallFrames = 30 * 60;
}  // namespace

SimStage SimStage::FromArgument(const std::string& argument) {
  SimStage stage;
  stage.argument = argument;
  if (!argument.empty() && std::all_of(argument.begin(), argument.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
      argument.size() < 9)
    stage.number = std::stoi(argument);
  else
    stage.file = argument;
  return stage;
}

SimGame::SimGame(const SimStage& stage, uint64_t seed, const SimItems& items, std::ostream* out, bool quiet)
    : report_(out, quiet, world_), stage_(stage), seed_(seed) {
  player_.AddItem(Global::ItemType::Bomb, items.bomb);
  player_.AddItem(Global::ItemType::HealthDrink, items.healthDrink);
  player_.AddItem(Global::ItemType::AddMoveCount, items.addMoveCount);
  PuzzleManager::SetPlayerState(&player_);
  puzzleStageWithPresentation = false;  // nothing is drawn or heard
  // Played without spending an egg, so a stage that fails to load has nothing to give back.
  PuzzleLaunch::isRetry = true;
  // --seed N names the stage's own stream; the hatch at the end draws from the game's.
  engine::Random::Shared().Seed(seed);
  PuzzleLaunch::stageSeed = seed;
  if (stage.number) {
    PuzzleManager::stageID = *stage.number;
    PuzzlePanelGenerator::stageFileOverride.reset();
  } else {
    PuzzlePanelGenerator::stageFileOverride = stage.file;
  }
  BuildPuzzleStage(world_, nullptr);
  board().observer = &report_;
  world_.Step();  // the stage loads on its first frame
  auto* generator = world_.FindByName("PuzzlePanelGenerator")->GetComponent<PuzzlePanelGenerator>();
  if (generator->loadError()) loadError_ = *generator->loadError();
  startMoves_ = movesLeft_ = board().moveRemain();
  for (const PuzzleMission* mission : PuzzleMission::missions)
    startRemain_.push_back(std::max(0, mission->GetRemainCount()));
}

SimGame::~SimGame() {
  PuzzleManager::SetPlayerState(nullptr);
  PuzzlePanelGenerator::stageFileOverride.reset();
}

PuzzleManager& SimGame::board() const { return *PuzzleManager::instance; }

bool SimGame::InputOpen() const {
  const PuzzleManager& b = board();
  return b.ableUserInput && !b.AnyAnimating() && !b.IsRoutineRunning(b.pangCheckRoutine) &&
         !b.IsRoutineRunning(b.nextTurnRoutine) && !b.IsRoutineRunning(b.openUserInputRoutine);
}

bool SimGame::Ended(const SimMove* next) const {
  const PuzzleManager& b = board();
  if (b.isGameCleared) return true;
  // A defeat is final unless the next move takes the one continue on offer.
  const bool continueOffered = !b.isRevived && !b.isStuck();
  return b.isDefeated() && !(next && next->isContinue() && continueOffered);
}

void SimGame::Step() {
  world_.Step();
  report_.Missions();
}

void SimGame::TakeOpening() {
  if (openingTaken_) return;
  openingTaken_ = true;
  const std::vector<PuzzleMission*>& missions = PuzzleMission::missions;
  for (size_t i = 0; i < startRemain_.size() && i < missions.size(); ++i) {
    const int done = startRemain_[i] - std::max(0, missions[i]->GetRemainCount());
    openingShares_.push_back(startRemain_[i] > 0 ? static_cast<double>(done) / startRemain_[i] : 0.0);
  }
}

void SimGame::StepWithin(int64_t deadline, bool justStepped) {
  // Only what the last frame left is known: after a move the next frame is always run.
  if (justStepped) world_.SkipIdleFrames(std::min(world_.IdleFramesAhead(), deadline - 1 - world_.frame()));
  Step();
}

int64_t SimGame::StallDeadline(int64_t waitStart) const {
  return std::max(waitStart, report_.lastPopFrame()) + kStallFrames;
}

bool SimGame::WaitForBoard(const SimMove* next) {
  const int64_t start = world_.frame();
  for (bool stepped = false; !Ended(next) && !InputOpen(); stepped = true) {
    const int64_t deadline = StallDeadline(start);
    if (world_.frame() >= deadline) return false;
    StepWithin(deadline, stepped);
  }
  TakeOpening();
  if (InputOpen() && !boardShown_) {
    report_.Board(board());
    boardShown_ = true;
  }
  return true;
}

bool SimGame::WaitForReward() {
  const int64_t start = world_.frame();
  for (bool stepped = false; !board().isRewardDrawn(); stepped = true) {
    const int64_t deadline = StallDeadline(start);
    if (world_.frame() >= deadline) return false;
    StepWithin(deadline, stepped);
  }
  return true;
}

SimGame::Outcome SimGame::Play(const std::vector<SimMove>& moves) {
  if (!loadError_.empty()) return Outcome::LoadError;
  report_.Start(stage_.argument, seed_, board());
  for (size_t i = 0; i < moves.size(); ++i) {
    const SimMove& move = moves[i];
    if (move.kind == SimMove::Kind::Wait) {
      report_.Move(move.text, true, board());
      for (int64_t frames = static_cast<int64_t>(move.seconds * 60 + 0.5); frames > 0; --frames) Step();
      continue;
    }
    if (!WaitForBoard(&move)) {
      report_.Stall(board());
      return Outcome::Stall;
    }
    if (Ended(&move)) break;
    if (move.kind == SimMove::Kind::BotToEnd) {
      while (PlayBot()) {
        if (!WaitForBoard(nullptr)) {
          report_.Stall(board());
          return Outcome::Stall;
        }
        if (Ended(nullptr)) break;
      }
      continue;
    }
    if (move.kind == SimMove::Kind::Bot) {
      PlayBot();
      continue;
    }
    const bool accepted = Make(move);
    report_.Move(move.text, accepted, board());
    report_.Missions();
  }
  return Finish();
}

SimGame::Outcome SimGame::Replay(StageReplay& replay) {
  if (!loadError_.empty()) return Outcome::LoadError;
  report_.Start(stage_.argument, seed_, board());
  // The record's actions are taken where the game reads a player's touches: at the start of the
  // frame each was taken on.
  world_.onInput = [this, &replay] {
    const size_t first = replay.applied();
    const bool accepted = replay.ApplyDue(board());
    for (size_t i = first; i < replay.applied(); ++i)
      report_.Move(replay.steps()[i].action.ToString(), accepted || i + 1 < replay.applied(), board());
    if (replay.applied() > first) boardShown_ = false;
  };
  while (!replay.finished()) {
    Step();
    if (InputOpen() && !boardShown_) {
      report_.Board(board());
      boardShown_ = true;
    }
  }
  world_.onInput = nullptr;
  if (replay.failed()) return Outcome::Refused;
  return Finish();
}

SimGame::Outcome SimGame::Finish() {
  if (!WaitForBoard(nullptr)) {
    report_.Stall(board());
    return Outcome::Stall;
  }
  movesLeft_ = board().moveRemain();
  // The egg hatches when the victory popup opens, once the board has come to rest.
  if (board().isGameCleared && !WaitForReward()) {
    report_.Stall(board());
    return Outcome::Stall;
  }
  const Outcome outcome = board().isGameCleared ? Outcome::Clear : board().isDefeated() ? Outcome::Defeat : Outcome::Open;
  report_.End(outcome == Outcome::Clear ? "clear" : outcome == Outcome::Defeat ? "defeat" : "open", board());
  return outcome;
}

bool SimGame::PlayBot() {
  std::optional<PuzzleAction> action = GreedyBot::Choose(board());
  if (!action) return false;
  const bool accepted = Perform(board(), *action);
  report_.Move(action->ToString(), accepted, board());
  report_.Missions();
  if (accepted) boardShown_ = false;
  return accepted;
}

bool SimGame::Make(const SimMove& move) {
  PuzzleManager& b = board();
  const bool accepted = Apply(b, move.action);
  // An accepted action closes input; the board is reported again when it reopens.
  if (accepted && !b.ableUserInput) boardShown_ = false;
  return accepted;
}
