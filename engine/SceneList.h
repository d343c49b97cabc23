#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// The scenes the game is built with, in build order: a scene's build index is its place in this list
// and its content is the builder registered under its path. Loading replaces the current scene at the
// end of the frame, keeping the objects marked to survive scene changes.
class SceneList {
 public:
  static void Set(std::vector<std::string> paths);
  static const std::vector<std::string>& paths();
  // The build index of a path, or -1 when the game is not built with it.
  static int IndexOf(std::string_view path);
  // False (with a log line) when the index is outside the list or its builder is missing.
  static bool Load(World& world, int buildIndex);
  // How many times IndexOf looked a path up (a cache above it should keep this low).
  static int lookups();
  // The scene of the current list loaded last, or -1 (a new list starts at -1).
  static int activeIndex();
};

}  // namespace engine
