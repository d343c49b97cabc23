#pragma once
#include <nlohmann/json.hpp>

namespace state_console {

// Everything the console reports about the player, in a fixed field order: enums by member name,
// maps keyed by names or ids, times in whole seconds.
nlohmann::ordered_json StateReport();

}  // namespace state_console
