#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "puzzle/PangList.h"
#include "puzzle/PuzzlePlayerState.h"
#include "puzzle/PuzzleTypes.h"
#include "puzzle/StageFile.h"
#include "shell/SceneStatics.h"

class PuzzleLine;
class PuzzleTile;
class PuzzleMission;
class PuzzleHindrance;
class PuzzleConveyor;
class PuzzleDish;
class PuzzleTicket;
class UI_PopupBehaviour;
class UI_VictoryPopup;
class UI_PredefeatPopup;
class UI_DefeatPopup;
class PuzzleObserver;
struct StageAction;

// The puzzle screen's controller: it owns the columns, answers lookups by coordinates, finds matches,
// takes the player's swaps and drives each turn until the board accepts input again; it judges the
// end of the stage. One per puzzle screen, reachable as `instance`.
class PuzzleManager : public engine::Component {
 public:
  using TileType = puzzle::TileType;
  using TileState = puzzle::TileState;
  using SpecialTileType = puzzle::SpecialTileType;
  using Direction = puzzle::Direction;
  using MissionType = puzzle::MissionType;
  using VisibleType = puzzle::VisibleType;

  static inline PuzzleManager* instance = nullptr;
  // The distance between two rows in the board's units: falling speed, entrance height and
  // neighbour tests use it.
  static inline float tileSize = 148;

  // What the hatch screen launches the stage with; they survive the scene change.
  static inline int& stageID = PuzzleLaunch::stageID;
  static inline Global::Grade& eggGrade = PuzzleLaunch::eggGrade;
  static inline bool& useMilk = PuzzleLaunch::useMilk;
  // The stage's own source of chance, seeded with the launch's stage seed when the stage is built:
  // sounds, effects and the rest of the game draw elsewhere, so a stage's seed and the player's
  // actions give the same stage every time.
  static inline engine::Random stageRandom{1};

  // For a neighbour of a popping tile: where the pop was (offset −1..1) and what made it.
  struct NeighborPangData {
    puzzle::Cell position;
    SpecialTileType pangReason = SpecialTileType::Normal;
  };

  // ---- board ----
  std::vector<std::unique_ptr<PuzzleLine>> lines;
  std::vector<TileType> ableTileTypes;
  bool isRevived = false;
  int specialFoodMin = 0;
  float transformTilePercentage = 0;
  std::vector<engine::Ref<PuzzleTile>> lastPangableTiles;
  double pangableAnimTime = 0;

  // ---- turn state ----
  bool userInputCheck = true;
  bool ableUserInput = true;
  bool isGameCleared = false;
  std::vector<engine::Ref<PuzzleTile>> pangCheckList;
  engine::RoutineHandle nextTurnRoutine, openUserInputRoutine, pangCheckRoutine;
  float chainedPangDelay = 0.08f;  // seconds of calm after the last landing before a cascade check
  float nextTurnDelay = 0.08f;     // seconds of calm for each settle of the turn routines

  // ---- layout references ----
  engine::GameObject* tileParent = nullptr;      // the tile layer; its parent takes effects and flights
  PuzzleTile* tileTemplate = nullptr;            // hidden; CreateTile copies it
  PuzzleHindrance* hindranceTemplate = nullptr;  // hidden; CreateHindrance copies it next to it
  PuzzleConveyor* conveyorTemplate = nullptr;    // hidden; CreateConveyor copies it next to it
  PuzzleDish* dishTemplate = nullptr;            // hidden; CreateDish copies it next to it
  PuzzleTicket* ticketTemplate = nullptr;        // hidden; CreateTicket copies it next to it
  UI_PopupBehaviour* gotItemAdsResultPop = nullptr;  // opens when an advert has paid out items
  PuzzleMission* prefMission = nullptr;          // the mission bar entry
  PuzzleMission* prefMissionPopupItem = nullptr;  // the mission popup entry
  UI_VictoryPopup* victoryPopup = nullptr;        // hatches the egg when the stage is won
  UI_PredefeatPopup* predefeatPopup = nullptr;    // the one continue offer when the moves run out
  UI_DefeatPopup* confirmDefeatPopup = nullptr;   // the final defeat

  // Who hears about pops, hits and specials as they happen (the stage simulator); may be null.
  PuzzleObserver* observer = nullptr;

  PuzzleManager();
  ~PuzzleManager() override;

  int moveRemain() const { return moveRemain_; }
  void SetMoveRemain(int moves);

  // ---- lookups ----
  PuzzleLine* GetLine(int x) const;
  int Length() const { return static_cast<int>(lines.size()); }
  int Rows() const { return rows_; }
  PuzzleTile* GetTileOrNull(int x, int y) const {
    if (x < 0 || y < 0 || x >= Length() || y >= rows_) return nullptr;
    return (*slots_[static_cast<size_t>(x)])[static_cast<size_t>(y)];
  }
  PuzzleTile* GetTileOrNull(puzzle::Cell cell) const { return GetTileOrNull(cell.x, cell.y); }
  void SetTile(int x, int y, PuzzleTile* tile);
  void SetTile(puzzle::Cell cell, PuzzleTile* tile) { SetTile(cell.x, cell.y, tile); }
  VisibleType GetVisibleType(int x, int y) const;
  int GetMatchedTileCount(TileState state) const;
  bool AnyAnimating() const;
  // A visible plain tile (state Normal, no special, no transform) chosen uniformly, or none.
  PuzzleTile* GetRandomNormalTile() const;
  void RefreshAllTilesImage();
  // Every tile in a slot (the placeholder left out), in board order: rows top-down, lines left-right.
  const std::vector<PuzzleTile*>& BoardTiles() const;

  // ---- building ----
  PuzzleTile* CreateTile(TileType tileType, bool isRandomType);
  PuzzleTile* CreateTile();
  void CreateHindrance(int lineIndex, int tileIndex, Direction direction);
  void CreateConveyor(int lineIndex, int tileIndex, Direction direction, bool isTeleport, int teleportX,
                      int teleportY);
  void CreateDish(int lineIndex, int tileIndex, int hp);
  void CreateTicket(int lineIndex, int tileIndex, int width, int height, bool isFake);
  PuzzleMission* CreateMission(MissionType missionType, TileType tileType, bool isAllClearMission, int remainCount);
  void OnGeneratedPuzzlePanel(puzzle::Cell puzzleSize, const std::vector<engine::Vec3>& tileEntrancePosition,
                              const std::vector<std::vector<engine::Vec3>>& tilePositionList,
                              const std::vector<TileType>& ableTileTypes, const StageData& tileData);
  // The board container: the tile layer's parent, where effects and flying tiles go.
  engine::GameObject* boardContainer() const;
  // The rules play in the board's own units, the cells as laid out; the board is drawn scaled to fit
  // the screen. What is placed on screen at a rule's position goes through BoardToWorld, and a point
  // on screen (a drag) comes back through WorldToBoard; the same either way without a board.
  engine::Affine2 boardToWorld;
  static engine::Vec3 BoardToWorld(engine::Vec3 boardPoint);
  static engine::Vec3 WorldToBoard(engine::Vec3 worldPoint);

  // ---- matching ----
  bool PangCheck(PuzzleTile* targetTile, int lineIndex, int tileIndex, std::vector<PuzzleTile*>& horizontal,
                 std::vector<PuzzleTile*>& vertical) const;
  bool PangCheck(PuzzleTile* targetTile, std::vector<PuzzleTile*>& horizontal,
                 std::vector<PuzzleTile*>& vertical) const;
  // The run test for a swap not made: `targetTile` stands at `at` and the tile there stands where
  // the target stood. Nothing changes, so a bot can weigh every swap.
  bool PangCheckSwapped(PuzzleTile* targetTile, puzzle::Cell at, std::vector<PuzzleTile*>& horizontal,
                        std::vector<PuzzleTile*>& vertical) const;
  void PangCheck(PuzzleTile* targetTile);
  void RemoveFromPangCheck(PuzzleTile* targetTile);
  // Empties the queue of tiles to check, each tile knowing it is no longer queued.
  void ClearPangCheckList();
  bool PangCheck();
  static int GetSpecialTileWeight(const std::vector<PuzzleTile*>& horz, const std::vector<PuzzleTile*>& vert);
  PangList GetPangList(std::vector<PuzzleTile*> ownTiles, std::vector<std::vector<PuzzleTile*>> horzPangList,
                       std::vector<std::vector<PuzzleTile*>> vertPangList, BombList& bombList,
                       Direction moveDirection, bool isUserInput);
  static void AddPangList(PangList& pangList, PuzzleTile* tile, PuzzleTile* pangReasonTile,
                          SpecialTileType pangReason);
  bool IsPangable(PuzzleTile* targetTile, std::vector<PuzzleTile*>& horizontal,
                  std::vector<PuzzleTile*>& vertical) const;
  // Whether the player has any move; also sets the hint.
  bool IsPangable();

  // ---- specials ----
  void ExecuteDrink(TileType tileType, PangList& pangList, PuzzleTile* drinkTile, SpecialTileType targetSpecTileType);
  void ReportNeighborBomb(const PangList& pangList, BombList& bombList);
  void ReportNeighborPang(const PangList& pangList);
  // The end of every accepted action and check: each special of a snapshot of the list goes off, the
  // neighbours hear of it, and every listed tile pops.
  void ChainReportAndPop(PangList& pangList, BombList& bombList);
  // Pops every tile of the list with its reason, in order.
  void PangAll(const PangList& pangList);
  // A special was made (a conversion, a drink's wave, a planted bomb): tells the observer.
  void ReportSpecial(PuzzleTile& tile);

  // ---- the player's actions ----
  bool TileMove(int lineIndex, int tileIndex, Direction direction);
  // The second tap of a double tap on a bomb; true when it went off.
  bool SetOffBomb(PuzzleTile& bomb);
  // Ends every accepted player action: input closes and the turn starts, even if nothing will land.
  void AcceptAction();
  // An accepted player action goes into the stage's record, with the stage frame it takes effect
  // on (frames counted from the one the stage was built on).
  void RecordAction(const StageAction& action);
  int64_t stageFrame() const;
  // Whether the board would take a player's action now: input open, nothing animating, no turn step
  // running, the stage still going.
  bool IsReadyForInput() const;

  // ---- the turn ----
  void OnNextTurn();
  void GetTile();
  void ShakePuzzle();
  void ShakeCheck();

  // ---- falling ----
  PuzzleTile* GetBottomTileOrNull(PuzzleTile* tile) const;
  PuzzleTile* GetBottomTileOrNull(float posX, float posY, PuzzleTile* tile) const;
  bool IsExistPriorityTile(PuzzleTile* tile, PuzzleTile*& priorityTile) const;
  // A tile held in an animation can be overtaken on its way down, in its own column or on the way
  // into another: the one that slipped past rests in a cell this tile must pass, and neither could
  // ever move again. They trade cells instead: the tile above takes the nearer cell, the one below
  // moves on to the farther. True when they did.
  bool TakeOvertakenCell(PuzzleTile* tile, PuzzleTile* below);
  // Whether `tile` holds still this step for `priority`, which is bound for the same point. Waits
  // must never close a circle: whoever holds up `priority`, and so on, may in the end be held up by
  // `tile` itself, and then none of them would ever move again. When the circle closes with a tile
  // stuck right behind `tile` on its way, the two trade the rest of their ways as the order of the
  // way demands (`tile`, in front, goes on where the one behind was bound) and move from the next
  // step; when it closes otherwise, `tile` goes on without waiting.
  bool HoldsFor(PuzzleTile* tile, PuzzleTile* priority);
  // `behind` follows `front` along a stretch of the same way: from the first point of `front`'s way
  // that `behind` passes too, each takes the other's way on, and the other's cell. True when they did.
  bool TradeWays(PuzzleTile* behind, PuzzleTile* front);
  // An animation of the tile started or stopped: it moves the tile where falling does not see it.
  void OnTileAnimated(const PuzzleTile& tile) { OnTileMovedFreely(tile); }

  // ---- the end of the stage ----
  void OnGameClear();
  void OpenClearPopup();
  void OnDefeat();
  void OnContinueByWatchAds();
  // The item advert's button: a finished advert adds one of each puzzle item.
  void WatchAdsAndGetItem();

  // ---- the ways out (result popup buttons and fade targets) ----
  // The same stage with the same egg and milk, spending nothing: offered on the defeat screens only.
  void LoadRetryGame();
  // A new game with another egg of the same grade, launched as from the hatch screen; `noEggPopup`
  // opens instead when there is none.
  void LoadNewGame(UI_PopupBehaviour* noEggPopup);
  // Back to the main scene, which reopens the hatch screen at once.
  void LoadMainContinueSet();
  void LoadPuzzleStage();
  void LoadMainScene();
  // Popped tiles still on their way to the egg: the missions have not counted them yet.
  int tilesInFlight() const { return tilesInFlight_; }
  bool isDefeated() const { return isDefeated_; }
  // No arrangement of the board's movable tiles gives a move, and none could be planted.
  bool isStuck() const { return isStuck_; }
  // The victory draw has run (once per stage visit, when the victory popup first opens), and the
  // hatched Nubling's id when it gave one.
  bool isRewardDrawn() const { return isRewardDrawn_; }
  const std::optional<HatchedNubling>& hatchedNubling() const { return hatchedNubling_; }

  // Effects of the puzzle go through the application's sound manager.
  static void PlaySfx(const std::string& soundCode, const std::string& soundName);

  // Where the win step records the clear and draws the Nubling; the game's own state by default.
  static void SetPlayerState(PuzzlePlayerState* state);
  static PuzzlePlayerState& playerState();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend class PuzzleTile;
  friend class PuzzleLine;
  friend class PuzzleItem;  // an item used is a player action, and its turn starts as theirs do

  // The run test reads the board through a view: the board as it stands, or with two tiles
  // tested where a swap not made would put them. Each view makes its own copy of the test, so
  // the bot's thousands of tests a move pay nothing for the swap they do not make.
  struct BoardView;
  struct SwappedView;
  template <class View>
  bool RunTest(PuzzleTile* targetTile, puzzle::Cell at, std::vector<PuzzleTile*>& horizontal,
               std::vector<PuzzleTile*>& vertical, const View& view) const;
  engine::Routine PangCheckRoutine();
  engine::Routine OnNextTurnRoutine();
  engine::Routine OpenUserInputRoutine();
  engine::Routine Settle(bool untilQueueEmpty);
  engine::Routine WaitWhileAnimating();
  // Records the action when the board took it; passes `accepted` on.
  bool Recorded(bool accepted, const StageAction& action);
  bool TileMoveCombination(PuzzleTile* a, PuzzleTile* b);
  bool TileMoveDrink(PuzzleTile* a, PuzzleTile* b);
  bool TileMoveSwap(PuzzleTile* a, PuzzleTile* b, Direction direction);
  bool HasSpecialMove() const;
  bool TryShuffle(const std::vector<PuzzleTile*>& tiles, const std::vector<puzzle::Cell>& cells);
  bool PlantMove(const std::vector<PuzzleTile*>& tiles);
  void UpdateHintPulse();
  void InvalidateBoardTiles() {
    boardTilesDirty_ = true;
    fallIndex_.filed = false;
  }
  // The board's tiles as falling looks them up, filed again whenever a slot changes (the only time
  // a tile gets waypoints or a new cell): by their line, for the tiles standing in their line's
  // column; the rest, moving sideways or animating, are looked at one by one. And by the cells
  // their waypoints pass, each taken off a cell's list once it has passed its last point there.
  struct FallEntry {
    PuzzleTile* tile;
    int order;  // board order
    int row;
    // In a cell's list: the count of waypoints the tile will have passed once it has passed its
    // last one in the cell. A tile that has passed more cannot be bound for that cell any more.
    int passedAfterCell = 0;
  };
  // A line's tiles in board order, and the frame they were last seen to stand each lower than the
  // one before (−1: not since something that may have moved one past another). Then the highest
  // tile below one of them is the next down the list, and the others need no look.
  struct FallLine {
    std::vector<FallEntry> tiles;
    int64_t descendingFrame = -1;
  };
  struct FallIndex {
    bool filed = false;
    float originX = 0;
    float topY = 0;
    std::vector<FallLine> lines;
    std::vector<FallEntry> strays;
    std::vector<std::vector<FallEntry>> bound;  // per cell: the tiles whose path passes it
  };
  // Asked twice for every falling tile on every frame, and filed again only after a slot changed.
  const FallIndex& FallLookup() const { return fallIndex_.filed && !boardTilesDirty_ ? fallIndex_ : FileFallIndex(); }
  const FallIndex& FileFallIndex() const;
  // A tile reached `point`: past its last waypoint in that cell, it leaves the cell's list.
  void OnWaypointPassed(const PuzzleTile& tile, engine::Vec3 point);
  // Whether the line's tiles stand each lower than the one before: seen this frame, or looked at.
  bool IsDescending(FallLine& line) const;
  // The tile may have moved past another of its line otherwise than by a step down held by the
  // tile below it: an animation, a landing, a step aside or back up. Its line is looked at again.
  void OnTileMovedFreely(const PuzzleTile& tile);
  int NearestColumn(float x) const;
  // The cell index of a cell's world position, or −1 off the board.
  int CellIndexAt(engine::Vec3 point) const;
  // A slot of `row` was emptied or filled: the refill looks only at rows with empty slots.
  void NoteEmptySlot(int row, bool empty) { emptyInRow_[static_cast<size_t>(row)] += empty ? 1 : -1; }
  void OnTileFlightStarted() { ++tilesInFlight_; }
  // Tiles whose frames run; a sleeping tile rests on its cell, so only these can be animating.
  void ListAwake(PuzzleTile& tile);
  void OnTileFlightEnded() { --tilesInFlight_; }
  void JudgeStageEnd();
  // The fade targets, callable by name.
  void RegisterExits();
  // Fills and opens the victory popup with the hatched Nubling (once drawn, it only shows again).
  void ShowVictory();
  // The pre-defeat popup with its continue offer, or the final defeat.
  void ShowDefeat();

  int moveRemain_ = 0;
  int rows_ = 0;
  int64_t buildFrame_ = 0;
  std::vector<std::vector<PuzzleTile*>*> slots_;  // each line's slots, for quick lookups
  std::vector<int> emptyInRow_;                     // slots holding nothing, by row
  int tilesInFlight_ = 0;
  bool isDefeated_ = false;
  bool isStuck_ = false;
  bool isRewardDrawn_ = false;
  std::optional<HatchedNubling> hatchedNubling_;
  mutable std::vector<PuzzleTile*> boardTiles_;
  mutable bool boardTilesDirty_ = true;
  mutable FallIndex fallIndex_;
  mutable std::vector<PuzzleTile*> awakeTiles_;
  std::vector<int> neighborRecordAt_;  // ReportNeighborPang's records by cell, kept for its room
  std::vector<engine::Ref<PuzzleTile>> pulsingTiles_;
};
