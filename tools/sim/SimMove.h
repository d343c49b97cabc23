#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "data/Global.h"
#include "puzzle/PuzzleTypes.h"

// One move of the simulator's command line.
struct SimMove {
  enum class Kind { Swap, Tap, DoubleTap, Item, Continue, Wait, Bot, BotToEnd };
  Kind kind = Kind::Swap;
  puzzle::Cell cell;
  puzzle::Direction direction = puzzle::Direction::None;
  Global::ItemType item = Global::ItemType::Bomb;
  double seconds = 0;
  std::string text;  // as written
};

// "X,Y,Left|Right|Up|Down", "tap:X,Y", "dtap:X,Y", "item:Bomb:X,Y", "item:HealthDrink:X,Y",
// "item:AddMoveCount", "continue", "wait:S", "bot", "bot*"; none for anything else.
std::optional<SimMove> ParseSimMove(std::string_view text);

// "Bomb=N,HealthDrink=N,AddMoveCount=N" (any of them, any order); none when malformed.
struct SimItems {
  int bomb = 0, healthDrink = 0, addMoveCount = 0;
};
std::optional<SimItems> ParseSimItems(std::string_view text);
