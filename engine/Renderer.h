#pragma once
#include <SDL2/SDL.h>

#include <memory>

#include "engine/Math.h"
#include "engine/Surface.h"
#include "engine/Texture.h"

namespace engine {

// Four corners in output pixels (top-left origin, y down), in the order top-left, top-right,
// bottom-right, bottom-left. A rotated or scaled picture is just a different quad.
struct Quad {
  Vec2 corner[4];
  // True when the quad is an upright rectangle, which lets the fast copy paths draw it.
  bool IsAxisAligned() const;
};

// The part of a texture to draw, in texture coordinates 0..1.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// Draws quads, pictures and text textures onto the current target of an SDL renderer. The window
// and the headless surface both draw through it, so a headless frame is the same frame.
class Renderer {
 public:
  // Takes ownership of `renderer`. `softwareOutput` is the surface a software renderer draws into,
  // when it is one: upright fills and pictures then go straight into its pixels, many times faster
  // than through the software renderer.
  explicit Renderer(SDL_Renderer* renderer, SDL_Surface* softwareOutput = nullptr);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  SDL_Renderer* sdl() const { return renderer_; }
  // Size in pixels of whatever is being drawn into now (the output, or a render target).
  int targetWidth() const;
  int targetHeight() const;

  void Clear(Color color);
  void FillQuad(const Quad& quad, Color color);
  void DrawTexture(const Texture& texture, const UvRect& uv, const Quad& quad, Color tint);

  // Pictures made on the CPU (decoded files, rendered text) become textures here.
  std::shared_ptr<Texture> CreateTexture(SDL_Surface& surface);
  std::shared_ptr<Texture> CreateRenderTarget(int width, int height);
  // Draws into the target from now on; null returns to the output.
  void SetRenderTarget(Texture* target);
  Texture* renderTarget() const { return target_; }

  // The pixels of the current target as an RGBA surface (a frame capture, a render target's content).
  SurfacePtr ReadPixels();

  // Clips drawing to a rectangle of the current target (scroll views); null removes the clip.
  void SetClip(const SDL_Rect* rect);

  // Drawn primitives since the last reset, for the frame benchmark.
  int drawCalls() const { return drawCalls_; }
  void ResetCounters() { drawCalls_ = 0; }

 private:
  // The software output's pixels an upright quad covers, clipped; false when there is no software
  // output to draw into directly (a window, a render target).
  bool SoftwareArea(const Quad& quad, SDL_Rect& area) const;
  // An upright rectangle written (opaque) or blended (translucent) straight into the software output;
  // false when it cannot be.
  bool FillIntoSoftwareOutput(const Quad& quad, SDL_Color color);
  // A picture stretched over an upright quad (nearest pixel, as SDL's software renderer scales),
  // tinted and blended into the software output; false when it cannot be.
  bool BlitIntoSoftwareOutput(const Texture& texture, const SDL_Rect& source, const Quad& quad, SDL_Color tint);

  SDL_Renderer* renderer_;
  SDL_Surface* softwareOutput_;
  Texture* target_ = nullptr;
  int drawCalls_ = 0;
};

}  // namespace engine
