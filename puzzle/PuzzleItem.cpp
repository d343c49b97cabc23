#include "puzzle/PuzzleItem.h"

#include <algorithm>

#include "engine/Log.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzlePlayerState.h"
#include "puzzle/PuzzleTile.h"
#include "puzzle/StageAction.h"
#include "shell/AdServiceHelper.h"
#include "ui/UI_PopupBehaviour.h"

using Global::ItemType;
using puzzle::SpecialTileType;
using puzzle::TileState;

namespace {

// The shoes' gift of moves.
constexpr int kShoesMoves = 3;

PuzzlePlayerState& Stock() { return PuzzleManager::playerState(); }

// Lists every damagable tile of the area for the bomb item, sparing ice and stone. Rows are walked
// across, columns down, as the line clearers walk them.
void ListArea(PangList& pangList, PuzzleTile& target, int x0, int x1, int y0, int y1, bool byColumn) {
  const PuzzleManager& board = *PuzzleManager::instance;
  auto list = [&](int x, int y) {
    PuzzleTile* tile = board.GetTileOrNull(x, y);
    if (tile && tile->isDamagable() && !tile->isPentUp())
      PuzzleManager::AddPangList(pangList, tile, &target, SpecialTileType::Bomb);
  };
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, board.Length() - 1);
  y1 = std::min(y1, board.Rows() - 1);
  if (byColumn) {
    for (int x = x0; x <= x1; ++x)
      for (int y = y0; y <= y1; ++y) list(x, y);
  } else {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) list(x, y);
  }
}

bool TakenByColourSweep(const PuzzleTile& tile, puzzle::TileType colour) {
  const bool state = tile.tileState == TileState::Normal || tile.tileState == TileState::Ice ||
                     tile.tileState == TileState::SpecialFood;
  const bool special = tile.specialTileType == SpecialTileType::Normal ||
                       tile.specialTileType == SpecialTileType::Horizontal ||
                       tile.specialTileType == SpecialTileType::Vertical;
  return tile.tileType == colour && state && special && tile.cellVisibility() == puzzle::VisibleType::Visible;
}

}  // namespace

void PuzzleItem::Awake() {
  items.push_back(this);
  if (itemButton) toggleListener_ = itemButton->onValueChanged.AddListener([this](bool isOn) { ItemClicked(isOn); });
}

void PuzzleItem::OnDestroy() {
  std::erase(items, this);
  if (currentSelectedItem == this) currentSelectedItem = nullptr;
  if (itemButton) itemButton->onValueChanged.RemoveListener(toggleListener_);
}

void PuzzleItem::Start() { UpdateRemainCount(); }

void PuzzleItem::Update() {
  if (!addItem) return;
  addItem = false;
  Stock().AddItem(itemType, 1);
  UpdateRemainCount();
}

void PuzzleItem::UpdateRemainCount() {
  const int stock = Stock().ItemRemain(itemType);
  if (remainCount) remainCount->text = std::string("x").append(std::to_string(stock));
  if (itemButton) itemButton->interactable = stock > 0;
}

void PuzzleItem::Deselect() {
  if (currentSelectedItem == this) currentSelectedItem = nullptr;
  if (itemButton) itemButton->SetIsOnWithoutNotify(false);
}

void PuzzleItem::ItemClicked(bool isOn) {
  if (!isOn) {
    if (currentSelectedItem == this) currentSelectedItem = nullptr;
    return;
  }
  if (Stock().ItemRemain(itemType) <= 0) {
    if (itemButton) itemButton->SetIsOnWithoutNotify(false);
    return;
  }
  if (isImmediate()) {
    UseItem(nullptr);
    return;
  }
  if (currentSelectedItem == this) {
    Deselect();
    return;
  }
  // One aimed item at a time: the one chosen before lets go.
  if (PuzzleItem* previous = currentSelectedItem) previous->Deselect();
  currentSelectedItem = this;
}

bool PuzzleItem::UseItem(PuzzleTile* targetTile) {
  PuzzleManager& board = *PuzzleManager::instance;
  // An aimed item needs a visible tile on the board to aim at.
  const bool aimable = targetTile && targetTile->isOnBoard() && targetTile->tileState == TileState::Normal &&
                       targetTile->cellVisibility() == puzzle::VisibleType::Visible;
  // A busy board, a stage that has ended, a missing aim or an empty stock refuse the item before
  // anything is spent. The shoes' toggle is let go, as nothing will use it later.
  if (!board.IsReadyForInput() || (!isImmediate() && !aimable) || !Stock().UsingItem(itemType)) {
    if (isImmediate()) Deselect();
    return false;
  }
  UpdateRemainCount();
  board.RecordAction(
      {.kind = StageAction::Kind::Item, .cell = targetTile ? targetTile->cell() : puzzle::Cell{}, .item = itemType});

  if (isImmediate()) {
    PuzzleManager::PlaySfx("Apply Shoes", "56. Apply Shoes");
    PuzzleManager::PlaySfx("Shoes CountUp", "57. Shoes CountUp");
    board.SetMoveRemain(board.moveRemain() + kShoesMoves);
    Deselect();
    return true;
  }

  board.SetMoveRemain(board.moveRemain() - 1);
  PangList pangList;
  BombList bombList;
  if (itemType == ItemType::Bomb)
    ApplyBomb(*targetTile, pangList, bombList);
  else
    board.ExecuteDrink(targetTile->tileType, pangList, targetTile, SpecialTileType::Normal);
  // The aimed tile goes off too (a planted bomb blasts the 3 × 3 around it), then the chain runs and
  // the turn continues as after any move.
  targetTile->ExecuteSpecialMethod(pangList, bombList, targetTile, false, false);
  board.ChainReportAndPop(pangList, bombList);
  board.AcceptAction();
  Deselect();
  return true;
}

void PuzzleItem::ApplyBomb(PuzzleTile& target, PangList& pangList, BombList& bombList) {
  const SpecialTileType before = target.specialTileType;
  const puzzle::Cell at = target.cell();
  target.specialTileType = SpecialTileType::Bomb;
  target.SetImage();
  PuzzleManager::instance->ReportSpecial(target);
  const PuzzleManager& board = *PuzzleManager::instance;
  switch (before) {
    case SpecialTileType::Horizontal:
      ListArea(pangList, target, 0, board.Length() - 1, at.y - 1, at.y + 1, false);
      break;
    case SpecialTileType::Vertical:
      ListArea(pangList, target, at.x - 1, at.x + 1, 0, board.Rows() - 1, true);
      break;
    case SpecialTileType::BigBomb:
      target.Bomb(3, pangList, bombList, true);
      break;
    case SpecialTileType::Drink:
      for (PuzzleTile* tile : board.BoardTiles()) {
        if (!TakenByColourSweep(*tile, target.tileType)) continue;
        if (tile->specialTileType == SpecialTileType::Normal && tile->tileState != TileState::Ice) {
          tile->specialTileType = SpecialTileType::Bomb;
          tile->SetImage();
          PuzzleManager::instance->ReportSpecial(*tile);
        }
        PuzzleManager::AddPangList(pangList, tile, &target, SpecialTileType::Bomb);
      }
      break;
    case SpecialTileType::Normal:
    case SpecialTileType::Bomb:
      target.Bomb(1, pangList, bombList, true);
      break;
  }
  // The aimed tile always pops: a drink it was is a bomb now, which the colour sweep leaves out, and
  // a spent bomb must not stay on the board.
  PuzzleManager::AddPangList(pangList, &target, &target, SpecialTileType::Bomb);
}

void PuzzleItem::WatchAdsAndGetItem(UI_PopupBehaviour* resultPopup) {
  engine::Ref<UI_PopupBehaviour> popup(resultPopup);
  AdServiceHelper::ShowRewardedAd([popup](AdResult result) {
    if (result != AdResult::Finished) {
      engine::Log::Debug(result == AdResult::Skipped ? "item advert skipped" : "item advert failed");
      return;
    }
    GrantAdvertItems();
    if (PuzzleManager* board = PuzzleManager::instance) board->RecordAction({.kind = StageAction::Kind::ItemAdvert});
    if (UI_PopupBehaviour* shown = popup.get()) shown->OpenPopup();
  });
}

void PuzzleItem::GrantAdvertItems() {
  for (ItemType type : {ItemType::Bomb, ItemType::HealthDrink, ItemType::AddMoveCount}) Stock().AddItem(type, 1);
  for (PuzzleItem* item : items) item->UpdateRemainCount();
}
