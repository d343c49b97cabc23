/*
 * Registers the shared command-line options and later turns their parsed values into process-wide
 * settings. The names given to the first function are the keys the second looks up, so both have
 * to change together. Settings are applied one after another, so a value refused late, such as a
 * bad clock, leaves the earlier ones in force.
 */
#include "engine/EngineOptions.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/CommandLine.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/WallClock.h"

namespace engine {

void AddEngineOptions(CommandLine& commandLine) {
  commandLine.AddText("resources", "DIR", "content folder (default: the source tree's resources/)")
      .AddText("save-dir", "DIR", "the player's data folder (default: $XDG_DATA_HOME/nubling)")
      .AddInteger("seed", "N", "seed of the random source (default 1)")
      .AddText("clock", "ISO", "start the wall clock here, e.g. 2026-12-23T09:00:00Z")
      .AddFlag("debug", "debug log lines");
}

bool ApplyEngineOptions(const CommandLine& commandLine) {
  if (auto resources = commandLine.Text("resources")) {
    // With an error code passed in, a path that cannot be examined counts as no folder instead of
    // throwing.
    std::error_code error;
    if (!std::filesystem::is_directory(*resources, error)) {
      Log::Error("--resources: no such folder: " + *resources);
      return false;
    }
    Resources::SetRoot(*resources);
  }
  if (auto saveDir = commandLine.Text("save-dir")) DataFolder::SetOverride(*saveDir);

  // A run without the option is still seeded, with 1. The sign is checked before the cast, which
  // would turn -1 into 2^64 - 1.
  const int64_t seed = commandLine.Integer("seed").value_or(1);
  if (seed < 0) {
    Log::Error("--seed must not be negative");
    return false;
  }
  Random::Shared().Seed(static_cast<uint64_t>(seed));
  Log::Info("random seed " + std::to_string(seed));

  if (auto clock = commandLine.Text("clock")) {
    auto start = WallClock::ParseIso8601(*clock);
    if (!start) {
      Log::Error("--clock: not a date and time like 2026-12-23T09:00:00Z: " + *clock);
      return false;
    }
    WallClock::Set(*start);
  }
  if (commandLine.Has("debug")) Log::debugEnabled = true;
  return true;
}

}  // namespace engine
