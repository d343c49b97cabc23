#pragma once
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Slider.h"
#include "puzzle/PangList.h"
#include "puzzle/PuzzleTypes.h"
#include "puzzle/objects/DishAnimation_Move.h"

// A dish resting on a block of 2 × 2 cells: it hides the tiles under it, loses a hit point whenever
// a tile pops right beside the block, and wanders across the board at the end of every turn. When
// its hit points run out it pops and uncovers the tiles.
//
// Its animator drives it: the "Move" state calls StartMoveAnim at its start and OnFinishedMoveAnim
// at its end, the "Pang" state calls Destroy at its end. The turn loop waits while a dish moves.
class PuzzleDish : public engine::ClonableComponent<PuzzleDish> {
 public:
  using Direction = puzzle::Direction;

  // How many random steps one turn's walk may take; only its end point is shown.
  static constexpr int kWalkSteps = 10;

  // The live dishes of the running stage, in creation order. A dish leaves when its hit points run
  // out or when it is destroyed, whichever comes first.
  static inline std::vector<PuzzleDish*> dishes;
  // The board's remaining-move count at the last movement phase; −1 when a stage begins.
  static inline int lastDishMoveTurn = -1;
  static int remainDish() { return static_cast<int>(dishes.size()); }

  puzzle::Cell position;  // the block's top-left cell
  int dishHp = 0;
  bool isDishMoving = false;   // from the start of the movement phase until this dish's move ends
  bool isDishMovable = false;  // made at least one step in this phase (the landing sound plays)
  std::vector<Direction> ableDirection;

  // ---- template settings ----
  engine::Ref<engine::Slider> dishHpGauge;
  engine::Ref<engine::Animator> dishAnimator;  // on the dish's own object, which receives its events
  engine::Ref<engine::GameObject> stay;        // one picture per animator state; at most one is shown
  engine::Ref<engine::GameObject> damaged;
  engine::Ref<engine::GameObject> move;
  engine::Ref<engine::GameObject> pang;
  DishAnimation_Move moveAnimation;

  // Places the dish on the block whose top-left cell is (x, y), at once, and shows it.
  void Init(int x, int y, int hp);

  // ---- the registry ----
  static void InvisibleSet();
  static void VisibleSet();
  // The movement phase, once per turn: every dish walks in registry order.
  static void MoveAll();
  // A set of tiles popped: each dish beside one of them takes a hit.
  static void OnPang(const PangList& pangList);
  static bool AnyAnimating();
  // Whether a dish other than `ignoreDish` overlaps the block whose top-left cell is (x, y).
  static bool IsExistDish(int x, int y, const PuzzleDish* ignoreDish);
  bool ExistCheck(int x, int y) const;

  // ---- walking ----
  void GetMovableData();
  // One step in a random open direction; false when boxed in.
  bool Move();
  // A walk of up to `stepCount` steps.
  void Move(int stepCount);

  // ---- damage ----
  void DamageCheck(const PangList& pangList);
  void OnDamage();

  // ---- the covered cells ----
  void InvisibleInnerTile();
  void VisibleInnerTile();

  // ---- animator events ----
  void StartMoveAnim();
  void OnFinishedMoveAnim();
  void Destroy();

  // The centre of the block the dish stands on, in world units.
  engine::Vec3 DisplayPoint() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool CanStep(Direction direction) const;
  void LeaveRegistry();
  void ShowStateVisual();

  bool joined_ = false;  // entered the registry once; a dish never re-enters it
};
