#pragma once
#include <vector>

#include "data/Global.h"
#include "engine/Component.h"
#include "engine/Toggle.h"
#include "engine/Visuals.h"
#include "puzzle/PangList.h"

class PuzzleTile;
class UI_PopupBehaviour;

// One item button of the puzzle screen: the bomb and the health drink are aimed (select the item,
// then tap a tile), the shoes act at once. The stock belongs to the player's state.
class PuzzleItem : public engine::Component {
 public:
  // The aimed item waiting for a tile tap, or none.
  static inline PuzzleItem* currentSelectedItem = nullptr;
  // The item buttons on screen, so an advert's reward refreshes them all.
  static inline std::vector<PuzzleItem*> items;

  engine::Toggle* itemButton = nullptr;
  engine::Label* remainCount = nullptr;
  Global::ItemType itemType = Global::ItemType::Bomb;
  // A test switch of the layout: the next frame adds one of this item to the stock, then clears.
  bool addItem = false;

  bool isImmediate() const { return itemType == Global::ItemType::AddMoveCount; }

  // The label shows "x" and the stock; the button works only while there is stock.
  void UpdateRemainCount();
  // The toggle's handler.
  void ItemClicked(bool isOn);
  // Uses this item on `targetTile` (none for the shoes); false, and nothing spent, when the board
  // is busy or the stock is empty.
  bool UseItem(PuzzleTile* targetTile);

  // Shows a rewarded advert; a finished one adds one bomb, one health drink and one pair of shoes
  // and opens `resultPopup`.
  static void WatchAdsAndGetItem(UI_PopupBehaviour* resultPopup);
  // What a finished item advert gives: one of each item, shown on the buttons.
  static void GrantAdvertItems();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ApplyBomb(PuzzleTile& target, PangList& pangList, BombList& bombList);
  void Deselect();

  engine::Event<bool>::Id toggleListener_ = 0;
};
