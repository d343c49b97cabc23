#pragma once
#include <map>
#include <memory>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/PictureCache.h"
#include "engine/RenderBackend.h"
#include "engine/ScenePreparation.h"
#include "engine/TextCache.h"
#include "engine/TextLayout.h"

namespace engine {

class GameObject;
class World;

// Draws the world onto a backend: the reference canvas letterboxed in the output, then the object
// tree in order (a parent before its children, siblings in order), each object's image, raw image
// and label, with the groups' opacity and the clipping rectangles above it. An animator's pose
// (offset, turn, scale, alpha, picture) is drawn over its object's transform, for its whole subtree,
// without writing to the transform the rules read. Rules never see it.
//
// A frame is first listed (what is drawn where, in order), then drawn. Drawn in software, the output
// keeps the frame before, and only the parts where the new list differs from the one shown are
// drawn again: a board at rest, a room strip or a panel costs nothing after its first frame.
//
// The renderer that draws the game's frames is the one that prepares what they are about to draw:
// scenes' and popups' pictures on the picture cache's workers, popups' texts at once.
class SceneRenderer : public ScenePreparation {
 public:
  explicit SceneRenderer(RenderBackend& backend);
  ~SceneRenderer() override;
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  void Draw(World& world);
  // The next frame is drawn whole, as after something else drew over the output.
  void RedrawWhole() {
    shownValid_ = false;
    snapshotItems_ = 0;
  }
  // How the last frame was drawn: whole, or only where it differed (perhaps nowhere).
  bool drewWhole() const { return drewWhole_; }
  // Draws into a render target instead of the output (a capture); the canvas fills the target.
  void DrawInto(World& world, Texture& target);

  // Run-time pictures for raw images, by slot (the camera, captures).
  void SetTexture(int slot, std::shared_ptr<Texture> texture) { slots_[slot] = std::move(texture); }

  void PrepareScene(int scene) override { pictures_.PrepareScene(scene); }
  void PreparePictures(const std::vector<ForeseenPicture>& pictures) override { pictures_.PreparePictures(pictures); }
  void PrepareTexts(const std::vector<ForeseenText>& texts) override;
  size_t preparing() const override { return pictures_.preparing(); }
  Output output() const override { return pictures_.output(); }

  RenderBackend& backend() { return backend_; }
  PictureCache& pictures() { return pictures_; }
  TextCache& texts() { return texts_; }

  // The pictures kept ready, in screenfuls of the output: a room strip is two, the rest of a scene
  // about as much again, and the scene before it may still come back.
  static constexpr size_t kPictureScreens = 6;
  // Memory blocks from this size up are mapped on their own: the pictures' buffers, not the many
  // smaller ones a frame makes (each new mapping costs its first touches).
  static constexpr int kOwnMappingBytes = 2 << 20;
  // Past this share of the frame changed, it is drawn whole (cheaper than in pieces).
  static constexpr double kRedrawAllShare = 0.7;
  // Past this share of the frame changed under it, the backdrop snapshot is let go rather than mended.
  static constexpr double kRepairShare = 0.25;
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
  // Lists the tree's drawing for a frame of width × height pixels.
  void ListTree(World& world, const CanvasFit& fit, int width, int height);
  // Draws the listed items from `from` to `to`, whole, or only their parts within `region`.
  void DrawItems(const SDL_Rect* region, size_t from = 0, size_t to = SIZE_MAX);
  void FinishFrame(int width, int height, bool keepsFrame);
  // The backdrop snapshot's items (the first `snapshotItems_`) changed from the `common`-th on, in
  // place and over a small part of the frame (a counter's digits, a gauge in a bar above the
  // board): the snapshot is drawn again there from the new items, instead of let go and the whole
  // frame drawn to take another. Returns the parts of the output drawn over on the way (to be drawn
  // again), none when the snapshot could not be mended.
  std::vector<SDL_Rect> RepairSnapshot(size_t common, int width, int height);
  void Fill(const Quad& quad, Color color);
  void Picture(std::shared_ptr<Texture> texture, const UvRect& uv, const Quad& quad, Color color);
  void Visit(GameObject& o, DrawState state);
  void DrawImage(GameObject& o, float alpha, const std::string& animatedPicture);
  void DrawRawImage(GameObject& o, float alpha);
  void DrawLabel(GameObject& o, float alpha);
  // A label's text as spans, laid out in a box of `box` canvas units drawn at `scale` output pixels
  // per unit.
  struct LaidOutText {
    std::vector<RichSpan> spans;
    TextBlock block;
  };
  LaidOutText LayOutText(const std::string& text, bool richText, Color color, float fontSize, bool bold, Vec2 box,
                         HorizontalAlign hAlign, VerticalAlign vAlign, float scale);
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
  std::optional<SDL_Rect> clip_;  // the clip of the object being drawn
  SDL_Rect output_{};
  DrawList list_, shown_;  // the frame being listed, and the one the output shows
  bool shownValid_ = false, drewWhole_ = true;
  // The output as it was with only the first `snapshotItems_` items of the shown list drawn (none
  // when 0): the backdrop the changing rest is drawn over.
  SurfacePtr snapshot_;
  size_t snapshotItems_ = 0;
  size_t lastCommon_ = 0;  // the items the frame before shared with the one before it
  int shownWidth_ = 0, shownHeight_ = 0;
};

}  // namespace engine
