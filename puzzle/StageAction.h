#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "data/Global.h"
#include "puzzle/PuzzleTypes.h"

class PuzzleManager;

// A player's action that the board took: what a stage record keeps, one per accepted action, and
// what the simulator's command line plays. Written as the simulator writes moves:
//   "X,Y,Left|Right|Up|Down"   the tile at X,Y swapped that way
//   "tap:X,Y"                  a tap (the aim of a chosen item)
//   "dtap:X,Y"                 a double tap that set off the bomb at X,Y
//   "item:Bomb:X,Y", "item:HealthDrink:X,Y", "item:AddMoveCount"   an item used
//   "continue"                 the continue taken after a rewarded advert
//   "itemad"                   the item advert watched to the end: one more of each item
struct StageAction {
  enum class Kind { Swap, Tap, DoubleTap, Item, Continue, ItemAdvert };
  Kind kind = Kind::Swap;
  puzzle::Cell cell;
  puzzle::Direction direction = puzzle::Direction::None;
  Global::ItemType item = Global::ItemType::Bomb;

  std::string ToString() const;
  // None for anything that is not an action written as above.
  static std::optional<StageAction> Parse(std::string_view text);
};

// Makes the action on the board, as the player's touch or the advert would; true when the board took
// it.
bool Apply(PuzzleManager& board, const StageAction& action);
