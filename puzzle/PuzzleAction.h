#pragma once
#include <string>
#include <vector>

#include "puzzle/PuzzleTypes.h"

class PuzzleManager;

// A player action on the board: a swap (the tile at `cell` dragged in `direction`; a special
// combination or a drink swap when the tiles say so) or a double tap on a bomb.
struct PuzzleAction {
  enum class Kind { Swap, DoubleTap };
  Kind kind = Kind::Swap;
  puzzle::Cell cell;
  puzzle::Direction direction = puzzle::Direction::None;

  bool operator==(const PuzzleAction&) const = default;
  // "3,4,Right" or "dtap:3,4", as the stage simulator writes moves.
  std::string ToString() const;
};

struct ScoredAction {
  PuzzleAction action;
  int score = 0;
};

// Specials going off outweigh any run a swap could make.
inline constexpr int kSpecialActionScore = 1000;

// Every action the board would accept right now, in board order (tiles row by row; for each tile the
// swaps Down, Right, Left, Up, then its double tap), each scored: a swap by the tiles its runs would
// pop, a combination, drink swap or bomb by kSpecialActionScore. Reads the board, draws nothing.
std::vector<ScoredAction> AcceptedActions(const PuzzleManager& board);

// Makes the action on the board; true when the board took it.
bool Perform(PuzzleManager& board, const PuzzleAction& action);
