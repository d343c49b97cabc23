#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/Math.h"
#include "engine/Texture.h"

namespace engine {

class Renderer;

// Pictures by resource path as textures. An SVG is rasterised once for each size it is shown at —
// its layout size times the window scale, rounded up to a fixed step so small animations reuse one
// raster — and then scaled when drawn. A PNG is decoded once at its own size. A picture painted at
// run time (GeneratedPictures) is averaged down to the size it is shown at, once per publication.
class PictureCache {
 public:
  static constexpr int kSizeStep = 32;  // output pixels

  explicit PictureCache(Renderer& renderer) : renderer_(renderer) {}

  // Null when there is no such picture or it cannot be decoded (logged once).
  std::shared_ptr<Texture> Get(const std::string& path, Vec2 pixelSize);
  // The picture's own size (an SVG's document size, a PNG's pixels), or 0 × 0 when it is missing.
  // Needs no renderer, so rules that size pictures by their sprite run headless.
  static Vec2 NaturalSize(const std::string& path);

  static int RoundUpToStep(float pixels);
  size_t rasterCount() const { return rasterCount_; }
  void Clear() {
    textures_.clear();
    generated_.clear();
  }

 private:
  using Key = std::tuple<std::string, int, int>;
  struct Generated {
    uint64_t version = 0;
    std::shared_ptr<Texture> texture;
  };
  std::shared_ptr<Texture> GetGenerated(const std::string& path, Vec2 pixelSize);

  Renderer& renderer_;
  std::map<Key, std::shared_ptr<Texture>> textures_;
  std::map<Key, Generated> generated_;
  size_t rasterCount_ = 0;
};

}  // namespace engine
