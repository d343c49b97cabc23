/*
 * Keeps one table from resource path to builder function for the whole process; registration fills
 * it, and Build looks a path up and runs what it finds.
 */
#include "engine/Builders.h"

#include <map>

#include "engine/Log.h"

namespace engine {

namespace {
// Made on first use, so a registration finds the table ready however early it runs.
std::map<std::string, Builders::Builder, std::less<>>& Registry() {
  static std::map<std::string, Builders::Builder, std::less<>> registry;
  return registry;
}
}  // namespace

void Builders::Register(std::string path, Builder builder) { Registry()[std::move(path)] = std::move(builder); }

std::optional<Builders::Builder> Builders::Find(std::string_view path) {
  auto& registry = Registry();
  if (auto it = registry.find(path); it != registry.end()) return it->second;
  return std::nullopt;
}

GameObject* Builders::Build(std::string_view path, World& world, GameObject* parent) {
  // A copy of the function, so a builder that re-registers its own path does not destroy itself
  // while running.
  std::optional<Builder> builder = Find(path);
  if (!builder) {
    Log::Warning("no scene or template is registered under \"" + std::string(path) + "\"");
    return nullptr;
  }
  return (*builder)(world, parent);
}

}  // namespace engine
