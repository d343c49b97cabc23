/*
 * Reads one command-line word as a move and one option text as an item stock. Both parsers take
 * the whole text or give nullopt, so a caller gets no half-read value. Special words are tried
 * first, and what is left goes to StageAction.
 */
#include "tools/sim/SimMove.h"

#include <charconv>
#include <vector>

#include "puzzle/ActionText.h"

std::optional<SimMove> ParseSimMove(std::string_view text) {
  SimMove move;
  move.text = std::string(text);
  if (text == "bot" || text == "bot*") {
    move.kind = text == "bot" ? SimMove::Kind::Bot : SimMove::Kind::BotToEnd;
    return move;
  }
  if (ActionText::StartsWith(text, "wait:")) {
    std::string_view number = text.substr(5);
    double seconds = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), seconds);
    // The number must fill the rest of the word: "wait:1.5" passes, "wait:2s" stops at the s and
    // fails. Writing !(seconds >= 0) also turns away NaN, which from_chars can read.
    if (number.empty() || error != std::errc() || end != number.data() + number.size() || !(seconds >= 0) ||
        seconds > 3600)
      return std::nullopt;
    move.kind = SimMove::Kind::Wait;
    move.seconds = seconds;
    return move;
  }
  std::optional<StageAction> action = StageAction::Parse(text);
  if (!action) return std::nullopt;
  move.action = *action;
  return move;
}

std::optional<SimItems> ParseSimItems(std::string_view text) {
  SimItems items;
  for (std::string_view entry : ActionText::Split(text, ',')) {
    std::vector<std::string_view> pair = ActionText::Split(entry, '=');
    if (pair.size() != 2) return std::nullopt;
    auto count = ActionText::WholeNumber(pair[1]);
    if (!count || *count < 0) return std::nullopt;
    // A repeated name overwrites: "Bomb=3,Bomb=5" gives 5.
    if (pair[0] == "Bomb")
      items.bomb = *count;
    else if (pair[0] == "HealthDrink")
      items.healthDrink = *count;
    else if (pair[0] == "AddMoveCount")
      items.addMoveCount = *count;
    else
      return std::nullopt;
  }
  return items;
}
