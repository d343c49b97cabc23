#include "puzzle/objects/PuzzleConveyor.h"

#include <algorithm>
#include <array>

#include "puzzle/PuzzleLine.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"

using puzzle::Direction;

namespace {

// How a piece is drawn: the straight or the corner picture, turned counter-clockwise by `rotation`
// degrees after mirroring by `mirror`.
struct BeltPose {
  Direction from, to;
  bool corner;
  float rotation;
  engine::Vec2 mirror;
};

constexpr std::array<BeltPose, 16> kBeltPoses{{
    {Direction::Up, Direction::Up, false, 0, {1, 1}},
    {Direction::Up, Direction::Right, true, 90, {-1, 1}},
    {Direction::Up, Direction::Left, true, 90, {-1, -1}},
    {Direction::Left, Direction::Left, false, 90, {1, 1}},
    {Direction::Left, Direction::Up, true, 0, {1, -1}},
    {Direction::Left, Direction::Down, true, 0, {1, 1}},
    {Direction::Right, Direction::Right, false, -90, {1, 1}},
    {Direction::Right, Direction::Up, true, 0, {-1, -1}},
    {Direction::Right, Direction::Down, true, 0, {-1, 1}},
    {Direction::Down, Direction::Down, false, 180, {1, 1}},
    {Direction::Down, Direction::Right, true, 90, {1, 1}},
    {Direction::Down, Direction::Left, true, 90, {1, -1}},
    // A reversing pair is no real belt; it still gets a picture.
    {Direction::Left, Direction::Right, true, 90, {1, 1}},
    {Direction::Right, Direction::Left, true, -90, {1, 1}},
    {Direction::Down, Direction::Up, true, 180, {1, 1}},
    {Direction::Up, Direction::Down, true, 0, {1, 1}},
}};

// A piece never linked shows the unturned corner.
constexpr BeltPose kUnlinkedPose{Direction::None, Direction::None, true, 0, {1, 1}};

const BeltPose& PoseFor(Direction from, Direction to) {
  auto it = std::find_if(kBeltPoses.begin(), kBeltPoses.end(),
                         [&](const BeltPose& pose) { return pose.from == from && pose.to == to; });
  return it == kBeltPoses.end() ? kUnlinkedPose : *it;
}

}  // namespace

void PuzzleConveyor::OnEnable() {
  if (joined_) return;
  joined_ = true;
  conveyors.push_back(this);
}

void PuzzleConveyor::OnDestroy() { std::erase(conveyors, this); }

void PuzzleConveyor::Start() { InitAnimator(); }

void PuzzleConveyor::Init(int conveyorX, int conveyorY, Direction conveyorDirection, bool isTeleport, int teleportX,
                          int teleportY) {
  conveyorPosition = {conveyorX, conveyorY};
  direction = conveyorDirection;
  teleport = isTeleport;
  teleportPosition = teleport ? puzzle::Cell{teleportX, teleportY} : puzzle::Neighbor(conveyorPosition, direction);
  if (const PuzzleLine* line = PuzzleManager::instance->GetLine(conveyorX))
    transform().SetPosition(PuzzleManager::BoardToWorld(line->linePositionList[conveyorY]));
  gameObject().SetActive(true);
}

bool PuzzleConveyor::isConveyored() const { return lastConveyoringTurn == PuzzleManager::instance->moveRemain(); }

PuzzleConveyor* PuzzleConveyor::GetNextConveyorTileOrNull() const {
  auto it = std::find_if(conveyors.begin(), conveyors.end(),
                         [this](const PuzzleConveyor* piece) { return piece->conveyorPosition == teleportPosition; });
  return it == conveyors.end() ? nullptr : *it;
}

void PuzzleConveyor::InitList() {
  // The registry changes during the visit: successors leave it, and each belt's piece at which its
  // walk closed comes back at the end, as the belt's head.
  for (size_t i = 0; i < conveyors.size(); ++i) {
    PuzzleConveyor* current = conveyors[i];
    while (!current->nextConveyor) {
      PuzzleConveyor* next = current->GetNextConveyorTileOrNull();
      // Stage files with open or merging belts are refused when read; should one get here anyway,
      // the walk ends instead of searching for ever.
      if (!next) break;
      current->nextConveyor = next;
      next->fromDirection = current->teleport ? next->direction : current->direction;
      std::erase(conveyors, next);
      current = next;
    }
    if (current->nextConveyor) conveyors.push_back(current);
  }
}

void PuzzleConveyor::InitAnimator() {
  const BeltPose& pose = fromDirection == Direction::None ? kUnlinkedPose : PoseFor(fromDirection, direction);
  if (conveyorAnimator) conveyorAnimator->SetAnimationSet(pose.corner ? cornerController : lineController);
  transform().SetLocalEulerAngles({0, 0, pose.rotation});
  transform().SetLocalScale({pose.mirror.x, pose.mirror.y, 1});
}

void PuzzleConveyor::Conveyoring() {
  if (conveyors.empty()) return;
  PuzzleManager::PlaySfx("Converying", "47. Converying");
  for (PuzzleConveyor* head : conveyors) Advance(*head);
}

void PuzzleConveyor::Advance(PuzzleConveyor& head) {
  PuzzleManager& board = *PuzzleManager::instance;
  PuzzleConveyor* piece = &head;
  PuzzleTile* carried = nullptr;  // the head's cell is left empty until the last piece's tile arrives
  bool last = false;
  for (;;) {
    PuzzleTile* taken = board.GetTileOrNull(piece->conveyorPosition);
    // A second advance in the same turn stops at once: the head is marked and holds a tile again.
    if (piece->isConveyored() && taken) return;
    piece->lastConveyoringTurn = board.moveRemain();
    // A hole rides the belt as a slot, with nothing to animate.
    if (taken && !PuzzleTile::IsPlaceholder(taken)) {
      // The belt takes the tile straight to its next cell. A refill in this same step (a forced pang
      // on the belt) may have sent it on a fall path through cells it no longer belongs above; kept,
      // that path would leave it waiting below its new cell, and no tile ever rises.
      taken->waypoints.clear();
      taken->Conveyoring(*piece);
    }
    board.SetTile(piece->conveyorPosition, carried);
    if (!piece->nextConveyor || last) return;
    carried = taken;
    last = piece->nextConveyor == &head;
    piece = piece->nextConveyor;
  }
}
