#pragma once
#include <optional>
#include <string_view>
#include <vector>

// The pieces the texts of moves are read with, by the stage's actions and the simulator's moves.
namespace ActionText {

// The text cut at every `separator`; empty pieces kept.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The whole text as a decimal number; none for anything else.
std::optional<int> WholeNumber(std::string_view text);
bool StartsWith(std::string_view text, std::string_view prefix);

}  // namespace ActionText
