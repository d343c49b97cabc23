/*
 * Turns a text key into an int only when the whole of it is a number that fits: "12x" gives none.
 */
#include "engine/SaveCodec.h"

#include <charconv>

namespace engine::codec {

std::optional<int> IntKey(const std::string& key) {
  int value = 0;
  const char* end = key.data() + key.size();
  auto [ptr, ec] = std::from_chars(key.data(), end, value);
  if (ec != std::errc{} || ptr != end || key.empty()) return std::nullopt;
  return value;
}

}  // namespace engine::codec
