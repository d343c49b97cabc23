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
// not drawn for a few seconds is let go, so changing numbers do not pile up textures. A run made
// ahead (Prepare) is kept until it is drawn, or for a few minutes at most.
class TextCache {
 public:
  explicit TextCache(Renderer& renderer) : renderer_(renderer) {}

  // The run at a pixel size; null for empty text or when no font is available.
  std::shared_ptr<Texture> Get(const std::string& text, int pixelSize, bool bold);
  // Renders the run ahead of the frame that draws it, or keeps the one made for that frame.
  void Prepare(const std::string& text, int pixelSize, bool bold);
  // Layout measures in canvas units at the canvas scale `scale` (output pixels per unit).
  TextMeasure MeasureAt(float scale);
  static int PixelSize(float canvasSize, float scale);

  // Call once per drawn frame: forgets runs unused for `kKeepFrames` frames.
  void EndFrame();
  size_t size() const { return runs_.size(); }

  static constexpr int kKeepFrames = 180;
  static constexpr int kKeepPreparedFrames = 5 * 60 * 60;

 private:
  using Key = std::tuple<std::string, int, bool>;
  struct Entry {
    std::shared_ptr<Texture> texture;
    int64_t lastUsed = 0;
    bool drawn = true;  // false while made ahead and not drawn since
  };
  Entry& Find(const Key& key);
  Renderer& renderer_;
  std::map<Key, Entry> runs_;
  std::map<Key, float> widths_;
  int64_t frame_ = 0;
};

}  // namespace engine
