#include "screens/Autoplay.h"

#include <algorithm>
#include <array>

#include "data/Room.h"
#include "data/Town.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameTime.h"
#include "engine/HitTest.h"
#include "engine/Log.h"
#include "engine/PointerInput.h"
#include "engine/Toggle.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "player/Inventory.h"
#include "puzzle/GreedyBot.h"
#include "puzzle/PuzzleItem.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzlePlayerState.h"
#include "puzzle/PuzzleTile.h"
#include "screens/MainSceneControls.h"
#include "screens/MainSceneLayout.h"
#include "screens/hatch/MainScene_Hatch.h"
#include "screens/room/RoomManager.h"
#include "screens/story/Nubling_Webtoon.h"
#include "screens/hatch/SelectEgg.h"
#include "screens/towns/MainScene_SelectTown.h"
#include "screens/towns/MainScene_Town_Room.h"
#include "screens/towns/MainScene_Town_RoomSlot.h"
#include "screens/towns/TownScreensLayout.h"
#include "shell/PuzzleLaunchRules.h"
#include "shell/RewardedAdvert.h"
#include "ui/FadePop.h"
#include "ui/UI_Confirm.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// Its own finger, so a mouse in the window does not take over its presses.
constexpr int kPointer = 7;
// Its own random stream, apart from the game's even under the same seed.
constexpr uint64_t kOwnStream = 0xA5A5'0F0F'5A5A'F0F0;

// The controls it reaches for besides the board, by the names their layouts give them.
constexpr const char* kMilkAdvertButton = "AdMilkButton";
constexpr const char* kItemAdvertButton = "ItemAdvert";
constexpr const char* kContinueAdvertButton = "WatchAd";
constexpr const char* kSkipAdvertButton = "Skip";

constexpr std::array<Global::Grade, 4> kGrades{Global::Grade::Common, Global::Grade::Rare, Global::Grade::Epic,
                                               Global::Grade::Legend};

Vec2 Centre(const GameObject& object) {
  Vec2 c[4];
  engine::WorldCorners(object, c);
  return (c[0] + c[2]) * 0.5f;
}

bool Usable(const engine::Button* button) {
  return button && button->gameObject().activeInHierarchy() && button->IsInteractable();
}

bool Usable(const engine::Toggle* toggle) {
  return toggle && toggle->gameObject().activeInHierarchy() && toggle->IsInteractable();
}

// A button that can be pressed and is fully on screen (not fading in with its popup), by name.
const GameObject* ShownButton(const engine::World& world, const char* name) {
  for (const GameObject* object : world.FindAllByName(name))
    if (Usable(object->GetComponent<engine::Button>()) && engine::Group::EffectiveAlpha(*object) >= 0.99f)
      return object;
  return nullptr;
}

// A scene change is under way (or the new scene is still uncovering): nothing to press.
bool CoverShown(const engine::World& world) {
  for (GameObject* cover : world.FindAllByName("FadePop")) {
    const auto* fade = cover->GetComponent<FadePop>();
    if (fade && cover->activeInHierarchy() && engine::Group::EffectiveAlpha(*cover) > 0.01f) return true;
  }
  return false;
}

// An open confirmation waits for its OK; none is a question the run needs to answer otherwise.
const engine::Button* OpenConfirmOk(const engine::World& world) {
  for (size_t i = 0; i < world.rootCount(); ++i) {
    for (const UI_Confirm* confirm : world.root(i)->GetComponentsInChildren<UI_Confirm>()) {
      if (!confirm->isOpend() || confirm->animation_ShowPopup.isPlay()) continue;
      if (const GameObject* ok = confirm->gameObject().FindInDescendants("OK"))
        if (const auto* button = ok->GetComponent<engine::Button>(); Usable(button)) return button;
    }
  }
  return nullptr;
}

// Whether a press at the tile's cell reaches the tile: a tile hidden in its cell, or under a dish,
// catches no finger.
// Where the board shows the tile's cell: the finger presses there.
Vec2 OnScreen(const PuzzleTile& tile) { return PuzzleManager::BoardToWorld(tile.cellPosition()).xy(); }

bool Touchable(engine::World& world, const PuzzleTile& tile) {
  for (GameObject* hit = engine::HitTest(world, OnScreen(tile)); hit; hit = hit->parent())
    if (const auto* reached = hit->GetComponent<PuzzleTile>()) return reached == &tile;
  return false;
}

// The tiles an aimed item can be used on that a finger can reach.
std::vector<const PuzzleTile*> ItemTargets(engine::World& world, const PuzzleManager& board) {
  std::vector<const PuzzleTile*> targets;
  for (const PuzzleTile* tile : board.BoardTiles())
    if (tile->tileState == puzzle::TileState::Normal && Touchable(world, *tile))
      targets.push_back(tile);
  return targets;
}

template <class Popup>
Popup* PopupAt(engine::World& world, const char* path) {
  GameObject* object = world.Find(path);
  return object ? object->GetComponent<Popup>() : nullptr;
}

// A popup that is open and has finished opening, so its buttons take taps.
bool Shown(const UI_PopupBehaviour& popup) { return popup.isOpend() && !popup.animation_ShowPopup.isPlay(); }

// The room a player buys next: the first closed room, in table order, whose predecessor is open.
DB::Room* NextRoomToOpen() {
  for (const auto& [id, room] : DB::room)
    if (!Inventory::Room::IsOpen(*room) && room->precedRoom && Inventory::Room::IsOpen(*room->precedRoom)) return room;
  return nullptr;
}

int Stock(Global::ItemType type) {
  const auto& stock = Inventory::itemRemain();
  const auto it = stock.find(type);
  return it == stock.end() ? 0 : it->second;
}

Vec2 Step(puzzle::Direction direction) {
  switch (direction) {
    case puzzle::Direction::Right: return {1, 0};
    case puzzle::Direction::Left: return {-1, 0};
    case puzzle::Direction::Up: return {0, 1};  // rows go down the screen
    case puzzle::Direction::Down: return {0, -1};
    default: return {0, 0};
  }
}

}  // namespace

Autoplay::Autoplay(engine::PointerInput& input, uint64_t seed, Habits habits)
    : input_(input), random_(seed ^ kOwnStream), habits_(habits) {}

void Autoplay::RunFrame(engine::World& world) {
  const int64_t frame = world.frame();
  PuzzleManager* board = PuzzleManager::instance;
  NoteScene(board != nullptr, frame);
  if (board && !cascadeTold_ && firstMoveFrame_ >= 0 && frame - firstMoveFrame_ >= kCascadeFrames) {
    cascadeTold_ = true;
    if (board->AnyAnimating()) Tell("board-cascade");
  }
  if (gesture_) {
    Continue(frame);
    return;
  }
  if (board) WatchForStall(*board, frame);
  if (frame < nextFrame_ || CoverShown(world) || PlayAdvert(world, frame)) return;
  if (board)
    PlayStage(world, *board, frame);
  else if (RoomManager::instance)
    PlayMainScene(world, frame);
}

void Autoplay::NoteScene(bool inStage, int64_t frame) {
  if (inStage && !wasInStage_) {
    firstMoveFrame_ = -1;
    cascadeTold_ = false;
    lastMove_.reset();
    refused_.clear();
    itemWeighed_ = continueWeighed_ = aiming_ = false;
    lastGestureFrame_ = frame;
  }
  if (!inStage && wasInStage_ && RoomManager::instance) ++runsCompleted_;
  if (inStage || RoomManager::instance) wasInStage_ = inStage;
}

void Autoplay::WatchForStall(const PuzzleManager& board, int64_t frame) {
  if (stalled_ || frame - lastGestureFrame_ < engine::SecondsToFrames(kStallSeconds)) return;
  stalled_ = true;
  std::string why = "its board never took input again";
  if (board.isGameCleared || board.isDefeated())
    why = "its result offers no way on";
  else if (board.IsReadyForInput())
    why = "its board offers no move a finger can make";
  // Tiles that stopped on their way down are the usual cause; their count tells it at a glance.
  const auto inTheAir = std::count_if(board.BoardTiles().begin(), board.BoardTiles().end(),
                                      [](const PuzzleTile* t) { return t->isMoving && !t->isLand; });
  if (inTheAir > 0) why += " (" + std::to_string(inTheAir) + " tiles still on their way down)";
  engine::Log::Error("autoplay: stage " + std::to_string(PuzzleManager::stageID) + " froze: " + why + " for " +
                     std::to_string(static_cast<int>(kStallSeconds)) + " s of game time");
}

void Autoplay::Tell(const char* moment) {
  if (onMoment) onMoment(moment);
}

bool Autoplay::Chance(float likelihood) { return likelihood > 0 && random_.Value() < likelihood; }

// ---- gestures -----------------------------------------------------------------------------

void Autoplay::Begin(Gesture gesture) {
  gesture_ = gesture;
  ++gestures_;
  lastGestureFrame_ = gesture.startFrame;
  Continue(gesture.startFrame);
}

void Autoplay::Tap(const GameObject& target, int64_t frame) { TapAt(Centre(target), frame); }

void Autoplay::TapAt(Vec2 at, int64_t frame) { Begin({at, at, frame, 0, 1}); }

void Autoplay::Continue(int64_t frame) {
  Gesture& g = *gesture_;
  const int64_t t = frame - g.startFrame;
  bool done = false;
  if (g.frames == 0) {
    if (t % kDoubleTapFrames == 0) {
      input_.PointerDown(kPointer, g.from);
      input_.PointerUp(kPointer, g.from);
    }
    done = t >= static_cast<int64_t>(g.taps - 1) * kDoubleTapFrames;
  } else if (t == 0) {
    input_.PointerDown(kPointer, g.from);
  } else if (t < g.frames) {
    input_.PointerMove(kPointer, g.from + (g.to - g.from) * (static_cast<float>(t) / static_cast<float>(g.frames)));
  } else {
    input_.PointerUp(kPointer, g.to);
    done = true;
  }
  if (done) {
    gesture_.reset();
    nextFrame_ = frame + kGapFrames;
  }
}

// ---- adverts --------------------------------------------------------------------------------

bool Autoplay::PlayAdvert(engine::World& world, int64_t frame) {
  const GameObject* advert = world.FindByName(RewardedAdvert::kObjectName);
  if (!advert || !advert->activeInHierarchy()) {
    advertWeighed_ = false;
    return false;
  }
  // Watched to the end, or now and then skipped.
  if (!advertWeighed_) {
    advertWeighed_ = true;
    if (const GameObject* skip = advert->FindInDescendants(kSkipAdvertButton);
        skip && Usable(skip->GetComponent<engine::Button>()) && Chance(habits_.skipAdvert))
      Tap(*skip, frame);
  }
  return true;
}

// ---- the main scene -----------------------------------------------------------------------

bool Autoplay::PlayMainScene(engine::World& world, int64_t frame) {
  // The first start's episode is skipped, as a player in a hurry would.
  if (const Nubling_Webtoon* episode = RoomManager::instance->webtoon.get(); episode && episode->isOpend()) {
    if (episode->animation_ShowPopup.isPlay()) return false;
    if (const engine::Button* skip = episode->btnSkip.get(); skip && Usable(skip)) {
      Tap(skip->gameObject(), frame);
      return true;
    }
    return false;
  }
  // The news the room tells on start is for a player to read later: a run plays on past it.
  for (const UI_Confirm* prompt :
       {RoomManager::instance->existCharacteristicPop.get(), RoomManager::instance->existDiaryPop.get()}) {
    if (!prompt || !prompt->isOpend() || prompt->animation_ShowPopup.isPlay()) continue;
    if (const GameObject* cancel = prompt->gameObject().FindInDescendants("Cancel"))
      if (Usable(cancel->GetComponent<engine::Button>())) {
        Tap(*cancel, frame);
        return true;
      }
  }
  if (const engine::Button* ok = OpenConfirmOk(world)) {
    Tap(ok->gameObject(), frame);
    return true;
  }
  auto* hatch = dynamic_cast<MainScene_Hatch*>(RoomManager::instance->hatchPop.get());
  if (!hatch) return false;
  if (hatch->isOpend()) return PlayHatchScreen(world, *hatch, frame);
  if (PlayRooms(world, frame)) return true;
  milkAdvertWeighed_ = milkWeighed_ = wantMilk_ = false;
  // Without eggs it waits here for the refill.
  if (Inventory::eggRemain() <= 0) return false;
  const GameObject* open = world.Find(MainScene::kOpenHatchButton);
  if (!open || !Usable(open->GetComponent<engine::Button>())) return false;
  Tap(*open, frame);
  return true;
}

bool Autoplay::PlayRooms(engine::World& world, int64_t frame) {
  auto* list = PopupAt<MainScene_Town_Room>(world, TownScreens::kRoomListPath);
  auto* map = PopupAt<MainScene_SelectTown>(world, TownScreens::kTownMapPath);
  if (!list || !map) return false;
  // A purchase that did not go through is not entered; the next look decides afresh.
  if (roomToEnter_ && !Inventory::Room::IsOpen(*roomToEnter_)) roomToEnter_ = nullptr;
  DB::Room* goal = roomToEnter_;
  if (!goal && habits_.openRoom > 0 && Inventory::IsGemEnough(MainScene_Town_RoomSlot::kOpenPrice))
    goal = NextRoomToOpen();
  if (!goal) return false;
  if (!list->isOpend()) {
    const GameObject* open = world.Find(MainScene::ControlPath(MainSceneControl::Rooms).c_str());
    if (!open || !Usable(open->GetComponent<engine::Button>())) return false;
    Tap(*open, frame);
    return true;
  }
  if (map->isOpend()) {
    if (!Shown(*map)) return true;
    const std::string& town = goal->parent->id;
    const GameObject* press = map->currentSelectedTown && map->currentSelectedTown->name == town
                                  ? map->gameObject().FindInDescendants(TownScreens::kMoveButton)
                                  : map->gameObject().FindInDescendants(town);
    if (!press) return false;
    Tap(*press, frame);
    return true;
  }
  if (!Shown(*list)) return true;
  if (Global::currentSelectedTown != goal->parent) {
    if (const GameObject* toMap = list->gameObject().FindInDescendants(TownScreens::kTownMapButton)) {
      Tap(*toMap, frame);
      return true;
    }
    return false;
  }
  for (const auto& ref : list->roomSlots) {
    const MainScene_Town_RoomSlot* slot = ref.get();
    if (!slot || slot->targetRoom != goal) continue;
    if (goal == roomToEnter_) {
      // In once the lock is gone; the tap moves the room scene there and closes the list.
      if (!slot->lockAnimator->IsPlaying(MainScene_Town_RoomSlot::kUnlockState)) return true;
      roomToEnter_ = nullptr;
    } else {
      roomToEnter_ = goal;  // the alert's OK is taken as every open question's is
    }
    Tap(slot->gameObject(), frame);
    return true;
  }
  return false;
}

bool Autoplay::PlayHatchScreen(engine::World& world, MainScene_Hatch& hatch, int64_t frame) {
  const SelectEgg* carousel = hatch.selectEgg.get();
  if (hatch.isLaunching() || hatch.animation_ShowPopup.isPlay() || !carousel || !carousel->isReady() ||
      carousel->isMoving())
    return false;
  Inventory::eggRemain();  // brings the refill up to date
  const Global::Grade* wanted = nullptr;
  for (const Global::Grade& grade : kGrades)
    if (!wanted && Inventory::GetEggCount(grade) > 0) wanted = &grade;
  if (!wanted) {
    // Spent meanwhile: back to the room to wait.
    if (Usable(hatch.closeButton.get())) Tap(hatch.closeButton->gameObject(), frame);
    return true;
  }
  if (carousel->centredGrade() != *wanted) {
    if (const engine::Image* egg = carousel->EggOf(*wanted)) Tap(egg->gameObject(), frame);
    return true;
  }
  if (PuzzleLaunchRules::MilkApplies(*wanted) && PlayMilk(world, hatch, frame)) return true;
  if (!Usable(hatch.hatchButton.get())) return false;
  Tell("hatch-screen");
  Tap(hatch.hatchButton->gameObject(), frame);
  return true;
}

bool Autoplay::PlayMilk(engine::World& world, MainScene_Hatch& hatch, int64_t frame) {
  // Without milk, an advert for some; its milk comes with a confirmation, and then milk is weighed.
  if (!milkAdvertWeighed_) {
    milkAdvertWeighed_ = true;
    const GameObject* advert = ShownButton(world, kMilkAdvertButton);
    if (Stock(Global::ItemType::Milk) == 0 && advert && Chance(habits_.milkAdvert)) {
      Tap(*advert, frame);
      return true;
    }
  }
  if (!milkWeighed_) {
    milkWeighed_ = true;
    wantMilk_ = Stock(Global::ItemType::Milk) > 0 && Chance(habits_.milk);
  }
  const engine::Toggle* toggle = hatch.usingMilk.get();
  if (!Usable(toggle) || toggle->isOn() == wantMilk_) return false;
  Tap(toggle->gameObject(), frame);
  return true;
}

// ---- the stage ----------------------------------------------------------------------------

bool Autoplay::PlayStage(engine::World& world, PuzzleManager& board, int64_t frame) {
  // What an advert paid out is confirmed first.
  if (const engine::Button* ok = OpenConfirmOk(world)) {
    Tap(ok->gameObject(), frame);
    return true;
  }
  if (board.isGameCleared || board.isDefeated()) return PlayStageEnd(world, board, frame);
  if (!board.IsReadyForInput()) return false;
  NoteAnswer(board);
  return PlayItem(world, board, frame) || PlayMove(world, board, frame);
}

void Autoplay::NoteAnswer(const PuzzleManager& board) {
  if (!lastMove_) return;
  // Every move the board takes spends one: the same count on a board that is ready again means the
  // gesture changed nothing.
  if (board.moveRemain() == movesBeforeLastMove_)
    refused_.push_back(*lastMove_);
  else
    refused_.clear();
  lastMove_.reset();
}

std::optional<Autoplay::Touch> Autoplay::FingerFor(engine::World& world, const PuzzleManager& board,
                                                   const PuzzleAction& action) {
  const PuzzleTile* tile = board.GetTileOrNull(action.cell);
  if (!tile || PuzzleTile::IsPlaceholder(tile)) return std::nullopt;
  if (action.kind == PuzzleAction::Kind::DoubleTap) {
    if (!Touchable(world, *tile)) return std::nullopt;
    return Touch{OnScreen(*tile), puzzle::Direction::None};
  }
  if (Touchable(world, *tile)) return Touch{OnScreen(*tile), action.direction};
  // A swap is the same pair of tiles whichever is dragged: one the finger cannot reach is swapped
  // from its partner.
  const PuzzleTile* partner = board.GetTileOrNull(puzzle::Neighbor(action.cell, action.direction));
  if (partner && !PuzzleTile::IsPlaceholder(partner) && Touchable(world, *partner))
    return Touch{OnScreen(*partner), puzzle::Opposite(action.direction)};
  return std::nullopt;
}

bool Autoplay::PlayMove(engine::World& world, PuzzleManager& board, int64_t frame) {
  const std::optional<PuzzleAction> action = GreedyBot::Choose(board, [&](const PuzzleAction& candidate) {
    return std::find(refused_.begin(), refused_.end(), candidate) == refused_.end() &&
           FingerFor(world, board, candidate).has_value();
  });
  if (!action) return false;
  const Touch touch = *FingerFor(world, board, *action);
  if (firstMoveFrame_ < 0) firstMoveFrame_ = frame;
  lastMove_ = action;
  movesBeforeLastMove_ = board.moveRemain();
  itemWeighed_ = false;
  if (touch.direction == puzzle::Direction::None)
    Begin({touch.at, touch.at, frame, 0, 2});
  else {
    // One cell as the board draws it.
    const Vec2 step = Step(touch.direction) * PuzzleManager::tileSize;
    const Vec2 cell = PuzzleManager::BoardToWorld({step.x, step.y, 0}).xy() - PuzzleManager::BoardToWorld({}).xy();
    Begin({touch.at, touch.at + cell, frame, kDragFrames, 1});
  }
  return true;
}

bool Autoplay::PlayItem(engine::World& world, const PuzzleManager& board, int64_t frame) {
  if (aiming_) {
    aiming_ = false;
    if (!PuzzleItem::currentSelectedItem) return false;
    const std::vector<const PuzzleTile*> targets = ItemTargets(world, board);
    // With no tile to aim at, a second press on the item puts it back.
    if (targets.empty()) {
      Tap(PuzzleItem::currentSelectedItem->gameObject(), frame);
      return true;
    }
    TapAt(OnScreen(*targets[static_cast<size_t>(random_.Range(0, static_cast<int>(targets.size())))]), frame);
    return true;
  }
  if (itemWeighed_) return false;
  itemWeighed_ = true;
  std::vector<const PuzzleItem*> inStock;
  for (const PuzzleItem* item : PuzzleItem::items)
    if (PuzzleManager::playerState().ItemRemain(item->itemType) > 0 && Usable(item->itemButton))
      inStock.push_back(item);
  if (inStock.empty()) {
    const GameObject* advert = ShownButton(world, kItemAdvertButton);
    if (!advert || !Chance(habits_.itemAdvert)) return false;
    Tap(*advert, frame);
    return true;
  }
  if (!Chance(habits_.item)) return false;
  const PuzzleItem* item = inStock[static_cast<size_t>(random_.Range(0, static_cast<int>(inStock.size())))];
  aiming_ = !item->isImmediate();
  Tap(item->gameObject(), frame);
  return true;
}

bool Autoplay::PlayStageEnd(engine::World& world, const PuzzleManager& board, int64_t frame) {
  // A lost stage's one continue, for an advert, once it is offered.
  if (board.isDefeated() && !continueWeighed_) {
    if (const GameObject* advert = ShownButton(world, kContinueAdvertButton)) {
      continueWeighed_ = true;
      if (Chance(habits_.continueAdvert)) {
        Tap(*advert, frame);
        return true;
      }
    }
  }
  // Otherwise the result popup's way home, once it can be pressed.
  if (const GameObject* exit = ShownButton(world, kStageExitButton)) {
    Tell("result-popup");
    Tap(*exit, frame);
    return true;
  }
  return false;
}
