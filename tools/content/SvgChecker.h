#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "tools/content/ContentReport.h"

// The game's renderer draws paths and basic shapes with solid fills and strokes, linear and radial
// gradients and opacity — nothing else. Every SVG under the resources is read with a small XML
// scanner and any element, attribute or paint outside that set is reported at its line, as is a
// file without width, height and viewBox or a url(#...) naming no gradient of the file.
class SvgChecker {
 public:
  explicit SvgChecker(ContentReport& report) : report_(report) {}
  // Every .svg below `folder`; `display` is how problem lines name a file.
  void CheckFolder(const std::filesystem::path& folder, const auto& display) {
    for (const std::filesystem::path& file : SvgFiles(folder)) CheckFile(display(file), ReadFile(file));
  }
  void CheckFile(const std::string& file, std::string_view text);

 private:
  static std::vector<std::filesystem::path> SvgFiles(const std::filesystem::path& folder);
  static std::string ReadFile(const std::filesystem::path& file);

  ContentReport& report_;
};
