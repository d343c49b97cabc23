#pragma once
#include <vector>

#include "engine/AnimationSet.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "puzzle/PuzzleTypes.h"

// A belt piece under one board cell. Pieces are chained into closed belts; at the end of every turn
// each belt advances one cell, carrying every tile on it to the next piece and passing the last
// piece's tile back to the first. A teleport piece leads to a named cell anywhere on the board.
class PuzzleConveyor : public engine::ClonableComponent<PuzzleConveyor> {
 public:
  using Direction = puzzle::Direction;

  // After linking, one piece per belt: its head. The other pieces are reached through nextConveyor.
  static inline std::vector<PuzzleConveyor*> conveyors;

  puzzle::Cell conveyorPosition;
  Direction direction = Direction::None;      // the way tiles leave this piece
  Direction fromDirection = Direction::None;  // the way tiles arrive; None until linked
  bool teleport = false;
  puzzle::Cell teleportPosition;  // where the tile goes: the named cell, or the neighbour in `direction`
  int lastConveyoringTurn = -1;   // the remaining-move count when this piece last moved its tile
  PuzzleConveyor* nextConveyor = nullptr;

  // ---- template settings ----
  engine::Ref<engine::Animator> conveyorAnimator;
  engine::AnimationSet lineController;    // straight belt; unturned it runs Up
  engine::AnimationSet cornerController;  // corner; unturned tiles arrive moving Left and leave moving Down

  void Init(int conveyorX, int conveyorY, Direction conveyorDirection, bool isTeleport, int teleportX, int teleportY);

  bool isConveyored() const;
  // The registered piece lying on this piece's successor cell, or none.
  PuzzleConveyor* GetNextConveyorTileOrNull() const;
  // Chooses the straight or corner picture and turns and mirrors the piece to fit its belt.
  void InitAnimator();

  // Links the pieces into belts, once, after the board is built.
  static void InitList();
  // Advances every belt one cell, once per turn.
  static void Conveyoring();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  static void Advance(PuzzleConveyor& head);

  bool joined_ = false;
};
