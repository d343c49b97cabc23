#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

// What the loading screen waits for before it moves on: the work of making the target scene's first
// pictures ahead of its first frame. The renderer that draws the game's frames offers it; with none
// (headless rules, tests without a renderer) there is nothing to wait for.
class ScenePreparation {
 public:
  // A picture a scene is known to draw on its first frame, at its size in canvas units.
  struct ForeseenPicture {
    std::string path;
    Vec2 canvasSize;
  };
  using Foresight = std::function<std::vector<ForeseenPicture>()>;

  virtual ~ScenePreparation() = default;
  // Starts making what the scene (a build index) needs first.
  virtual void PrepareScene(int scene) = 0;
  // Starts making pictures the coming frames are likely to draw (a popup about to open, the part of
  // a list about to scroll into view), so the frame that first shows them does not make them itself.
  virtual void PreparePictures(const std::vector<ForeseenPicture>& /*pictures*/) {}
  // Pieces of work asked for and not yet done.
  virtual size_t preparing() const = 0;

  static ScenePreparation* Current() { return current_; }
  static void SetCurrent(ScenePreparation* preparation) { current_ = preparation; }

  // A scene (by path) that knows a large picture it opens on lets it be made ahead even before the
  // scene was ever shown (the first launch), as the game's state then has it.
  static void Foresee(const std::string& scenePath, Foresight pictures) { foresights_[scenePath] = std::move(pictures); }
  static std::vector<ForeseenPicture> Foreseen(const std::string& scenePath) {
    const auto it = foresights_.find(scenePath);
    return it != foresights_.end() && it->second ? it->second() : std::vector<ForeseenPicture>{};
  }

 private:
  static inline ScenePreparation* current_ = nullptr;
  static inline std::map<std::string, Foresight> foresights_;
};

}  // namespace engine
