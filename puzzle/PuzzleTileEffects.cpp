// PuzzleTile: special tiles going off and tiles popping.
#include <algorithm>
#include <cstdlib>

#include "engine/World.h"
#include "puzzle/PuzzleLine.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleObserver.h"
#include "puzzle/PuzzleTile.h"
#include "puzzle/objects/SpecialSpawnEffect.h"

using puzzle::SpecialTileType;

void PuzzleTile::ConvertToSpecialTile(SpecialTileType specialType, bool isUserInput) {
  PuzzleManager::PlaySfx("CreateSpecialTile", "35. Create Special Tile");
  convertSpecTileTime = world().time();
  // Has to be tested before specialTileType is overwritten below, or every conversion would look
  // like a repeated one.
  if (isSpecial()) bDuplicateConversion = true;
  specialMethodExecuted = false;

  // The matched tile still counts for the missions: a plain copy flies to the egg in its place.
  PuzzleTile* copy = manager().CreateTile(tileType, false);
  // The copy knows its line and index but is not put into the slot, which still holds this tile.
  // It starts from the cell's position, even if this tile is still sliding.
  copy->parentLine = parentLine;
  copy->index = index;
  copy->position = cellPosition();
  copy->StartFlight(0);

  isTransformTile = false;
  specialTileType = specialType;
  SetImage();
  // After a swap the burst waits for the slide, so it shows where the special ends up.
  SpecialSpawnEffect::Show(*this, isUserInput);
  manager().ReportSpecial(*this);
}

// Collects what the special hits into the two lists; plain tiles return at once. With a swap
// partner and synergy the pair decides the area, otherwise the tile's own type does.
void PuzzleTile::ExecuteSpecialMethod(PangList& pangList, BombList& bombList, PuzzleTile* swapTile,
                                      bool bSwapSynergy, bool isContainSelf) {
  const double now = world().time();
  if (specialTileType == SpecialTileType::Normal) return;
  if (specialMethodExecuted && !bDuplicateConversion) return;
  // A special made this very second stays out of the chain that made it.
  if (now - convertSpecTileTime < kSpecialGuardSeconds) return;
  // A tile converted while already special may go off once more. Converted again at 10.0, a call
  // at 10.5 is refused; one at 12.0 clears the duplicate flag but leaves specialMethodExecuted
  // false, so a later call still works and sets it.
  if (bDuplicateConversion) {
    if (now - convertSpecTileTime > kSpecialGuardSeconds) bDuplicateConversion = false;
  } else {
    // Set before any sweep runs: a sweep covers this tile's own cell too, and two line clearers in
    // reach of each other would otherwise call back and forth without end.
    specialMethodExecuted = true;
  }
  PuzzleTile* partner = swapTile ? swapTile : this;
  PuzzleManager& board = manager();
  const puzzle::Cell at = cell();
  // Indexes the list directly, so callers first check that it is not empty.
  auto randomColour = [&board] {
    return board.ableTileTypes[PuzzleManager::stageRandom.Range(0, static_cast<int>(board.ableTileTypes.size()))];
  };

  if (swapTile && bSwapSynergy) {
    const SpecialTileType other = swapTile->specialTileType;
    const puzzle::Cell s = swapTile->cell();
    const bool otherIsLine = other == SpecialTileType::Horizontal || other == SpecialTileType::Vertical;
    switch (specialTileType) {
      case SpecialTileType::Drink:
        if (!board.ableTileTypes.empty()) board.ExecuteDrink(randomColour(), pangList, this, SpecialTileType::Normal);
        break;
      case SpecialTileType::Horizontal:
      case SpecialTileType::Vertical:
        // Two line clearers make a cross through this tile's cell, whichever way each one points.
        // A line clearer paired with a bomb adds nothing here; that pair is handled in the bomb's
        // cases.
        if (otherIsLine) {
          SweepRows(at.y, at.y, pangList, bombList, partner);
          SweepColumns(at.x, at.x, pangList, bombList, partner);
        }
        break;
      case SpecialTileType::BigBomb:
        // Centred on the partner's cell, not this one. A partner in row 4 clears rows 2 to 6; in
        // row 1 the range is -1 to 3, which SweepRows() cuts to 0 to 3.
        if (other == SpecialTileType::Horizontal) SweepRows(s.y - 2, s.y + 2, pangList, bombList, partner);
        if (other == SpecialTileType::Vertical) SweepColumns(s.x - 2, s.x + 2, pangList, bombList, partner);
        if (other == SpecialTileType::Bomb || other == SpecialTileType::BigBomb)
          Bomb(3, pangList, bombList, isContainSelf);
        break;
      case SpecialTileType::Bomb:
        if (other == SpecialTileType::Vertical) SweepColumns(s.x - 1, s.x + 1, pangList, bombList, partner);
        if (other == SpecialTileType::Horizontal) SweepRows(s.y - 1, s.y + 1, pangList, bombList, partner);
        break;
      case SpecialTileType::Normal: break;
    }
    return;
  }

  switch (specialTileType) {
    case SpecialTileType::Horizontal: SweepRows(at.y, at.y, pangList, bombList, partner); break;
    case SpecialTileType::Vertical: SweepColumns(at.x, at.x, pangList, bombList, partner); break;
    case SpecialTileType::Bomb: Bomb(1, pangList, bombList, isContainSelf); break;
    case SpecialTileType::BigBomb: Bomb(2, pangList, bombList, isContainSelf); break;
    case SpecialTileType::Drink:
      if (!board.ableTileTypes.empty()) board.ExecuteDrink(randomColour(), pangList, this, SpecialTileType::Normal);
      break;
    case SpecialTileType::Normal: break;
  }
}

// Lists one cell's tile with this tile's special type as the reason. A special found there is then
// set off with this tile as partner but without synergy, so it acts by its own type. It is already
// listed, hence isContainSelf is false.
void PuzzleTile::SweepCell(int x, int y, PangList& pangList, BombList& bombList, PuzzleTile* swapTile) {
  PuzzleTile* tile = manager().GetTileOrNull(x, y);
  if (!tile || !tile->isDamagable()) return;
  PuzzleManager::AddPangList(pangList, tile, swapTile, specialTileType);
  // Sweeps chain at once: a line clearer hit by a sweep clears its own line too.
  if (tile->isSpecial() && !tile->specialMethodExecuted) tile->ExecuteSpecialMethod(pangList, bombList, this, false, false);
}

void PuzzleTile::SweepRows(int fromRow, int toRow, PangList& pangList, BombList& bombList, PuzzleTile* swapTile) {
  PuzzleManager& board = manager();
  // Both ends are cut to the board, so callers may pass ranges that reach past its edges.
  for (int y = std::max(fromRow, 0); y <= toRow && y < board.Rows(); ++y)
    for (int x = 0; x < board.Length(); ++x) SweepCell(x, y, pangList, bombList, swapTile);
}

void PuzzleTile::SweepColumns(int fromColumn, int toColumn, PangList& pangList, BombList& bombList,
                              PuzzleTile* swapTile) {
  PuzzleManager& board = manager();
  for (int x = std::max(fromColumn, 0); x <= toColumn && x < board.Length(); ++x)
    for (int y = 0; y < board.Rows(); ++y) SweepCell(x, y, pangList, bombList, swapTile);
}

// Walks a square one cell wider than the range on each side. Range 1 covers 5 by 5 cells: the
// inner 3 by 3 go to the pop list and the 16 around them to bombList. Tiles that cannot be damaged
// enter neither.
void PuzzleTile::Bomb(int range, PangList& pangList, BombList& bombList, bool isContainSelf) {
  PuzzleManager& board = manager();
  const puzzle::Cell at = cell();
  for (int dy = -(range + 1); dy <= range + 1; ++dy) {
    for (int dx = -(range + 1); dx <= range + 1; ++dx) {
      PuzzleTile* tile = board.GetTileOrNull(at.x + dx, at.y + dy);
      if (!tile || !tile->isDamagable()) continue;
      if (std::abs(dx) <= range && std::abs(dy) <= range) {
        // The centre is skipped when the caller has already listed this tile or wants it kept.
        if (tile == this && !isContainSelf) continue;
        PuzzleManager::AddPangList(pangList, tile, this, specialTileType);
      } else {
        bombList.Add(tile, this);  // the outer ring is shaken, not popped
      }
    }
  }
}

// The tile's own special type wins, then its state, and the reason for the pop comes last. A
// Horizontal tile hit by a Bomb therefore shows its own Horizontal effect, while a plain one shows
// the Bomb's.
PuzzleTileAnimation_PangEffect& PuzzleTile::GetPangEffect(SpecialTileType pangReason) {
  switch (specialTileType) {
    case SpecialTileType::Horizontal: return specPangEffectAnimation_Horizontal;
    case SpecialTileType::Vertical: return specPangEffectAnimation_Vertical;
    case SpecialTileType::Bomb: return specPangEffectAnimation_Bomb;
    case SpecialTileType::BigBomb: return specPangEffectAnimation_BigBomb;
    case SpecialTileType::Drink: return specPangEffectAnimation_Drink;
    case SpecialTileType::Normal: break;
  }
  switch (tileState) {
    case TileState::Ice: return pangEffectAnimation_Ice;
    case TileState::Stone: return pangEffectAnimation_Stone;
    case TileState::RandomBox: return pangEffectAnimation_RandomBox;
    case TileState::SpecialFood: return pangEffectAnimation_SpecialFood;
    default: break;
  }
  switch (pangReason) {
    case SpecialTileType::Horizontal: return pangEffectAnimation_Horizontal;
    case SpecialTileType::Vertical: return pangEffectAnimation_Vertical;
    case SpecialTileType::Bomb: return pangEffectAnimation_Bomb;
    case SpecialTileType::BigBomb: return pangEffectAnimation_BigBomb;
    case SpecialTileType::Drink: return pangEffectAnimation_Drink;
    case SpecialTileType::Normal: break;
  }
  return pangEffectAnimation_Normal;
}

float PuzzleTile::GetPangAnimDelay(SpecialTileType pangReason) {
  // Only when reason and own type agree does the tile's own effect set the delay; for Normal with
  // Normal that includes its state, such as a random box. In other cases the reason alone decides.
  if (pangReason == specialTileType) return GetPangEffect(pangReason).effectDelay;
  switch (pangReason) {
    case SpecialTileType::Horizontal: return pangEffectAnimation_Horizontal.effectDelay;
    case SpecialTileType::Vertical: return pangEffectAnimation_Vertical.effectDelay;
    case SpecialTileType::Bomb: return pangEffectAnimation_Bomb.effectDelay;
    case SpecialTileType::BigBomb: return pangEffectAnimation_BigBomb.effectDelay;
    case SpecialTileType::Drink: return pangEffectAnimation_Drink.effectDelay;
    case SpecialTileType::Normal: break;
  }
  return pangEffectAnimation_Normal.effectDelay;
}

void PuzzleTile::Pang(SpecialTileType pangReason) { Pang(pangReason, cell()); }

// Pops at most once, since isAlive is cleared on the way. The observer hears of the hit first, so
// ice and stone are reported even though they only take damage and keep their slot.
void PuzzleTile::Pang(SpecialTileType pangReason, puzzle::Cell reportedCell) {
  if (!isAlive) return;
  PuzzleManager& board = manager();
  if (board.observer) board.observer->OnPang(*this, reportedCell, pangReason);
  if (isPentUp()) {
    OnDamaged();
    return;
  }
  isAlive = false;
  // The slot is emptied only if it still holds this tile; another one may have taken it.
  if (isOnBoard()) parentLine->SetLine(nullptr, index);
  board.GetTile();

  const double now = world().time();
  PuzzleTileAnimation_PangEffect& effect = GetPangEffect(pangReason);
  // Timed so that effect and flight line up. With pangEffectDelay 0.5 and effectDelay 0.2, Play()
  // gets 0.6 and StartFlight() 0.8.
  effect.Play(pangEffectDelay - effect.effectDelay + defaultAnimDelay);
  pangEffectDelay = std::max(effect.effectDelay, pangEffectDelay);
  // Only ever moves the hold later, so a short pop cannot cut short the wait of a longer one. At
  // time 10 with delay 0.5 and duration 0.4, falling is blocked until 10.9.
  FalldownBlockTime = std::max(FalldownBlockTime, now + pangEffectDelay + effect.duration);
  if (specialTileType == SpecialTileType::Bomb || specialTileType == SpecialTileType::BigBomb ||
      specialTileType == SpecialTileType::Drink) {
    // Bombs and drinks burst where they stand; they never reach the egg.
    ScheduleRemoval(pangEffectDelay + defaultAnimDelay + 0.1f);
  } else {
    StartFlight(pangEffectDelay + defaultAnimDelay);
  }
}

// Destruction is deferred, so the tile exists off the board until then; OnDestroy() takes it off
// the awake list at the end. No flight is counted on this path.
void PuzzleTile::ScheduleRemoval(float seconds) { world().Destroy(gameObject(), seconds); }
