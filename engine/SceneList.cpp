#include "engine/SceneList.h"

#include "engine/Builders.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

namespace {
std::vector<std::string>& List() {
  static std::vector<std::string> list;
  return list;
}
int lookupCount = 0;
int active = -1;
}  // namespace

// A new list means no scene of it has been loaded yet: an index left from the old one would name a
// scene that was never loaded from this list.
void SceneList::Set(std::vector<std::string> paths) {
  List() = std::move(paths);
  active = -1;
}
const std::vector<std::string>& SceneList::paths() { return List(); }
int SceneList::lookups() { return lookupCount; }
int SceneList::activeIndex() { return active; }

int SceneList::IndexOf(std::string_view path) {
  ++lookupCount;
  const auto& list = List();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == path) return static_cast<int>(i);
  return -1;
}

bool SceneList::Load(World& world, int buildIndex) {
  const auto& list = List();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
    Log::Error("no scene has the build index " + std::to_string(buildIndex));
    return false;
  }
  std::string path = list[static_cast<size_t>(buildIndex)];
  auto builder = Builders::Find(path);
  if (!builder) {
    Log::Error("the scene \"" + path + "\" has no builder");
    return false;
  }
  world.LoadScene([path, buildIndex, build = *builder](World& w) {
    active = buildIndex;
    Log::Debug("scene " + path);
    build(w, nullptr);
  });
  return true;
}

}  // namespace engine
