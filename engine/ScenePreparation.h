#pragma once
#include <cstddef>

namespace engine {

// What the loading screen waits for before it moves on: the work of making the target scene's first
// pictures ahead of its first frame. The renderer that draws the game's frames offers it; with none
// (headless rules, tests without a renderer) there is nothing to wait for.
class ScenePreparation {
 public:
  virtual ~ScenePreparation() = default;
  // Starts making what the scene (a build index) needs first.
  virtual void PrepareScene(int scene) = 0;
  // Pieces of work asked for and not yet done.
  virtual size_t preparing() const = 0;

  static ScenePreparation* Current() { return current_; }
  static void SetCurrent(ScenePreparation* preparation) { current_ = preparation; }

 private:
  static inline ScenePreparation* current_ = nullptr;
};

}  // namespace engine
