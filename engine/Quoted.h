#pragma once
#include <string>
#include <string_view>

namespace engine {

// Names in error messages are quoted so that an empty or space-padded name still reads clearly.
inline std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted += text;
  quoted += '"';
  return quoted;
}

}  // namespace engine
