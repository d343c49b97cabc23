#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Curve.h"
#include "engine/Math.h"
#include "engine/PointerEvents.h"
#include "engine/Visuals.h"
#include "puzzle/PangList.h"
#include "puzzle/PuzzleTypes.h"
#include "puzzle/objects/PuzzleTileAnimation_Conveyoring.h"
#include "puzzle/objects/PuzzleTileAnimation_Landing.h"
#include "puzzle/objects/PuzzleTileAnimation_Move.h"
#include "puzzle/objects/PuzzleTileAnimation_NeighborBomb.h"
#include "puzzle/objects/PuzzleTileAnimation_Pang.h"
#include "puzzle/objects/PuzzleTileAnimation_PangEffect.h"
#include "puzzle/objects/PuzzleTileAnimation_RandomBox.h"
#include "puzzle/objects/PuzzleTileAnimation_Shake.h"

class PuzzleConveyor;
class PuzzleLine;
class PuzzleManager;

// One tile of the board: its colour, state and special power, where it belongs, how it falls to its
// cell, what happens when it pops or is hit, and the timed animations the turn loop waits on.
class PuzzleTile : public engine::ClonableComponent<PuzzleTile>,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler,
                   public engine::PointerClickHandler,
                   public engine::DragHandler {
 public:
  using TileType = puzzle::TileType;
  using TileState = puzzle::TileState;
  using SpecialTileType = puzzle::SpecialTileType;
  using Direction = puzzle::Direction;
  using VisibleType = puzzle::VisibleType;

  // Every pop and hit waits this long before its effect shows.
  static constexpr float defaultAnimDelay = 0.3f;
  // A special made less than this long ago cannot go off; ice and stone take one hit per this long.
  static constexpr double kSpecialGuardSeconds = 1.0;
  static constexpr double kDamageGuardSeconds = 1.0;

  // No tile starts falling before this time, and no landed tile resumes falling before movableTime
  // (seconds of game time). Pops push the first, fall starts the second.
  static inline double FalldownBlockTime = 0;
  static inline double movableTime = 0;

  // The one placeholder every hole holds; made on first use.
  static PuzzleTile* Empty();
  static bool IsPlaceholder(const PuzzleTile* tile) { return tile && tile == placeholder_.get(); }
  // The picture of a tile's food layer: its colour's, or its special's or state's own.
  static const std::string& FoodPicture(puzzle::TileType colour, TileState state, SpecialTileType special);

  // ---- where it belongs ----
  PuzzleLine* parentLine = nullptr;
  int index = -1;

  // ---- what it is ----
  TileType tileType = TileType::Empty;
  TileState tileState = TileState::Normal;
  SpecialTileType specialTileType = SpecialTileType::Normal;
  int brokenHP = 2;
  bool isTransformTile = false;
  TileType nextTileType = TileType::Empty;

  // ---- motion ----
  engine::Vec3 position{};  // the logical position; the picture follows it after every frame
  bool updatePosition = true;
  std::vector<engine::Vec3> waypoints;
  engine::Vec3 lastWaypoint{};
  bool isAlive = true;
  bool isLand = false;
  bool isMoving = true;
  float currentSpeed = 0;
  int animationCount = 0;

  // ---- chains and specials ----
  Direction lastMoveDirection = Direction::None;
  bool isDrinkExecuted = false;
  bool specialMethodExecuted = false;
  double convertSpecTileTime = -1e9;  // never converted
  bool bDuplicateConversion = false;
  float pangEffectDelay = 0;
  int neighborSwapIndex = -1;
  double lastClickTime = -1;
  double lastDamagedTime = -1;
  bool isDrag = false;
  engine::Vec2 dragStartPosition{};

  // ---- template settings ----
  float doubleClickSensitive = 0.3f;  // seconds
  float gravityDelay = 0.04f;         // seconds
  float gravity = 60;                 // rows per second squared
  float maxSpeed = 15;                // rows per second
  engine::Color icedTileColor{0.72f, 0.86f, 1.0f, 1.0f};
  engine::Curve pangableScaleCurve;
  float pangableMaxScale = 1.12f;

  // ---- the pictures (children of the tile's object, drawn in this order) ----
  engine::Ref<engine::Image> transformBackground;  // behind a transform tile
  engine::Ref<engine::Image> tileBackground;       // the ice layer
  engine::Ref<engine::Image> tileImage;            // the food itself
  engine::Ref<engine::Image> transformImage;       // the next colour of a transform tile
  engine::Ref<engine::Image> tileForeground;       // the stone and steel layer
  // Every tile shows its food; the other layers are made the first time a tile shows them, copied
  // from these hidden templates. Most tiles never need them, and a tile is copied whenever one
  // enters the board.
  struct LayerTemplates {
    engine::Ref<engine::GameObject> transformBackground;
    engine::Ref<engine::GameObject> tileBackground;
    engine::Ref<engine::GameObject> transformImage;
    engine::Ref<engine::GameObject> tileForeground;
  };
  LayerTemplates layerTemplates;

  // ---- animations ----
  PuzzleTileAnimation_Move swapMoveAnimation, swapFailAnimation, puzzleShakeAnimation;
  PuzzleTileAnimation_Landing landingAnimation;
  PuzzleTileAnimation_Pang pangAnimation;
  PuzzleTileAnimation_PangEffect pangEffectAnimation_Normal, pangEffectAnimation_Horizontal,
      pangEffectAnimation_Vertical, pangEffectAnimation_Bomb, pangEffectAnimation_BigBomb, pangEffectAnimation_Drink;
  PuzzleTileAnimation_PangEffect pangEffectAnimation_Ice, pangEffectAnimation_Stone, pangEffectAnimation_RandomBox,
      pangEffectAnimation_SpecialFood;
  PuzzleTileAnimation_PangEffect specPangEffectAnimation_Horizontal, specPangEffectAnimation_Vertical,
      specPangEffectAnimation_Bomb, specPangEffectAnimation_BigBomb, specPangEffectAnimation_Drink;
  PuzzleTileAnimation_RandomBox randomBoxEffectAnimation;
  PuzzleTileAnimation_NeighborBomb neighborBombAnimation;
  PuzzleTileAnimation_Shake shakeAnimation;
  PuzzleTileAnimation_Conveyoring conveyoringAnimation;

  PuzzleTile();
  PuzzleTile(const PuzzleTile& other);
  ~PuzzleTile() override;

  // Every animation of the tile, to aim them at it or stop them all.
  std::array<PuzzleTileAnimationBase*, 24> Animations();

  // ---- predicates every rule tests ----
  bool isMovable() const;
  bool isPentUp() const { return tileState == TileState::Ice || tileState == TileState::Stone; }
  bool isObstructTile() const { return tileState != TileState::Normal; }
  bool isDamagable() const;
  bool isAnimating() const { return isMoving || animationCount > 0 || !isLand; }
  bool isPangCheckable() const;
  bool isPangCheckableAfterAnim() const;
  bool isSpecial() const { return specialTileType != SpecialTileType::Normal; }
  bool isBombType() const {
    return specialTileType == SpecialTileType::Bomb || specialTileType == SpecialTileType::BigBomb;
  }
  // The visibility of its cell; a tile that belongs to no line counts as visible.
  VisibleType cellVisibility() const;
  puzzle::Cell cell() const;
  // Whether its slot still holds it (popped, broken and flying tiles have left theirs).
  bool isOnBoard() const;
  // The world position of the cell it belongs to.
  engine::Vec3 cellPosition() const;

  // ---- swaps ----
  void TileMove(engine::Vec3 to);
  void SwapFail(engine::Vec3 to);
  void OnPuzzleShake(engine::Vec3 cellPosition);
  // Starts the ride on a belt off `conveyor`, the piece the tile is leaving.
  void Conveyoring(PuzzleConveyor& conveyor);

  // ---- falling ----
  void TileFallDown(engine::Vec3 currentPosition, engine::Vec3 targetPosition);

  // ---- specials and pops ----
  void ConvertToSpecialTile(SpecialTileType specialType, bool isUserInput);
  void ExecuteSpecialMethod(PangList& pangList, BombList& bombList, PuzzleTile* swapTile, bool bSwapSynergy,
                            bool isContainSelf);
  void Bomb(int range, PangList& pangList, BombList& bombList, bool isContainSelf);
  void Pang(SpecialTileType pangReason);
  // The same, reporting the pop at `reportedCell`: a list reports the cells its tiles stood in when
  // it was complete, though earlier pops of the list may have pulled this tile down since.
  void Pang(SpecialTileType pangReason, puzzle::Cell reportedCell);
  float GetPangAnimDelay(SpecialTileType pangReason);
  PuzzleTileAnimation_PangEffect& GetPangEffect(SpecialTileType pangReason);

  // ---- states and obstacles ----
  void OnDamaged();
  void OnNeighborPang(int offsetX, int offsetY, SpecialTileType pangReason);
  void OnNeighborBomb(PuzzleTile* bombTile);
  void OnNextTurn();
  void SetImage();
  void SetTileImage();
  void SetTransformImage();
  void SetBackgroundImage();
  void SetForegroundImage();

  // ---- pointer ----
  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;
  void OnPointerClick(const engine::PointerEventData& data) override;
  void OnDrag(const engine::PointerEventData& data) override;
  // A tap: an aimed item, or the second tap of a double tap on a bomb. True when it set something off.
  bool OnTap();

  // A resting tile's frames sleep and an animated one's Update pauses; this wakes them: it has
  // somewhere to go or something to show.
  void WakeUp();

  // The tile that held this one where it was on its last step of falling, if any.
  const PuzzleTile* heldBy() const { return heldBy_.get(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  friend class PuzzleManager;

  PuzzleManager& manager() const;
  void UpdateMotion();
  void UpdateDrag();
  void Land(engine::Vec3 target);
  void SweepCell(int x, int y, PangList& pangList, BombList& bombList, PuzzleTile* swapTile);
  void SweepRows(int fromRow, int toRow, PangList& pangList, BombList& bombList, PuzzleTile* swapTile);
  void SweepColumns(int fromColumn, int toColumn, PangList& pangList, BombList& bombList, PuzzleTile* swapTile);
  void OpenRandomBox();
  void ScheduleRemoval(float seconds);
  // The flight into the egg; the board counts tiles in flight until they arrive and are gone.
  void StartFlight(float addDelay);
  bool IsBreakEffectPending() const;
  // Shows or hides a layer, making it from its template the first time it is shown.
  void ShowLayer(engine::Ref<engine::Image>& layer, engine::GameObject* layerTemplate, bool shown,
                 const std::string* picture = nullptr);
  // Landed on its cell with nothing to do: its frames may sleep.
  bool IsAtRest() const;
  // Bound elsewhere but held until the board lets tiles fall: nothing changes before then, so its
  // frames sleep until that frame, and it still counts as moving.
  void SleepUntilFallMayStart();
  // Remembers what held it where it was on this step of falling (none: it moved, or did not try).
  // Most steps of most tiles are held by nothing, as the last was: that costs no call.
  void HeldBy(PuzzleTile* tile, bool behind) {
    heldBehind_ = behind;
    if (tile || heldBySet_) AimHolder(tile);
  }
  void AimHolder(PuzzleTile* tile);

  // What the pictures were last composed from: the board asks every tile to show itself again after
  // each step of a turn, and few of them changed.
  struct Look {
    TileType tileType;
    TileState tileState;
    SpecialTileType specialTileType;
    int brokenHP;
    bool isTransformTile;
    TileType nextTileType;
    VisibleType visibility;
    bool operator==(const Look&) const = default;
  };
  Look CurrentLook() const;

  static inline engine::Ref<PuzzleTile> placeholder_;
  // What held the tile where it was on its last step of falling: the tile it waits for, or the one
  // right below it (heldBehind_); none when it moved or did not try.
  engine::Ref<PuzzleTile> heldBy_;
  bool heldBehind_ = false;
  bool heldBySet_ = false;  // heldBy_ was last aimed at a tile, which may since have gone
  // Waypoints reached since the tile was made: its way is only ever shortened from the front
  // between two slot changes, so this dates the points the board filed.
  int waypointsPassed_ = 0;
  int fallRank_ = -1;  // its place in its line's list in the board's fall index; −1 filed otherwise
  // The cell of the point it was last bound for, as the board's priority check found it.
  engine::Vec3 boundPoint_{};
  int boundCell_ = -1;
  bool boundCellKnown_ = false;
  engine::Vec2 pointerPosition_{};
  bool isFlying_ = false;
  bool inAwakeList_ = false;  // listed with the board's awake tiles
  bool inPangCheckList_ = false;  // queued in the board's pang check list
  bool waitingToFall_ = false;  // asleep until the fall may start
  std::optional<Look> shownLook_;
  engine::Vec3 drawnPosition_{1e30f, 1e30f, 0};  // what the picture was last moved to
  engine::GameObject* drawnParent_ = nullptr;     // the layer the picture was placed in
  engine::Affine2 worldToParent_;
};

// Whether the player may move this tile: one at rest, or a special food waiting to be set off.
// No tile (a hole, an empty cell) cannot be moved.
bool IsSwappable(const PuzzleTile* tile);
