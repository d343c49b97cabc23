#include "screens/Autoplay.h"

#include <array>

#include "engine/Button.h"
#include "engine/HitTest.h"
#include "engine/PointerInput.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "player/Inventory.h"
#include "puzzle/GreedyBot.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"
#include "screens/MainSceneLayout.h"
#include "screens/hatch/MainScene_Hatch.h"
#include "screens/room/RoomManager.h"
#include "screens/hatch/SelectEgg.h"
#include "ui/FadePop.h"
#include "ui/UI_Confirm.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// Its own finger, so a mouse in the window does not take over its presses.
constexpr int kPointer = 7;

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

void Autoplay::RunFrame(engine::World& world) {
  const int64_t frame = world.frame();
  NoteScene(PuzzleManager::instance != nullptr);
  if (PuzzleManager* board = PuzzleManager::instance; board && !cascadeTold_ && firstMoveFrame_ >= 0 &&
                                                      frame - firstMoveFrame_ >= kCascadeFrames) {
    cascadeTold_ = true;
    if (board->AnyAnimating()) Tell("board-cascade");
  }
  if (gesture_) {
    Continue(frame);
    return;
  }
  if (frame < nextFrame_ || CoverShown(world)) return;
  if (PuzzleManager* board = PuzzleManager::instance)
    PlayStage(world, *board, frame);
  else if (RoomManager::instance)
    PlayMainScene(world, frame);
}

void Autoplay::NoteScene(bool inStage) {
  if (inStage && !wasInStage_) {
    firstMoveFrame_ = -1;
    cascadeTold_ = false;
  }
  if (!inStage && wasInStage_ && RoomManager::instance) ++runsCompleted_;
  if (inStage || RoomManager::instance) wasInStage_ = inStage;
}

void Autoplay::Tell(const char* moment) {
  if (onMoment) onMoment(moment);
}

void Autoplay::Begin(Gesture gesture) {
  gesture_ = gesture;
  ++gestures_;
  Continue(gesture.startFrame);
}

void Autoplay::Tap(const GameObject& target, int64_t frame) {
  const Vec2 at = Centre(target);
  Begin({at, at, frame, 0, 1});
}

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

bool Autoplay::PlayMainScene(engine::World& world, int64_t frame) {
  if (const engine::Button* ok = OpenConfirmOk(world)) {
    Tap(ok->gameObject(), frame);
    return true;
  }
  auto* hatch = dynamic_cast<MainScene_Hatch*>(RoomManager::instance->hatchPop.get());
  if (!hatch) return false;
  if (hatch->isOpend()) return PlayHatchScreen(*hatch, frame);
  // Without eggs it waits here for the refill.
  if (Inventory::eggRemain() <= 0) return false;
  const GameObject* open = world.Find(MainScene::kOpenHatchButton);
  if (!open || !Usable(open->GetComponent<engine::Button>())) return false;
  Tap(*open, frame);
  return true;
}

bool Autoplay::PlayHatchScreen(MainScene_Hatch& hatch, int64_t frame) {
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
  if (!Usable(hatch.hatchButton.get())) return false;
  Tell("hatch-screen");
  Tap(hatch.hatchButton->gameObject(), frame);
  return true;
}

bool Autoplay::PlayStage(engine::World& world, PuzzleManager& board, int64_t frame) {
  if (board.IsReadyForInput()) {
    if (std::optional<PuzzleAction> action = GreedyBot::Choose(board)) return PerformMove(board, *action, frame);
    return false;
  }
  // The stage is over: the result popup's way home, once it can be pressed.
  if (!board.isGameCleared && !board.isDefeated()) return false;
  for (const GameObject* exit : world.FindAllByName(kStageExitButton)) {
    if (!Usable(exit->GetComponent<engine::Button>()) || engine::Group::EffectiveAlpha(*exit) < 0.99f) continue;
    Tell("result-popup");
    Tap(*exit, frame);
    return true;
  }
  return false;
}

bool Autoplay::PerformMove(PuzzleManager& board, const PuzzleAction& action, int64_t frame) {
  const PuzzleTile* tile = board.GetTileOrNull(action.cell);
  if (!tile) return false;
  const Vec2 from = tile->cellPosition().xy();
  if (firstMoveFrame_ < 0) firstMoveFrame_ = frame;
  if (action.kind == PuzzleAction::Kind::DoubleTap) {
    Begin({from, from, frame, 0, 2});
  } else {
    Begin({from, from + Step(action.direction) * PuzzleManager::tileSize, frame, kDragFrames, 1});
  }
  return true;
}
