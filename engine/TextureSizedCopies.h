#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/SurfaceRuns.h"
#include "engine/Texture.h"

namespace engine {

// Software copies of pictures scaled to the sizes they are drawn at, so that a picture drawn at the
// same size frame after frame is copied run by run instead of sampled and blended pixel by pixel. A
// size is copied when it is asked for again in a later frame: the passing sizes of a scale
// animation, each seen in one frame (however many parts of that frame draw it), are drawn scaled as
// before. Copies not drawn for `kKeepFrames` frames are let go. A copy still shown but not drawn
// again (under a backdrop snapshot, or outside the parts of the frame redrawn) is kept as if drawn
// (Keep): made again, a board's or a room's copy would cost a frame several milliseconds the moment
// it is uncovered. Past the budget (in bytes), the copies not drawn in the current frame are let go,
// those drawn longest ago first, until the rest fits.
class TextureSizedCopies {
 public:
  static constexpr int64_t kKeepFrames = 120;

  explicit TextureSizedCopies(size_t budgetBytes) : budgetBytes_(budgetBytes) {}

  // `source` of the texture's pixels at w × h; null while that size has been asked for in one frame only.
  const SurfaceRuns* Find(const Texture& texture, const SDL_Rect& source, int w, int h);
  // Counts that size as drawn this frame, if it has been asked for before; makes nothing.
  void Keep(const Texture& texture, const SDL_Rect& source, int w, int h);
  // Call once per drawn frame.
  void EndFrame();
  size_t size() const { return copies_.size(); }
  size_t bytes() const { return bytes_; }

 private:
  struct Key {
    uint64_t texture;
    int x, y, sourceW, sourceH, w, h;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    std::unique_ptr<const SurfaceRuns> copy;
    int64_t firstAsked = 0, lastUsed = 0;  // lastUsed: drawn or kept
    int64_t lastDrawn = 0;
  };
  void Forget(int64_t usedBefore);
  void ForgetPastBudget();

  std::unordered_map<Key, Entry, KeyHash> copies_;
  size_t budgetBytes_;
  size_t bytes_ = 0;
  int64_t frame_ = 0;
};

}  // namespace engine
