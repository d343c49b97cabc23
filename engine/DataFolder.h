#pragma once
#include <filesystem>

namespace engine {

// The player's data folder, where the save documents and preferences live:
// --save-dir when given, else $XDG_DATA_HOME/nubling, else ~/.local/share/nubling.
class DataFolder {
 public:
  // Resolved afresh on each call, so tests that change the environment see the change.
  static std::filesystem::path Path();
  // Path(), created when missing. Empty, with a log line, when it cannot be created.
  static std::filesystem::path Ensure();

  static void SetOverride(std::filesystem::path folder);
  static void ClearOverride();
};

}  // namespace engine
