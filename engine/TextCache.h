#pragma once
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/TextLayout.h"
#include "engine/Texture.h"

namespace engine {

class Renderer;

// Text runs rendered once (white, so any colour can tint them) and kept while they are drawn; a run
// not drawn for a few seconds is let go, so changing numbers do not pile up textures.
class TextCache {
 public:
  explicit TextCache(Renderer& renderer) : renderer_(renderer) {}

  // The run at a pixel size; null for empty text or when no font is available.
  std::shared_ptr<Texture> Get(const std::string& text, int pixelSize, bool bold);
  // Layout measures in canvas units at the canvas scale `scale` (output pixels per unit).
  TextMeasure MeasureAt(float scale);
  static int PixelSize(float canvasSize, float scale);

  // Call once per drawn frame: forgets runs unused for `kKeepFrames` frames.
  void EndFrame();
  size_t size() const { return runs_.size(); }

  static constexpr int kKeepFrames = 180;

 private:
  using Key = std::tuple<std::string, int, bool>;
  struct Entry {
    std::shared_ptr<Texture> texture;
    int64_t lastUsed = 0;
  };
  Renderer& renderer_;
  std::map<Key, Entry> runs_;
  std::map<Key, float> widths_;
  int64_t frame_ = 0;
};

}  // namespace engine
