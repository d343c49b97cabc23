#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/RendererQuad.h"
#include "engine/Texture.h"

namespace engine {

// One thing a frame draws: a picture (or a fill, without one) on a quad of output pixels, tinted,
// clipped or not, and the output pixels it can touch.
struct DrawItem {
  std::shared_ptr<Texture> texture;  // null: a fill
  UvRect uv;
  Quad quad;
  Color color;
  bool clipped = false;
  SDL_Rect clip{};
  SDL_Rect bounds{};

  // The same drawing: the same picture, place, tint and clip. A picture the renderer cannot read
  // back (a render target, redrawn in place) is never the same as before.
  bool SameAs(const DrawItem& other) const;
  size_t Hash() const;
};

// A frame's drawing in order, kept so the next frame can redraw only where it differs.
class DrawList {
 public:
  // `output` is the frame's size; the item's bounds are worked out here.
  void Add(DrawItem item, const SDL_Rect& output);
  void Clear() { items_.clear(); }
  const std::vector<DrawItem>& items() const { return items_; }
  void Swap(DrawList& other) { items_.swap(other.items_); }

  // The bounds of every item of `before` or `after` whose pixels may differ between the two frames:
  // items only in one, and items whose order among the others changed. Outside them the two frames
  // are the same pixel for pixel.
  static std::vector<SDL_Rect> Changes(const DrawList& before, const DrawList& after);
  // How many items from the front the two lists share.
  static size_t CommonPrefix(const DrawList& a, const DrawList& b);

 private:
  std::vector<DrawItem> items_;
};

}  // namespace engine
