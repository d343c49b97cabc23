#include "puzzle/StageResume.h"

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

#include "data/ContentNames.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "puzzle/InMemoryPlayerState.h"
#include "puzzle/PuzzleItem.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzlePanelGenerator.h"
#include "puzzle/StageReplay.h"
#include "shell/AppManager.h"
#include "shell/SceneStatics.h"
#include "shell/SoundManager.h"
#include "ui/UiBuild.h"

namespace StageResume {

namespace {

struct Pending {
  Inventory::Launch::Record record;
  Mode mode;
};
std::optional<Pending> pending;
bool rebuilding = false;

// The item stock the replay spends from: the record's stock at launch, never saved.
InMemoryPlayerState& ReplayState() {
  static InMemoryPlayerState state;
  return state;
}

// A stage left on the replay's player state gives the game's own back when it goes.
class ReplayStateHolder : public engine::Component {
 protected:
  void OnDestroy() override { PuzzleManager::SetPlayerState(nullptr); }
};

void UseReplayState(engine::World& world, const Inventory::Launch::Record& record) {
  InMemoryPlayerState& state = ReplayState();
  state = InMemoryPlayerState();
  state.items = record.items;
  PuzzleManager::SetPlayerState(&state);
  if (engine::GameObject* board = world.FindByName("PuzzleManager")) board->AddComponent<ReplayStateHolder>();
}

PuzzlePanelGenerator* GeneratorOf(engine::World& world) {
  engine::GameObject* object = world.FindByName("PuzzlePanelGenerator");
  return object ? object->GetComponent<PuzzlePanelGenerator>() : nullptr;
}

// The record does not rebuild this stage: it is set aside, its egg and milk come back, and the
// player is told before the stage leads back to the main scene. The board stays on the replay's
// player state until it goes, so nothing it does now counts.
void GiveUp(engine::World& world, const std::string& why) {
  Inventory::Launch::SetAside(why);
  AppManager::Instance().CreateNoticePop(UiBuild::Phrase(ContentNames::Layout::noticeStageRecordBroken),
                                         world.FindByName("Canvas"), world.FindByName("StageLoadFailureExit"),
                                         "FadeToMainScene");
}

void CatchUp(engine::World& world, const Inventory::Launch::Record& record) {
  const auto started = std::chrono::steady_clock::now();
  std::optional<StageReplay> replay = StageReplay::Read(record.actions);
  UseReplayState(world, record);
  PuzzlePanelGenerator* generator = GeneratorOf(world);
  auto loadFailed = [generator] { return !generator || generator->loadError(); };
  bool ok = replay.has_value();
  // Nothing is drawn or heard while the stage catches up, and the player's touches wait.
  SoundManager::silenced = true;
  std::function<void()> input = std::exchange(world.onInput, nullptr);
  std::function<void()> draw = std::exchange(world.onDraw, nullptr);
  auto handBack = [] {
    // From the frame of the last action on, the stage is the player's again.
    PuzzleManager::SetPlayerState(nullptr);
  };
  if (ok && replay->finished()) handBack();
  world.onInput = [&] {
    PuzzleManager* board = PuzzleManager::instance;
    if (!ok || !board || replay->finished()) return;
    ok = replay->ApplyDue(*board);
    if (ok && replay->finished()) handBack();
  };
  // At least the stage's first frame, on which it loads.
  do {
    world.Step();
    if (loadFailed()) ok = false;
  } while (ok && !replay->finished());
  world.onInput = std::move(input);
  world.onDraw = std::move(draw);
  SoundManager::silenced = false;
  rebuilding = false;
  if (!ok) {
    PuzzleManager::SetPlayerState(&ReplayState());
    GiveUp(world, loadFailed() ? "its stage does not load" : "the board refused one of its actions");
    return;
  }
  Inventory::Launch::MatchItemStock(ReplayState().items);
  for (PuzzleItem* item : PuzzleItem::items) item->UpdateRemainCount();
  const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  engine::Log::Info("resume: stage " + std::to_string(record.stageID) + " rebuilt from " +
                    std::to_string(record.actions.size()) + " actions in " + std::to_string(ms) + " ms");
}

// The record plays as the frames come; the board never saves anything.
void Watch(engine::World& world, const Inventory::Launch::Record& record) {
  UseReplayState(world, record);
  std::optional<StageReplay> read = StageReplay::Read(record.actions);
  if (!read) {
    engine::Log::Error("replay: the record's actions are damaged");
    return;
  }
  auto replay = std::make_shared<StageReplay>(std::move(*read));
  world.onInput = [replay, input = std::move(world.onInput)] {
    if (input) input();
    if (PuzzleManager* board = PuzzleManager::instance; board && !replay->failed() && !replay->ApplyDue(*board))
      engine::Log::Error("replay: the board refused action " + std::to_string(replay->applied()) + " of the record");
  };
}

}  // namespace

void Prepare(const Inventory::Launch::Record& record, Mode mode) {
  PuzzleLaunch::stageID = record.stageID;
  PuzzleLaunch::eggGrade = record.eggGrade;
  PuzzleLaunch::useMilk = record.useMilk;
  PuzzleLaunch::stageSeed = record.stageSeed.value_or(0);
  PuzzleLaunch::isRetry = false;
  pending = Pending{record, mode};
}

void OnStageBuilt(engine::World& world) {
  if (!pending) return;
  const Pending job = std::move(*pending);
  pending.reset();
  if (job.mode == Mode::Watch) {
    Watch(world, job.record);
    return;
  }
  rebuilding = true;
  world.BeforeNextFrame([&world, record = job.record] { CatchUp(world, record); });
}

bool Rebuilding() { return rebuilding; }

void Forget() {
  pending.reset();
  rebuilding = false;
}

}  // namespace StageResume
