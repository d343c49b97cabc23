#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"

namespace engine {

namespace {
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
// The output pixels an upright quad covers.
SDL_Rect PixelRect(const Quad& quad) {
  SDL_Rect r{static_cast<int>(std::lround(quad.corner[0].x)), static_cast<int>(std::lround(quad.corner[0].y)), 0, 0};
  r.w = static_cast<int>(std::lround(quad.corner[1].x)) - r.x;
  r.h = static_cast<int>(std::lround(quad.corner[3].y)) - r.y;
  return r;
}
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* softwareOutput)
    : renderer_(renderer),
      softwareOutput_(softwareOutput),
      // Sized copies are the pictures drawn scaled, kept while they show: a screenful holds those a
      // scene shows at once, and past it the copies drawn longest ago go first.
      sizedCopies_(softwareOutput ? static_cast<size_t>(softwareOutput->w) * static_cast<size_t>(softwareOutput->h) * 4 *
                                        kSizedCopyScreens
                                  : 0) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (softwareOutput_ && softwareOutput_->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(softwareOutput_))
    painter_.emplace(*softwareOutput_);
}

Renderer::~Renderer() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

int Renderer::targetWidth() const {
  if (target_) return target_->width();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int Renderer::targetHeight() const {
  if (target_) return target_->height();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void Renderer::Clear(Color color) {
  SDL_Color c = ToSdl(color);
  if (painter_ && !target_) {
    SDL_RenderFlush(renderer_);  // what was queued before is cleared away too
    painter_->Clear(c);
    return;
  }
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void Renderer::FillQuad(const Quad& quad, Color color) {
  if (color.a <= 0) return;
  ++drawCalls_;
  SDL_Color c = ToSdl(color);
  SDL_Rect bounds;
  if (SoftwareBounds(bounds)) {
    if (quad.IsAxisAligned()) {
      painter_->FillRect(PixelRect(quad), c, bounds);
      return;
    }
    if (painter_->FillQuad(quad, c, bounds)) return;
  }
  BeforeSdlDraws();
  if (quad.IsAxisAligned()) {
    SDL_FRect r{quad.corner[0].x, quad.corner[0].y, quad.corner[1].x - quad.corner[0].x,
                quad.corner[3].y - quad.corner[0].y};
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // An opaque fill needs no blending, which the software renderer does slowly, pixel by pixel.
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &r);
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{quad.corner[i].x, quad.corner[i].y}, c, {0, 0}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

bool Renderer::UprightPlacement(const Texture& texture, const UvRect& uv, const Quad& quad, SDL_Rect& source,
                                SDL_Rect& whole) {
  source = {static_cast<int>(std::lround(uv.u0 * texture.width())), static_cast<int>(std::lround(uv.v0 * texture.height())),
            0, 0};
  source.w = static_cast<int>(std::lround(uv.u1 * texture.width())) - source.x;
  source.h = static_cast<int>(std::lround(uv.v1 * texture.height())) - source.y;
  if (source.w <= 0 || source.h <= 0) return false;
  whole = PixelRect(quad);
  // A picture at its own size on a quad that is not on whole pixels rounds to a pixel more or
  // less: it is drawn at its own size all the same, not scaled by a pixel.
  const float quadW = quad.corner[1].x - quad.corner[0].x, quadH = quad.corner[3].y - quad.corner[0].y;
  if (std::fabs(quadW - static_cast<float>(source.w)) < 1 && std::fabs(quadH - static_cast<float>(source.h)) < 1)
    whole.w = source.w, whole.h = source.h;
  return true;
}

bool Renderer::SoftwareBounds(SDL_Rect& bounds) {
  if (!painter_ || target_) return false;
  bounds = {0, 0, softwareOutput_->w, softwareOutput_->h};
  if (SDL_RenderIsClipEnabled(renderer_)) {
    // SDL keeps the clip as it was given, which may reach past the frame's edges.
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    if (!SDL_IntersectRect(&clip, &bounds, &bounds)) bounds = {0, 0, 0, 0};
  }
  SDL_RenderFlush(renderer_);  // what was queued before draws first
  return true;
}

void Renderer::BeforeSdlDraws() {
  if (painter_ && !target_) painter_->DrawPendingClear();
}

void Renderer::DrawTexture(const Texture& texture, const UvRect& uv, const Quad& quad, Color tint) {
  if (!texture || tint.a <= 0) return;
  ++drawCalls_;
  SDL_Color c = ToSdl(tint);
  SDL_Rect bounds;
  const bool software = texture.pixels() && SoftwareBounds(bounds);
  if (quad.IsAxisAligned()) {
    // The copy path is markedly faster in the software renderer than triangles.
    SDL_Rect src, whole;
    if (!UprightPlacement(texture, uv, quad, src, whole)) return;
    if (software) {
      SDL_Rect shown;
      if (!SDL_IntersectRect(&whole, &bounds, &shown)) return;  // off the frame or outside the clip
      if (whole.w == src.w && whole.h == src.h)
        painter_->Draw(*texture.pixels(), src, whole.x, whole.y, c, bounds);
      else if (const SurfaceRuns* sized = sizedCopies_.Find(texture, src, whole.w, whole.h))
        painter_->Draw(*sized, {0, 0, whole.w, whole.h}, whole.x, whole.y, c, bounds);
      else
        painter_->DrawScaled(*texture.pixels(), src, whole, c, bounds);
      return;
    }
    BeforeSdlDraws();
    SDL_Texture* t = SdlTextureOf(texture);
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_FRect dst{quad.corner[0].x, quad.corner[0].y, quad.corner[1].x - quad.corner[0].x,
                  quad.corner[3].y - quad.corner[0].y};
    SDL_RenderCopyF(renderer_, t, &src, &dst);
    return;
  }
  if (software && painter_->DrawTurned(*texture.pixels(), uv, quad, c, bounds)) return;
  BeforeSdlDraws();
  SDL_Texture* t = SdlTextureOf(texture);
  SDL_SetTextureColorMod(t, 255, 255, 255);
  SDL_SetTextureAlphaMod(t, 255);
  const SDL_FPoint uvs[4] = {{uv.u0, uv.v0}, {uv.u1, uv.v0}, {uv.u1, uv.v1}, {uv.u0, uv.v1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{quad.corner[i].x, quad.corner[i].y}, c, uvs[i]};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, t, v, 4, indices, 6);
}

std::shared_ptr<Texture> Renderer::CreateTexture(SDL_Surface& surface) {
  // Drawn in software, the picture blends straight from a copy in the frame's own format, and that
  // copy is all that is kept.
  if (painter_) {
    SurfaceRuns pixels = SurfaceRuns::Converted(surface, softwareOutput_->format->format);
    if (pixels.width() == surface.w && pixels.height() == surface.h) return CreateTexture(std::move(pixels));
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, &surface);
  if (!t) {
    Log::Error(std::string("could not make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return std::make_shared<Texture>(t, surface.w, surface.h, false);
}

std::shared_ptr<Texture> Renderer::CreateTexture(SurfaceRuns pixels) {
  const int w = pixels.width(), h = pixels.height();
  return std::make_shared<Texture>(std::move(pixels), w, h);
}

SDL_Texture* Renderer::SdlTextureOf(const Texture& texture) {
  if (texture.sdl() || !texture.pixels()) return texture.sdl();
  const SurfaceRuns& pixels = *texture.pixels();
  SurfacePtr view{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.row(0)), pixels.width(),
                                                     pixels.height(), 32, pixels.width() * 4,
                                                     softwareOutput_->format->format)};
  SDL_Texture* t = view ? SDL_CreateTextureFromSurface(renderer_, view.get()) : nullptr;
  if (!t) {
    Log::Error(std::string("could not make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  texture.AttachSdl(t);
  return t;
}

std::shared_ptr<Texture> Renderer::CreateRenderTarget(int width, int height) {
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!t) {
    Log::Error(std::string("could not make a render target: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return std::make_shared<Texture>(t, width, height, true);
}

void Renderer::SetRenderTarget(Texture* target) {
  target_ = target && target->isTarget() ? target : nullptr;
  SDL_SetRenderTarget(renderer_, target_ ? target_->sdl() : nullptr);
}

SurfacePtr Renderer::NewOutputLikeSurface() const {
  if (!softwareOutput_) return nullptr;
  SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, softwareOutput_->w, softwareOutput_->h, 32,
                                                    softwareOutput_->format->format)};
  if (surface) SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
  return surface;
}

namespace {
// Copies `rect` of one 32-bit surface into the same place of another of the same format, row by row
// (SDL's blit goes pixel by pixel); false, with nothing copied, when the formats differ.
bool CopyRows(const SDL_Surface& from, SDL_Surface& to, SDL_Rect rect) {
  if (from.format->format != to.format->format || from.format->BytesPerPixel != 4) return false;
  const SDL_Rect fromAll{0, 0, from.w, from.h}, toAll{0, 0, to.w, to.h};
  if (!SDL_IntersectRect(&rect, &fromAll, &rect) || !SDL_IntersectRect(&rect, &toAll, &rect)) return true;
  for (int y = rect.y; y < rect.y + rect.h; ++y)
    std::memcpy(static_cast<uint8_t*>(to.pixels) + y * to.pitch + rect.x * 4,
                static_cast<const uint8_t*>(from.pixels) + y * from.pitch + rect.x * 4,
                static_cast<size_t>(rect.w) * 4);
  return true;
}
}  // namespace

bool Renderer::CopyOutputTo(SDL_Surface& into) { return CopyOutputTo(into, {0, 0, into.w, into.h}); }

bool Renderer::CopyOutputTo(SDL_Surface& into, const SDL_Rect& rect) {
  if (!drawsIntoSoftwareOutput() || into.w != softwareOutput_->w || into.h != softwareOutput_->h) return false;
  BeforeSdlDraws();
  SDL_RenderFlush(renderer_);
  if (CopyRows(*softwareOutput_, into, rect)) return true;
  SDL_BlendMode mode;
  SDL_GetSurfaceBlendMode(softwareOutput_, &mode);
  SDL_SetSurfaceBlendMode(softwareOutput_, SDL_BLENDMODE_NONE);
  SDL_Rect source = rect, place = rect;
  const bool copied = SDL_BlitSurface(softwareOutput_, &source, &into, &place) == 0;
  SDL_SetSurfaceBlendMode(softwareOutput_, mode);
  return copied;
}

void Renderer::CopyToOutput(SDL_Surface& from, const SDL_Rect& rect) {
  if (!drawsIntoSoftwareOutput()) return;
  BeforeSdlDraws();
  SDL_RenderFlush(renderer_);
  if (CopyRows(from, *softwareOutput_, rect)) return;
  // The software renderer leaves its last clip on the output surface; the copy goes where it is told.
  SDL_Rect kept;
  SDL_GetClipRect(softwareOutput_, &kept);
  SDL_SetClipRect(softwareOutput_, nullptr);
  SDL_Rect source = rect, place = rect;
  SDL_BlitSurface(&from, &source, softwareOutput_, &place);
  SDL_SetClipRect(softwareOutput_, &kept);
}

SurfacePtr Renderer::ReadPixels() {
  BeforeSdlDraws();
  SurfacePtr surface = CreateRgbaSurface(targetWidth(), targetHeight());
  if (!surface) return nullptr;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
    Log::Error(std::string("could not read the frame's pixels: ") + SDL_GetError());
    return nullptr;
  }
  return surface;
}

void Renderer::EndFrame() {
  BeforeSdlDraws();  // a frame with nothing drawn on it shows its clear
  sizedCopies_.EndFrame();
}

void Renderer::KeepShown(const Texture& texture, const UvRect& uv, const Quad& quad) {
  SDL_Rect source, whole;
  if (!texture.pixels() || !quad.IsAxisAligned() || !UprightPlacement(texture, uv, quad, source, whole)) return;
  if (whole.w != source.w || whole.h != source.h) sizedCopies_.Keep(texture, source, whole.w, whole.h);
}

void Renderer::SetClip(const SDL_Rect* rect) { SDL_RenderSetClipRect(renderer_, rect); }

}  // namespace engine
