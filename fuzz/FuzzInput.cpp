/*
 * Reads files below a folder into a map keyed by relative path, and replaces the engine's log sink
 * with one that drops messages.
 */
#include "fuzz/FuzzInput.h"

#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace fuzzing {

std::map<std::string, std::string> ReadTree(const std::filesystem::path& folder, const std::string& extension) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Only the last extension is removed, and generic_string gives forward slashes on each
    // platform, so keys look like DB/Room.
    std::filesystem::path name = entry.path().lexically_relative(folder);
    name.replace_extension();
    files[name.generic_string()] = text.str();
  }
  return files;
}

void SilenceLog() {
  engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
}

}  // namespace fuzzing
