#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class World;

// Scenes and templates are C++ functions registered under their resource paths ("Scenes/PuzzleStage",
// "Prefabs/Public/FadePop", "Sounds/SFX_Template"). A builder creates its objects in the world under
// `parent` (null: as roots), wires them and returns the object it made (for a scene, its main root;
// may be null when a scene has no single root).
//
// Register from an explicit start-up function of the layer that owns the builder (for example
// RegisterSoundTemplates()), not from a static initialiser: the layers are static libraries, and a
// linker drops object files that nothing refers to.
class Builders {
 public:
  using Builder = std::function<GameObject*(World& world, GameObject* parent)>;

  // A second registration under the same path replaces the first.
  static void Register(std::string path, Builder builder);
  static std::optional<Builder> Find(std::string_view path);
  // Builds the objects registered under `path`; none, with a log line, when nothing is registered.
  static GameObject* Build(std::string_view path, World& world, GameObject* parent = nullptr);
};

}  // namespace engine
