#pragma once
#include <SDL2/SDL.h>

#include <memory>

#include "engine/Surface.h"
#include "engine/SurfaceRuns.h"

namespace engine {

// A picture on the renderer's side (or a render target). Owns its SDL texture; moves, never copies.
// A picture drawn in software may have only its pixels, and its SDL texture made the first time
// something draws it through SDL (into a render target), so each picture is held once in memory.
class Texture {
 public:
  Texture() = default;
  Texture(SDL_Texture* texture, int width, int height, bool isTarget)
      : texture_(texture), width_(width), height_(height), isTarget_(isTarget), serial_(NextSerial()) {}
  Texture(SurfaceRuns pixels, int width, int height)
      : width_(width), height_(height), serial_(NextSerial()),
        pixels_(std::make_unique<const SurfaceRuns>(std::move(pixels))) {}
  ~Texture() {
    if (texture_) SDL_DestroyTexture(texture_);
  }
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  Texture(Texture&& o) noexcept { *this = static_cast<Texture&&>(o); }
  Texture& operator=(Texture&& o) noexcept {
    if (this != &o) {
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = o.texture_;
      width_ = o.width_;
      height_ = o.height_;
      isTarget_ = o.isTarget_;
      serial_ = o.serial_;
      pixels_ = std::move(o.pixels_);
      o.texture_ = nullptr;
    }
    return *this;
  }

  // Null for a picture kept as pixels only, until AttachSdl.
  SDL_Texture* sdl() const { return texture_; }
  void AttachSdl(SDL_Texture* texture) const { texture_ = texture; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool isTarget() const { return isTarget_; }
  // Tells textures apart for as long as the program runs, unlike addresses, which are reused.
  uint64_t serial() const { return serial_; }
  explicit operator bool() const { return texture_ != nullptr || pixels_ != nullptr; }

  // A copy of the pixels in the software output's format, kept when frames are drawn in software so
  // that drawing it can blend straight into the frame.
  const SurfaceRuns* pixels() const { return pixels_.get(); }
  void KeepPixels(SurfaceRuns pixels) { pixels_ = std::make_unique<const SurfaceRuns>(std::move(pixels)); }
  // Memory the picture holds on this side.
  size_t bytes() const { return pixels_ ? pixels_->bytes() : static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4; }

 private:
  static uint64_t NextSerial() {
    static uint64_t last = 0;
    return ++last;
  }

  mutable SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  bool isTarget_ = false;
  uint64_t serial_ = 0;
  std::unique_ptr<const SurfaceRuns> pixels_;
};

}  // namespace engine
