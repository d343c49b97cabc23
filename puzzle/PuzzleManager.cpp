#include "puzzle/PuzzleManager.h"
#include "puzzle/StageAction.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"
#include "puzzle/InventoryPlayerState.h"
#include "puzzle/PuzzleItem.h"
#include "puzzle/PuzzleLine.h"
#include "puzzle/PuzzleMission.h"
#include "puzzle/PuzzleObserver.h"
#include "puzzle/PuzzlePlayerState.h"
#include "puzzle/PuzzleRemain.h"
#include "puzzle/PuzzleTile.h"
#include "shell/PuzzleLaunchRules.h"
#include "puzzle/objects/PuzzleConveyor.h"
#include "puzzle/objects/PuzzleDish.h"
#include "puzzle/objects/PuzzleHindrance.h"
#include "puzzle/objects/PuzzleTicket.h"
#include "shell/SoundManager.h"

namespace {
PuzzlePlayerState* playerStateOverride = nullptr;
}  // namespace

void PuzzleManager::SetPlayerState(PuzzlePlayerState* state) { playerStateOverride = state; }

PuzzlePlayerState& PuzzleManager::playerState() {
  static InventoryPlayerState saved;
  return playerStateOverride ? *playerStateOverride : saved;
}

void PuzzleManager::PlaySfx(const std::string& soundCode, const std::string& soundName) {
  SoundManager::Instance().PlaySound(SoundManager::SoundType::SFX, soundCode, soundName);
}

// ---- lifecycle ----------------------------------------------------------------------------

PuzzleManager::PuzzleManager() = default;
PuzzleManager::~PuzzleManager() = default;

void PuzzleManager::Awake() {
  instance = this;
  RegisterExits();
  stageRandom.Seed(PuzzleLaunch::stageSeed);
  buildFrame_ = world().frame();
  // The tile timers are game times; a new stage may run in a fresh world whose clock starts at 0.
  PuzzleTile::FalldownBlockTime = 0;
  PuzzleTile::movableTime = 0;
  PuzzleDish::lastDishMoveTurn = -1;  // a new stage's dishes have not moved yet
}

void PuzzleManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void PuzzleManager::Update() {
  UpdateHintPulse();
  // The clear watch: a win that needs no turn, such as the last flight of a settled board arriving.
  if (ableUserInput && !userInputCheck && !isDefeated_ && tilesInFlight_ == 0 && PuzzleMission::IsAllClear()) {
    OnGameClear();
    if (!AnyAnimating()) OpenClearPopup();
  }
}

void PuzzleManager::SetMoveRemain(int moves) {
  moveRemain_ = moves;
  if (PuzzleRemain::instance) PuzzleRemain::instance->RemainChange();
}

// ---- lookups ------------------------------------------------------------------------------

PuzzleLine* PuzzleManager::GetLine(int x) const {
  return x >= 0 && x < Length() ? lines[x].get() : nullptr;
}

void PuzzleManager::SetTile(int x, int y, PuzzleTile* tile) {
  if (PuzzleLine* line = GetLine(x)) line->SetLine(tile, y);
}

PuzzleManager::VisibleType PuzzleManager::GetVisibleType(int x, int y) const {
  if (x < 0 || y < 0 || x >= Length() || y >= Rows()) return VisibleType::Invisible;
  return lines[x]->visibleTypes[y];
}

const std::vector<PuzzleTile*>& PuzzleManager::BoardTiles() const {
  if (boardTilesDirty_) {
    boardTiles_.clear();
    for (int y = 0; y < Rows(); ++y)
      for (int x = 0; x < Length(); ++x)
        if (PuzzleTile* tile = lines[x]->tiles[y]; tile && !PuzzleTile::IsPlaceholder(tile))
          boardTiles_.push_back(tile);
    boardTilesDirty_ = false;
  }
  return boardTiles_;
}

int PuzzleManager::GetMatchedTileCount(TileState state) const {
  const std::vector<PuzzleTile*>& tiles = BoardTiles();
  return static_cast<int>(std::count_if(tiles.begin(), tiles.end(), [state](PuzzleTile* t) { return t->tileState == state; }));
}

void PuzzleManager::ListAwake(PuzzleTile& tile) {
  if (tile.inAwakeList_) return;
  tile.inAwakeList_ = true;
  awakeTiles_.push_back(&tile);
}

bool PuzzleManager::AnyAnimating() const {
  // A sleeping tile rests on its cell, or waits to fall: only awake board tiles and those waiting can
  // be animating. Tiles that came to rest leave the list as it is looked through, up to the first
  // one found animating: the answer needs no more, and the rest are looked at next time. The
  // list's order means nothing, so a tile leaving it takes the last one's place.
  for (size_t i = 0; i < awakeTiles_.size();) {
    PuzzleTile* tile = awakeTiles_[i];
    if (tile->isAsleep() && !tile->waitingToFall_) {
      tile->inAwakeList_ = false;
      awakeTiles_[i] = awakeTiles_.back();
      awakeTiles_.pop_back();
      continue;
    }
    if (tile->isOnBoard() && tile->isAnimating()) return true;
    ++i;
  }
  return PuzzleDish::AnyAnimating();
}

PuzzleTile* PuzzleManager::GetRandomNormalTile() const {
  std::vector<PuzzleTile*> candidates;
  for (PuzzleTile* tile : BoardTiles())
    if (tile->tileState == TileState::Normal && !tile->isSpecial() && !tile->isTransformTile &&
        tile->cellVisibility() == VisibleType::Visible)
      candidates.push_back(tile);
  if (candidates.empty()) return nullptr;
  return candidates[PuzzleManager::stageRandom.Range(0, static_cast<int>(candidates.size()))];
}

void PuzzleManager::RefreshAllTilesImage() {
  for (PuzzleTile* tile : BoardTiles()) tile->SetImage();
}

engine::GameObject* PuzzleManager::boardContainer() const {
  return tileParent && tileParent->parent() ? tileParent->parent() : tileParent;
}

engine::Vec3 PuzzleManager::BoardToWorld(engine::Vec3 boardPoint) {
  if (!instance) return boardPoint;
  const engine::Vec2 at = instance->boardToWorld.Apply(boardPoint.xy());
  return {at.x, at.y, boardPoint.z};
}

engine::Vec3 PuzzleManager::WorldToBoard(engine::Vec3 worldPoint) {
  if (!instance) return worldPoint;
  const engine::Vec2 at = instance->boardToWorld.Inverse().Apply(worldPoint.xy());
  return {at.x, at.y, worldPoint.z};
}

// ---- building -----------------------------------------------------------------------------

PuzzleTile* PuzzleManager::CreateTile(TileType tileType, bool isRandomType) {
  engine::GameObject& object = world().Instantiate(tileTemplate->gameObject(), tileParent);
  object.SetActive(true);  // the template itself stays hidden
  PuzzleTile* tile = object.GetComponent<PuzzleTile>();
  if (isRandomType && !ableTileTypes.empty())
    tileType = ableTileTypes[PuzzleManager::stageRandom.Range(0, static_cast<int>(ableTileTypes.size()))];
  tile->tileType = tileType;
  tile->tileState = TileState::Normal;
  return tile;
}

PuzzleTile* PuzzleManager::CreateTile() { return CreateTile(TileType::Empty, true); }

void PuzzleManager::CreateHindrance(int lineIndex, int tileIndex, Direction direction) {
  if (!hindranceTemplate) return;
  engine::GameObject& object = world().Instantiate(hindranceTemplate->gameObject(), hindranceTemplate->gameObject().parent());
  object.GetComponent<PuzzleHindrance>()->Init(lineIndex, tileIndex, direction);
}

namespace {
// A board object is a copy of its hidden template, made next to it; none without a template.
template <class T>
T* CopyNextTo(T* templ) {
  if (!templ) return nullptr;
  engine::GameObject& original = templ->gameObject();
  return original.world().Instantiate(original, original.parent()).template GetComponent<T>();
}
}  // namespace

void PuzzleManager::CreateConveyor(int lineIndex, int tileIndex, Direction direction, bool isTeleport, int teleportX,
                                   int teleportY) {
  if (PuzzleConveyor* conveyor = CopyNextTo(conveyorTemplate))
    conveyor->Init(lineIndex, tileIndex, direction, isTeleport, teleportX, teleportY);
}

void PuzzleManager::CreateDish(int lineIndex, int tileIndex, int hp) {
  if (PuzzleDish* dish = CopyNextTo(dishTemplate)) dish->Init(lineIndex, tileIndex, hp);
}

void PuzzleManager::CreateTicket(int lineIndex, int tileIndex, int width, int height, bool isFake) {
  if (PuzzleTicket* ticket = CopyNextTo(ticketTemplate)) ticket->Init(lineIndex, tileIndex, width, height, isFake);
}

PuzzleMission* PuzzleManager::CreateMission(MissionType missionType, TileType tileType, bool isAllClearMission,
                                            int remainCount) {
  if (engine::Log::debugEnabled) {
    std::string line = "CreateMission ";
    line += puzzle::Name(missionType);
    line += ' ';
    line += isAllClearMission ? std::string("All") : std::to_string(remainCount);
    engine::Log::Debug(line);
  }
  auto copyNextTo = [this](PuzzleMission* templ) -> PuzzleMission* {
    if (!templ) return nullptr;
    engine::GameObject& object = world().Instantiate(templ->gameObject(), templ->gameObject().parent());
    object.SetActive(true);
    return object.GetComponent<PuzzleMission>();
  };
  PuzzleMission* bar = copyNextTo(prefMission);
  PuzzleMission* popup = copyNextTo(prefMissionPopupItem);
  if (bar) bar->Init(missionType, tileType, isAllClearMission, remainCount);
  if (popup) {
    popup->Init(missionType, tileType, isAllClearMission, remainCount);
    if (bar) popup->SetWordBoxObject(bar->gameObject());
  }
  return bar;
}

void PuzzleManager::OnGeneratedPuzzlePanel(puzzle::Cell puzzleSize,
                                           const std::vector<engine::Vec3>& tileEntrancePosition,
                                           const std::vector<std::vector<engine::Vec3>>& tilePositionList,
                                           const std::vector<TileType>& tileTypes, const StageData& tileData) {
  tileSize = tilePositionList[0][0].y - tilePositionList[0][1].y;
  ableTileTypes = tileTypes;
  lines.clear();
  slots_.clear();
  for (int x = 0; x < puzzleSize.x; ++x) {
    lines.push_back(std::make_unique<PuzzleLine>(*this, x, tilePositionList[x], tileEntrancePosition[x]));
    slots_.push_back(&lines.back()->tiles);
  }
  rows_ = puzzleSize.y;
  // Every slot of a new line is empty until the stage's cells fill it.
  emptyInRow_.assign(static_cast<size_t>(rows_), 0);
  for (const auto& line : lines) {
    const size_t slots = static_cast<size_t>(line->Length());
    if (slots > emptyInRow_.size()) emptyInRow_.resize(slots, 0);
    for (size_t y = 0; y < slots; ++y) ++emptyInRow_[y];
  }
  for (int x = 0; x < puzzleSize.x; ++x)
    lines[x]->InitLine(GetLine(x - 1), GetLine(x + 1), tileData.cells[x]);
  PuzzleConveyor::InitList();
  PuzzleMission::UpdateMission();
  PuzzleDish::InvisibleSet();
  // The first turn runs before the first move, also on a board whose landings queue no check:
  // its next-turn step, shuffle and end checks must not wait for a pop that never comes.
  OnNextTurn();
  playerState().StageStarted();
}

// ---- the end of the stage ----------------------------------------------------------------

bool PuzzleManager::IsReadyForInput() const {
  return ableUserInput && !isGameCleared && !isDefeated_ && !AnyAnimating() &&
         !IsRoutineRunning(pangCheckRoutine) && !IsRoutineRunning(nextTurnRoutine) &&
         !IsRoutineRunning(openUserInputRoutine);
}

void PuzzleManager::JudgeStageEnd() {
  PuzzleMission::UpdateMission();
  if (PuzzleMission::IsAllClear()) {
    OnGameClear();
    OpenClearPopup();
  } else if (moveRemain_ <= 0 || isStuck_) {
    OnDefeat();
  }
}

void PuzzleManager::OnGameClear() {
  if (isGameCleared || isDefeated_) return;
  isGameCleared = true;
  const std::string id = std::to_string(stageID);
  engine::Log::Debug("---Clear Stage id = " + id);
  PuzzlePlayerState& player = playerState();
  if (!player.IsStageClear(id)) player.ClearStage(id);
}

void PuzzleManager::OpenClearPopup() {
  if (!isGameCleared) return;
  // One egg hatches once, whatever reopens the victory popup; it only shows the result again.
  if (!isRewardDrawn_) {
    isRewardDrawn_ = true;
    hatchedNubling_ = playerState().DrawNubling(PuzzleLaunchRules::HatchGrade(eggGrade, useMilk));
    engine::Log::Debug("clear gacha id = " + (hatchedNubling_ ? hatchedNubling_->id : std::string("none")));
    playerState().StageEnded();
  }
  ShowVictory();
}

void PuzzleManager::OnDefeat() {
  if (isGameCleared || isDefeated_) return;
  isDefeated_ = true;
  engine::Log::Debug(!isRevived && !isStuck_ ? "---Predefeat: one continue offered" : "---Defeat");
  if (isRevived || isStuck_) playerState().StageEnded();
  ShowDefeat();
}

void PuzzleManager::WatchAdsAndGetItem() { PuzzleItem::WatchAdsAndGetItem(gotItemAdsResultPop); }

void PuzzleManager::OnContinueByWatchAds() {
  // A continue answers the one offer of the pre-defeat popup; a stuck board has nothing to continue.
  if (!isDefeated_ || isRevived || isStuck_) return;
  isDefeated_ = false;
  isRevived = true;
  SetMoveRemain(moveRemain_ + 5);
  RecordAction({.kind = StageAction::Kind::Continue});
}
