#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace engine {
class World;
}
class BackPress;

// The frame of every scene: the 1440 × 2560 canvas with its backdrop and its back press, and — put over everything
// the scene's builder made when it finishes — the load blocker, the fade cover the scene starts
// under, and the scene's music.
//
//   SceneCanvas scene(world, {.backdrop = SceneCanvas::Backdrop::Cream, .music = {...}});
//   ... build children of scene.canvas() ...
//   return scene.Finish();
class SceneCanvas {
 public:
  enum class Backdrop { None, Cream, Plum };
  struct Spec {
    Backdrop backdrop = Backdrop::Cream;
    std::vector<std::string> music;  // one of them plays, picked at random
    bool keepsMusic = false;         // no music of its own: what plays goes on
    bool coveredAtStart = true;      // starts under the fade cover, which uncovers it
  };

  SceneCanvas(engine::World& world, Spec spec, engine::GameObject* parent = nullptr);
  // A music list from the content names.
  template <class List>
  static std::vector<std::string> Music(const List& names) {
    return {names.begin(), names.end()};
  }

  engine::GameObject& canvas() const { return canvas_; }
  // The scene's answer to a back press; its popups take it first.
  BackPress& backPress() const;
  // The blocker over everything built so far (it lets touches through until a scene change switches
  // it on), the music and the cover. Returns the canvas, the scene's root.
  engine::GameObject* Finish();

 private:
  engine::World& world_;
  Spec spec_;
  engine::GameObject& canvas_;
};
