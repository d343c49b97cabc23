#include "tools/sim/SimMove.h"

#include <charconv>
#include <vector>

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

std::optional<int> Int(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

}  // namespace

std::optional<SimMove> ParseSimMove(std::string_view text) {
  SimMove move;
  move.text = std::string(text);
  if (text == "bot" || text == "bot*") {
    move.kind = text == "bot" ? SimMove::Kind::Bot : SimMove::Kind::BotToEnd;
    return move;
  }
  if (StartsWith(text, "wait:")) {
    std::string_view number = text.substr(5);
    double seconds = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), seconds);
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
  for (std::string_view entry : Split(text, ',')) {
    std::vector<std::string_view> pair = Split(entry, '=');
    if (pair.size() != 2) return std::nullopt;
    auto count = Int(pair[1]);
    if (!count || *count < 0) return std::nullopt;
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
