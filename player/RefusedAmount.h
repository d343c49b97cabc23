#pragma once
#include <string>

#include "engine/Log.h"

namespace Inventory::detail {

// Spends and grants take amounts of zero or more; a negative one is a caller's mistake that would
// turn a grant into a loss or a spend into a gain, so the operation changes nothing (and says so).
inline bool RefusedNegative(const char* operation, long long amount) {
  if (amount >= 0) return false;
  engine::Log::Warning(std::string(operation) + ": refused the negative amount " + std::to_string(amount));
  return true;
}

}  // namespace Inventory::detail
