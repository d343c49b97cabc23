#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <optional>

#include "engine/Math.h"
#include "engine/RendererQuad.h"
#include "engine/Surface.h"
#include "engine/SurfacePainter.h"
#include "engine/Texture.h"
#include "engine/TextureSizedCopies.h"

namespace engine {

// Draws quads, pictures and text textures onto the current target of an SDL renderer. The window
// and the headless surface both draw through it, so a headless frame is the same frame.
class Renderer {
 public:
  // Takes ownership of `renderer`. `softwareOutput` is the surface a software renderer draws into,
  // when it is one: fills and pictures, upright or turned, then go straight into its pixels, many
  // times faster than through the software renderer.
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

  // Pictures made on the CPU (decoded files, rendered text) become textures here; made already in
  // the software frame's format (softwarePixelFormat, 0 without one), they are taken as they are.
  std::shared_ptr<Texture> CreateTexture(SDL_Surface& surface);
  std::shared_ptr<Texture> CreateTexture(SurfaceRuns pixels);
  uint32_t softwarePixelFormat() const { return painter_ ? softwareOutput_->format->format : 0; }
  std::shared_ptr<Texture> CreateRenderTarget(int width, int height);
  // Draws into the target from now on; null returns to the output.
  void SetRenderTarget(Texture* target);
  Texture* renderTarget() const { return target_; }
  // Whether drawing goes straight into the software output's pixels, which then keep what was
  // drawn until drawn over.
  bool drawsIntoSoftwareOutput() const { return painter_ && !target_; }

  // A surface of the software output's size and format (none without one); and copies of the output's
  // pixels into one (false without a software output) and back, within `rect`.
  SurfacePtr NewOutputLikeSurface() const;
  bool CopyOutputTo(SDL_Surface& into);
  bool CopyOutputTo(SDL_Surface& into, const SDL_Rect& rect);
  void CopyToOutput(SDL_Surface& from, const SDL_Rect& rect);

  // The pixels of the current target as an RGBA surface (a frame capture, a render target's content).
  SurfacePtr ReadPixels();

  // Call once per drawn frame: lets go of the pictures' sized copies no longer drawn.
  void EndFrame();
  // The picture still shows where it was drawn before, though not drawn again this frame: its
  // sized copy is kept as if it had been.
  void KeepShown(const Texture& texture, const UvRect& uv, const Quad& quad);

  // Clips drawing to a rectangle of the current target (scroll views); null removes the clip.
  void SetClip(const SDL_Rect* rect);

  // Drawn primitives since the last reset, for the frame benchmark.
  int drawCalls() const { return drawCalls_; }
  void ResetCounters() { drawCalls_ = 0; }

 private:
  // The part of the software output drawing may touch now (its clip, or all of it), with what SDL
  // has queued drawn first; false when there is no software output to draw into directly (a window,
  // a render target).
  bool SoftwareBounds(SDL_Rect& bounds);
  // SDL drawing into the software output goes over the clear the painter still holds back.
  void BeforeSdlDraws();
  // The part of the texture an upright quad shows and the output pixels it covers (at the part's
  // own size when the quad is within a pixel of it); false when the part is empty.
  static bool UprightPlacement(const Texture& texture, const UvRect& uv, const Quad& quad, SDL_Rect& source,
                               SDL_Rect& whole);
  // The texture's SDL side, made from its pixels the first time SDL draws it.
  SDL_Texture* SdlTextureOf(const Texture& texture);

  static constexpr size_t kSizedCopyScreens = 1;
  SDL_Renderer* renderer_;
  SDL_Surface* softwareOutput_;
  std::optional<SurfacePainter> painter_;  // draws into the software output, when there is one
  TextureSizedCopies sizedCopies_;
  Texture* target_ = nullptr;
  int drawCalls_ = 0;
};

}  // namespace engine
