/*
 * Picks by one index draw among AcceptedActions; an empty list draws nothing.
 */
#include "puzzle/RandomBot.h"

std::optional<PuzzleAction> RandomBot::Choose(const PuzzleManager& board) {
  std::vector<ScoredAction> actions = AcceptedActions(board);
  if (actions.empty()) return std::nullopt;
  return actions[random_.Range(0, static_cast<int>(actions.size()))].action;
}
