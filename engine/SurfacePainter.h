#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/RendererQuad.h"
#include "engine/SurfaceRuns.h"

namespace engine {

// Fills and pictures written straight into the pixels of a 32-bit software frame, many times faster
// than through SDL's software renderer and with its look: source-over blending, nearest-pixel
// sampling, tints that multiply every channel. Each call draws only inside `bounds` (a rectangle of
// the frame: the whole frame or its clip).
class SurfacePainter {
 public:
  explicit SurfacePainter(SDL_Surface& target) : target_(target) {}

  // Sets every pixel of the frame to the colour, alpha included, clip or not. It is written when the
  // next drawing needs it, and not at all when an opaque fill of the whole frame comes first.
  void Clear(SDL_Color colour);
  // Writes a clear still waiting (before drawing that does not go through the painter, or reading).
  void DrawPendingClear();

  void FillRect(const SDL_Rect& area, SDL_Color colour, const SDL_Rect& bounds);
  // A turned or sheared rectangle; false (nothing drawn) when the quad is no parallelogram.
  bool FillQuad(const Quad& quad, SDL_Color colour, const SDL_Rect& bounds);
  // `source` of the picture at its own size, its top-left corner at (x, y) of the frame.
  void Draw(const SurfaceRuns& picture, const SDL_Rect& source, int x, int y, SDL_Color tint, const SDL_Rect& bounds);
  // `source` of the picture stretched over `whole`.
  void DrawScaled(const SurfaceRuns& picture, const SDL_Rect& source, const SDL_Rect& whole, SDL_Color tint,
                  const SDL_Rect& bounds);
  // The `uv` part of the picture laid over a turned, scaled or sheared rectangle; false (nothing
  // drawn) when the quad is no parallelogram.
  bool DrawTurned(const SurfaceRuns& picture, const UvRect& uv, const Quad& quad, SDL_Color tint, const SDL_Rect& bounds);

 private:
  uint32_t* Row(int y) const {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_.pixels) + y * target_.pitch);
  }

  SDL_Surface& target_;
  std::optional<uint32_t> pendingClear_;
  // Scratch rows of sampled source pixels and columns, kept so a frame allocates nothing.
  std::vector<uint32_t> sampled_;
  std::vector<int> columns_;
};

}  // namespace engine
