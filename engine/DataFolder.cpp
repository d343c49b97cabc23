#include "engine/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include "engine/Log.h"

namespace engine {

namespace {
std::optional<std::filesystem::path>& Override() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

// The XDG rules ignore a relative XDG_DATA_HOME, and an unset or empty variable counts as unset.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  std::filesystem::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}
}  // namespace

std::filesystem::path DataFolder::Path() {
  if (Override()) return *Override();
  if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *xdg / "nubling";
  if (auto home = AbsoluteFromEnvironment("HOME")) return *home / ".local" / "share" / "nubling";
  // No home at all (a bare service account): keep the data beside the working directory.
  return std::filesystem::current_path() / "nubling-data";
}

std::filesystem::path DataFolder::Ensure() {
  std::filesystem::path folder = Path();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    Log::Error("the data folder cannot be created: " + folder.string() + " (" + error.message() + ")");
    return {};
  }
  return folder;
}

void DataFolder::SetOverride(std::filesystem::path folder) { Override() = std::move(folder); }
void DataFolder::ClearOverride() { Override().reset(); }

}  // namespace engine
