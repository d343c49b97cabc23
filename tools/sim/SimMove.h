#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "puzzle/StageAction.h"

// One move of the simulator's command line: an action on the board, or a wait, or the bot's turn.
struct SimMove {
  enum class Kind { Action, Wait, Bot, BotToEnd };
  Kind kind = Kind::Action;
  StageAction action;
  double seconds = 0;
  std::string text;  // as written

  bool isContinue() const { return kind == Kind::Action && action.kind == StageAction::Kind::Continue; }
};

// A stage action (see StageAction), "wait:S", "bot" or "bot*"; none for anything else.
std::optional<SimMove> ParseSimMove(std::string_view text);

// "Bomb=N,HealthDrink=N,AddMoveCount=N" (any of them, any order); none when malformed.
struct SimItems {
  int bomb = 0, healthDrink = 0, addMoveCount = 0;
};
std::optional<SimItems> ParseSimItems(std::string_view text);
