#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/PictureCache.h"
#include "engine/RenderBackend.h"
#include "engine/TextCache.h"

namespace engine {

class GameObject;
class World;

// Draws the world onto a backend: the reference canvas letterboxed in the output, then the object
// tree in order (a parent before its children, siblings in order), each object's image, raw image
// and label, with the groups' opacity and the clipping rectangles above it. An animator's pose
// (offset, turn, scale, alpha, picture) is drawn over its object's transform, for its whole subtree,
// without writing to the transform the rules read. Rules never see it.
class SceneRenderer {
 public:
  explicit SceneRenderer(RenderBackend& backend);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  void Draw(World& world);
  // Draws into a render target instead of the output (a capture); the canvas fills the target.
  void DrawInto(World& world, Texture& target);

  // Run-time pictures for raw images, by slot (the camera, captures).
  void SetTexture(int slot, std::shared_ptr<Texture> texture) { slots_[slot] = std::move(texture); }

  RenderBackend& backend() { return backend_; }
  PictureCache& pictures() { return pictures_; }
  TextCache& texts() { return texts_; }

  // The pictures kept ready, in screenfuls of the output: a room strip is two, the rest of a scene
  // about as much again, and the scene before it may still come back.
  static constexpr size_t kPictureScreens = 8;
  // Time a frame may spend making prepared pictures into textures.
  static constexpr double kAdoptBudgetMs = 4;
  static constexpr Color kLetterbox{0x4A / 255.0f, 0x33 / 255.0f, 0x58 / 255.0f, 1};

 private:
  struct DrawState {
    float alpha = 1;
    bool clipped = false;
    SDL_Rect clip{};
    Affine2 pose;  // world-space correction of the animators above, applied to every world transform
  };
  void DrawTree(World& world, const CanvasFit& fit);
  void Visit(GameObject& o, DrawState state);
  void DrawImage(GameObject& o, float alpha, const std::string& animatedPicture);
  void DrawRawImage(GameObject& o, float alpha);
  void DrawLabel(GameObject& o, float alpha);
  void DrawSwitch(GameObject& o, float value, float alpha);
  // The object's world transform as drawn: its own, corrected by the animators' poses above.
  Affine2 DrawnWorld(const GameObject& o) const;
  Quad QuadOf(GameObject& o, Vec2 localMin, Vec2 localMax) const;

  RenderBackend& backend_;
  PictureCache pictures_;
  TextCache texts_;
  std::map<int, std::shared_ptr<Texture>> slots_;
  CanvasFit fit_;
  Affine2 pose_;  // the pose correction of the object being drawn
};

}  // namespace engine
