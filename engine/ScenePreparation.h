#pragma once
#include <cstddef>
#include <cstdint>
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
  // A label a popup about to open is known to show: the text it will hold, its look, its box in
  // canvas units (where it wraps), and how much bigger than that it is drawn (a popup scaling in).
  struct ForeseenText {
    std::string text;
    float fontSize = 40;
    bool bold = false, richText = true;
    Vec2 box;
    float scale = 1;
  };

  virtual ~ScenePreparation() = default;
  // Starts making what the scene (a build index) needs first.
  virtual void PrepareScene(int scene) = 0;
  // Starts making pictures the coming frames are likely to draw (a popup about to open, the part of
  // a list about to scroll into view), so the frame that first shows them does not make them itself.
  virtual void PreparePictures(const std::vector<ForeseenPicture>& /*pictures*/) {}
  // Lays out and renders texts the coming frames are likely to draw, at each size they are drawn
  // at, so that a popup's first frames, each at another scale, find them made.
  virtual void PrepareTexts(const std::vector<ForeseenText>& /*texts*/) {}
  // Pieces of work asked for and not yet done.
  virtual size_t preparing() const = 0;
  // How the frames draw: output pixels per canvas unit, and the software frame's SDL pixel format
  // (0 when frames are not drawn in software), so that work ahead can make a picture ready to draw.
  struct Output {
    float canvasScale = 1;
    uint32_t pixelFormat = 0;
  };
  virtual Output output() const { return {}; }

  static ScenePreparation* Current() { return current_; }
  static void SetCurrent(ScenePreparation* preparation) { current_ = preparation; }

  // A scene (by path) that knows a large picture it opens on lets it be made ahead even before the
  // scene was ever shown (the first launch), as the game's state then has it.
  static void Foresee(const std::string& scenePath, Foresight pictures) { foresights_[scenePath] = std::move(pictures); }
  static std::vector<ForeseenPicture> Foreseen(const std::string& scenePath) {
    const auto it = foresights_.find(scenePath);
    return it != foresights_.end() && it->second ? it->second() : std::vector<ForeseenPicture>{};
  }

  // Work besides pictures that a scene has done ahead while the loading screen is up, on a thread
  // that never touches the game's objects (the coming stage's board backdrop, painted from its
  // file): `start` begins it, `underWay` tells whether it is still going.
  struct WorkAhead {
    std::function<void()> start;
    std::function<bool()> underWay;
  };
  static void ForeseeWork(const std::string& scenePath, WorkAhead work) { work_[scenePath] = std::move(work); }
  // Begins the scene's foreseen work, if it has any; WorkUnderWay then tells when it is done.
  static void StartWork(const std::string& scenePath) {
    const auto it = work_.find(scenePath);
    started_ = it != work_.end() ? it->second.underWay : nullptr;
    if (it != work_.end() && it->second.start) it->second.start();
  }
  static bool WorkUnderWay() { return started_ && started_(); }

 private:
  static inline ScenePreparation* current_ = nullptr;
  static inline std::map<std::string, Foresight> foresights_;
  static inline std::map<std::string, WorkAhead> work_;
  static inline std::function<bool()> started_;
};

}  // namespace engine
