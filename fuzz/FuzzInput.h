#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// What the fuzz targets share: the input seen as text, a bundle of named files in one input, the
// content folders the seeds come from, and a check that turns a broken promise into a finding.
namespace fuzzing {

inline std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// A bundle is several files in one input, so a mutation can change any of them or add one: parts
// separated by a NUL byte, each part its name, a line break, then the file's text. A part without a
// line break is a name with empty text. scripts/fuzz writes the seeds in this shape.
struct BundlePart {
  std::string name;
  std::string text;
};

inline std::vector<BundlePart> SplitBundle(std::string_view input) {
  std::vector<BundlePart> parts;
  while (!input.empty()) {
    const size_t end = std::min(input.find('\0'), input.size());
    const std::string_view part = input.substr(0, end);
    const size_t newline = std::min(part.find('\n'), part.size());
    parts.push_back({std::string(part.substr(0, newline)),
                     std::string(newline < part.size() ? part.substr(newline + 1) : std::string_view())});
    input.remove_prefix(std::min(end + 1, input.size()));
  }
  return parts;
}

// Every file under `folder` with the extension, by its path relative to the folder without the
// extension ("DB/Room" for DB/Room.csv), read once at start-up.
std::map<std::string, std::string> ReadTree(const std::filesystem::path& folder, const std::string& extension);

// Discards the game's log: every refused input would otherwise print a line per execution.
void SilenceLog();

// A property of the code under test that must hold for every input; its failure is a finding.
[[noreturn]] inline void Broken(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: broken: %s\n", file, line, what);
  std::abort();
}

}  // namespace fuzzing

#define FUZZ_CHECK(condition) ((condition) ? static_cast<void>(0) : ::fuzzing::Broken(#condition, __FILE__, __LINE__))
