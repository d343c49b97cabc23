#pragma once
#include <filesystem>
#include <string>

#include "tests/support/ProgramText.h"

// The shell command of one headless run of the game on the run's resources (HATCH_RUN_DIR/resources)
// and a save folder, on the pinned test day, with `options` after those; its output goes to `log`.
inline std::string GameRun(const std::filesystem::path& save, const std::string& options,
                           const std::filesystem::path& log) {
  using testsupport::ShellQuoted;
  const std::filesystem::path resources = std::filesystem::path(HATCH_RUN_DIR) / "resources";
  return ShellQuoted(NUBLING_GAME) + " --headless --clock 2026-12-23T09:00:00Z --resources " +
         ShellQuoted(resources.string()) + " --save-dir " + ShellQuoted(save.string()) + " " + options + " > " +
         ShellQuoted(log.string()) + " 2>&1";
}
