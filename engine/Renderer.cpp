#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Log.h"

namespace engine {

namespace {
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
}  // namespace

bool Quad::IsAxisAligned() const {
  constexpr float eps = 0.01f;
  return std::fabs(corner[0].y - corner[1].y) < eps && std::fabs(corner[3].y - corner[2].y) < eps &&
         std::fabs(corner[0].x - corner[3].x) < eps && std::fabs(corner[1].x - corner[2].x) < eps &&
         corner[1].x > corner[0].x && corner[3].y > corner[0].y;
}

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* softwareOutput)
    : renderer_(renderer), softwareOutput_(softwareOutput) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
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
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void Renderer::FillQuad(const Quad& quad, Color color) {
  if (color.a <= 0) return;
  ++drawCalls_;
  SDL_Color c = ToSdl(color);
  if (quad.IsAxisAligned()) {
    if (FillIntoSoftwareOutput(quad, c)) return;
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

namespace {

// Source over destination for one 32-bit pixel, two 8-bit channels per multiply: bytes 0 and 2 in
// one lane pair, bytes 1 and 3 in the other. `srcRb` and `srcAg` are the source's lanes already
// multiplied by its weight (its alpha scaled to 0..256, so that opaque means "replace"), with the
// source's alpha byte counted as 255: the result's alpha is then srcA + dstA × (1 − srcA), as SDL's.
inline uint32_t Over(uint32_t d, uint32_t srcRb, uint32_t srcAg, uint32_t keep) {
  const uint32_t rb = ((srcRb + (d & 0x00FF00FFu) * keep) >> 8) & 0x00FF00FFu;
  const uint32_t ag = (srcAg + ((d >> 8) & 0x00FF00FFu) * keep) & 0xFF00FF00u;
  return rb | ag;
}

inline uint32_t* Row(SDL_Surface& surface, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) + y * surface.pitch);
}

}  // namespace

bool Renderer::SoftwareArea(const Quad& quad, SDL_Rect& area) const {
  if (!softwareOutput_ || target_ || softwareOutput_->format->BytesPerPixel != 4 || SDL_MUSTLOCK(softwareOutput_))
    return false;
  area = {static_cast<int>(std::lround(quad.corner[0].x)), static_cast<int>(std::lround(quad.corner[0].y)), 0, 0};
  area.w = static_cast<int>(std::lround(quad.corner[1].x)) - area.x;
  area.h = static_cast<int>(std::lround(quad.corner[3].y)) - area.y;
  return true;
}

bool Renderer::FillIntoSoftwareOutput(const Quad& quad, SDL_Color c) {
  SDL_Rect area;
  if (!SoftwareArea(quad, area)) return false;
  SDL_Rect bounds{0, 0, softwareOutput_->w, softwareOutput_->h};
  if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &bounds);
  if (!SDL_IntersectRect(&area, &bounds, &area)) return true;  // nothing of it shows
  SDL_RenderFlush(renderer_);  // what was queued before draws first
  const SDL_PixelFormat& format = *softwareOutput_->format;
  const uint32_t colour = SDL_MapRGBA(&format, c.r, c.g, c.b, 255);
  if (c.a == 255) {
    for (int y = area.y; y < area.y + area.h; ++y) std::fill_n(Row(*softwareOutput_, y) + area.x, area.w, colour);
    return true;
  }
  const uint32_t weight = c.a + (c.a >> 7), keep = 256 - weight;
  const uint32_t srcRb = (colour & 0x00FF00FFu) * weight, srcAg = ((colour >> 8) & 0x00FF00FFu) * weight;
  for (int y = area.y; y < area.y + area.h; ++y) {
    uint32_t* row = Row(*softwareOutput_, y);
    for (int x = area.x; x < area.x + area.w; ++x) row[x] = Over(row[x], srcRb, srcAg, keep);
  }
  return true;
}

bool Renderer::BlitIntoSoftwareOutput(const Texture& texture, const SDL_Rect& source, const Quad& quad, SDL_Color tint) {
  const SDL_Surface* pixels = texture.pixels();
  SDL_Rect whole;
  if (!pixels || !SoftwareArea(quad, whole) || whole.w <= 0 || whole.h <= 0) return false;
  SDL_Rect bounds{0, 0, softwareOutput_->w, softwareOutput_->h};
  if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &bounds);
  SDL_Rect area;
  if (!SDL_IntersectRect(&whole, &bounds, &area)) return true;
  SDL_RenderFlush(renderer_);
  const SDL_PixelFormat& format = *softwareOutput_->format;
  const uint32_t alphaMask = format.Amask;
  const int alphaShift = format.Ashift;
  // The tint multiplies each byte; in the output's byte order, alpha included.
  const uint32_t tintPixel = SDL_MapRGBA(&format, tint.r, tint.g, tint.b, tint.a);
  const bool tinted = tintPixel != 0xFFFFFFFFu;
  uint32_t factor[4];
  for (int k = 0; k < 4; ++k) factor[k] = ((tintPixel >> (8 * k)) & 0xFF) * 257 + 1;  // ≈ × byte / 255
  // Nearest source pixel for each column and row, sampled at the pixel centres as SDL scales.
  std::vector<int> columns(static_cast<size_t>(area.w));
  for (int x = 0; x < area.w; ++x)
    columns[static_cast<size_t>(x)] = source.x + (2 * (area.x + x - whole.x) + 1) * source.w / (2 * whole.w);
  for (int y = area.y; y < area.y + area.h; ++y) {
    const int sy = source.y + (2 * (y - whole.y) + 1) * source.h / (2 * whole.h);
    const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels->pixels) + sy * pixels->pitch);
    uint32_t* row = Row(*softwareOutput_, y);
    for (int x = 0; x < area.w; ++x) {
      uint32_t s = src[columns[static_cast<size_t>(x)]];
      if (tinted) {
        uint32_t t = 0;
        for (int k = 0; k < 4; ++k) t |= ((((s >> (8 * k)) & 0xFF) * factor[k]) >> 16) << (8 * k);
        s = t;
      }
      const uint32_t a = (s & alphaMask) >> alphaShift;
      if (a == 0) continue;
      uint32_t& d = row[area.x + x];
      if (a == 255) {
        d = s;
        continue;
      }
      const uint32_t weight = a + (a >> 7), opaque = s | alphaMask;
      d = Over(d, (opaque & 0x00FF00FFu) * weight, ((opaque >> 8) & 0x00FF00FFu) * weight, 256 - weight);
    }
  }
  return true;
}

void Renderer::DrawTexture(const Texture& texture, const UvRect& uv, const Quad& quad, Color tint) {
  if (!texture || tint.a <= 0) return;
  ++drawCalls_;
  SDL_Color c = ToSdl(tint);
  SDL_Texture* t = texture.sdl();
  if (quad.IsAxisAligned()) {
    // The copy path is markedly faster in the software renderer than triangles.
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_Rect src{static_cast<int>(std::lround(uv.u0 * texture.width())),
                 static_cast<int>(std::lround(uv.v0 * texture.height())), 0, 0};
    src.w = static_cast<int>(std::lround(uv.u1 * texture.width())) - src.x;
    src.h = static_cast<int>(std::lround(uv.v1 * texture.height())) - src.y;
    if (src.w <= 0 || src.h <= 0) return;
    if (BlitIntoSoftwareOutput(texture, src, quad, c)) return;
    SDL_FRect dst{quad.corner[0].x, quad.corner[0].y, quad.corner[1].x - quad.corner[0].x,
                  quad.corner[3].y - quad.corner[0].y};
    SDL_RenderCopyF(renderer_, t, &src, &dst);
    return;
  }
  SDL_SetTextureColorMod(t, 255, 255, 255);
  SDL_SetTextureAlphaMod(t, 255);
  const SDL_FPoint uvs[4] = {{uv.u0, uv.v0}, {uv.u1, uv.v0}, {uv.u1, uv.v1}, {uv.u0, uv.v1}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{quad.corner[i].x, quad.corner[i].y}, c, uvs[i]};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, t, v, 4, indices, 6);
}

std::shared_ptr<Texture> Renderer::CreateTexture(SDL_Surface& surface) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, &surface);
  if (!t) {
    Log::Error(std::string("could not make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  auto texture = std::make_shared<Texture>(t, surface.w, surface.h, false);
  // Drawn in software, the picture blends straight from a copy in the frame's own format.
  if (softwareOutput_) texture->KeepPixels(SurfacePtr(SDL_ConvertSurfaceFormat(&surface, softwareOutput_->format->format, 0)));
  return texture;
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

SurfacePtr Renderer::ReadPixels() {
  SurfacePtr surface = CreateRgbaSurface(targetWidth(), targetHeight());
  if (!surface) return nullptr;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
    Log::Error(std::string("could not read the frame's pixels: ") + SDL_GetError());
    return nullptr;
  }
  return surface;
}

void Renderer::SetClip(const SDL_Rect* rect) { SDL_RenderSetClipRect(renderer_, rect); }

}  // namespace engine
