/*
 * Keeps the best of AcceptedActions in one pass.
 */
#include "puzzle/GreedyBot.h"

std::optional<PuzzleAction> GreedyBot::Choose(const PuzzleManager& board, const Allowed& allowed) {
  std::optional<ScoredAction> best;
  // `allowed` is asked only about a candidate that would beat the best so far.
  for (const ScoredAction& candidate : AcceptedActions(board))
    if ((!best || candidate.score > best->score) && (!allowed || allowed(candidate.action))) best = candidate;
  if (!best) return std::nullopt;
  return best->action;
}
