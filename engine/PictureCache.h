#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <set>
#include <tuple>
#include <utility>

#include "engine/Math.h"
#include "engine/PixelImage.h"
#include "engine/PictureRasteriser.h"
#include "engine/ScenePreparation.h"
#include "engine/Texture.h"

namespace engine {

class Renderer;

// Pictures by resource path as textures. An SVG is rasterised once for each size it is shown at —
// its layout size times the window scale, rounded up to a fixed step so small animations reuse one
// raster — and then scaled when drawn. A PNG is decoded once at its own size. A picture painted at
// run time (GeneratedPictures) is averaged down to the size it is shown at, once per publication.
//
// A picture whose drawn size changes (a popup scaling in, an effect growing) is not rasterised
// again at every size it passes: while a raster of it drawn before is near enough in size, that one
// is drawn scaled, and only a size asked for two frames running is made, on the workers, and drawn
// from kSettleFrames later on (so what is drawn depends on frame counts, never on the workers' speed).
//
// Each scene's first pictures (those its first seconds draw) are remembered, so that the next time
// the loading screen leads to that scene it can have them rasterised on worker threads while it is
// up (PrepareScene), and the scene's first frame finds them made.
class PictureCache : public ScenePreparation {
 public:
  static constexpr int kSizeStep = 32;  // output pixels
  // How long into a scene the pictures it draws count as its first ones.
  static constexpr int64_t kFirstPictureFrames = 120;
  // A raster drawn before stands in for a size it is from two thirds to one and a half times of.
  static constexpr float kStandInSmallest = 2.0f / 3, kStandInLargest = 1.5f;
  // Frames from a size settling to its own raster being drawn.
  static constexpr int64_t kSettleFrames = 6;

  explicit PictureCache(Renderer& renderer);

  // Null when there is no such picture or it cannot be decoded (logged once). A picture being
  // prepared is waited for, so what is drawn never depends on how fast the workers are.
  std::shared_ptr<Texture> Get(const std::string& path, Vec2 pixelSize);

  // Has the scene's first pictures, as it drew them last time and as it foresees them, rasterised on
  // the workers.
  void PrepareScene(int scene) override;
  // Has the pictures rasterised on the workers at their canvas sizes (see SetCanvasScale).
  void PreparePictures(const std::vector<ForeseenPicture>& pictures) override;
  // Output pixels per canvas unit, for the sizes of foreseen pictures.
  void SetCanvasScale(float scale) { canvasScale_ = scale; }
  Output output() const override;
  // Pictures asked for and not yet made into textures.
  size_t preparing() const override { return rasteriser_.pending(); }
  // Makes the pictures the workers have finished into textures, until `budgetMs` is spent (at
  // least one). Call from the frame, before drawing.
  void AdoptPrepared(double budgetMs);
  // Tells which scene the coming frame draws (its build index), so its first pictures are noted.
  void BeginFrame(int scene);
  // Keeps the scenes' first pictures in `file` as well (written when they change), so that the
  // next run of the game has them made ahead from its first loading screen on. Kept for one output
  // size: a file written at another is not used.
  void RememberFirstPicturesIn(std::filesystem::path file, int outputWidth, int outputHeight);
  // Past `budgetBytes`, lets go of the pictures drawn longest ago (never one drawn this frame);
  // a picture let go is rasterised again when it next shows.
  void EndFrame(size_t budgetBytes);
  size_t bytes() const { return bytes_; }

  // The picture's own size (an SVG's document size, a PNG's pixels), or 0 × 0 when it is missing.
  // Needs no renderer, so rules that size pictures by their sprite run headless.
  static Vec2 NaturalSize(const std::string& path);

  static int RoundUpToStep(float pixels);
  // A picture painted at run time as drawing it at `pixelSize` into a software frame of `format`
  // makes it (none when SDL cannot convert it): pixels alone, so a worker can make it ahead and
  // publish it with the picture (GeneratedPictures::DrawnCopy), and the frame that first draws the
  // picture only takes it.
  static std::optional<SurfaceRuns> DrawnCopy(const PixelImage& image, Vec2 pixelSize, uint32_t format);
  size_t rasterCount() const { return rasterCount_; }
  void Clear() {
    textures_.clear();
    generated_.clear();
    bytes_ = 0;
  }

 private:
  using Key = PictureRasteriser::Key;
  struct Generated {
    uint64_t version = 0;
    std::shared_ptr<Texture> texture;
  };
  std::shared_ptr<Texture> GetGenerated(const std::string& path, Vec2 pixelSize);
  // The size a picture painted at run time is averaged down to for drawing at `pixelSize`.
  static std::pair<int, int> GeneratedSize(const PixelImage& image, Vec2 pixelSize);

  void Prepare(const Key& key);
  // Notes a picture the scene's first frames draw, unless a size of it noted before stands in for it.
  void Note(const Key& key);
  // The pictures noted in the scene's first frames become its first pictures.
  void KeepNoted();
  void Adopt(const Key& key, RasterisedPicture picture);

  Renderer& renderer_;
  struct Entry {
    std::shared_ptr<Texture> texture;  // null when the picture could not be made
    int64_t lastUsed = 0;
    int64_t firstDrawn = -1;  // -1 while made ahead and not yet drawn
  };
  // Notes the entry drawn this frame.
  const std::shared_ptr<Texture>& Drawn(Entry& entry) const;
  // A raster of the same picture drawn in an earlier frame whose size is near enough to the key's;
  // the nearest, or none.
  Entry* StandIn(const Key& key);
  // How far a raster's size is from the wanted one, when it is near enough to stand in for it.
  static std::optional<float> StandInDistance(const Key& made, const Key& wanted);
  std::map<Key, Entry> textures_;
  // Sizes being made for pictures drawn meanwhile at a stand-in, with the frame each is drawn from.
  std::map<Key, int64_t> settling_;
  // Sizes drawn at a stand-in, with the last frame each was asked for.
  std::map<Key, int64_t> standingIn_;
  size_t bytes_ = 0;
  int64_t frame_ = 0;
  std::map<Key, Generated> generated_;
  size_t rasterCount_ = 0;
  PictureRasteriser rasteriser_;
  std::map<std::string, std::set<Key>> firstPictures_;  // by scene path
  std::string scene_;
  std::set<Key> noted_;  // in the scene's first frames so far
  int64_t framesInScene_ = 0;
  std::filesystem::path firstPicturesFile_;
  int outputWidth_ = 0, outputHeight_ = 0;
  float canvasScale_ = 1;
};

}  // namespace engine
