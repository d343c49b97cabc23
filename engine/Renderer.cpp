#include "engine/Renderer.h"

#include <cmath>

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

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {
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
    SDL_FRect r{quad.corner[0].x, quad.corner[0].y, quad.corner[1].x - quad.corner[0].x,
                quad.corner[3].y - quad.corner[0].y};
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &r);
    return;
  }
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{quad.corner[i].x, quad.corner[i].y}, c, {0, 0}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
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
  return std::make_shared<Texture>(t, surface.w, surface.h, false);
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
