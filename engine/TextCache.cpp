/*
 * Keeps two caches under the same kind of key, text with pixel size and weight: rendered textures
 * and measured widths. Get and Prepare share Find and differ in the drawn flag they leave, which
 * sets how long EndFrame lets the texture live. Widths do not age by frame.
 */
#include "engine/TextCache.h"

#include <cmath>

#include "engine/FontLibrary.h"
#include "engine/Renderer.h"
#include "engine/Surface.h"

namespace engine {

int TextCache::PixelSize(float canvasSize, float scale) {
  return std::max(1, static_cast<int>(std::lround(canvasSize * scale)));
}

TextCache::Entry& TextCache::Find(const Key& key) {
  if (auto it = runs_.find(key); it != runs_.end()) return it->second;
  std::shared_ptr<Texture> texture;
  if (TTF_Font* font = FontLibrary::Shared().Get(std::get<1>(key), std::get<2>(key))) {
    SurfacePtr surface{TTF_RenderUTF8_Blended(font, std::get<0>(key).c_str(), SDL_Color{255, 255, 255, 255})};
    if (surface) texture = renderer_.CreateTexture(*surface);
  }
  // A failed render is stored too, as a null texture, so it is not tried again until the entry
  // expires.
  return runs_[key] = {texture, frame_};
}

std::shared_ptr<Texture> TextCache::Get(const std::string& text, int pixelSize, bool bold) {
  if (text.empty()) return nullptr;
  Entry& entry = Find({text, pixelSize, bold});
  entry.lastUsed = frame_;
  entry.drawn = true;
  return entry.texture;
}

void TextCache::Prepare(const std::string& text, int pixelSize, bool bold) {
  if (text.empty()) return;
  Entry& entry = Find({text, pixelSize, bold});
  entry.lastUsed = frame_;
  entry.drawn = false;
}

TextMeasure TextCache::MeasureAt(float scale) {
  TextMeasure m;
  // The function holds `this`, so the returned measure must not outlive the cache.
  m.width = [this, scale](const std::string& text, float size, bool bold) -> float {
    int px = PixelSize(size, scale);
    Key key{text, px, bold};
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    int w = 0, h = 0;
    if (TTF_Font* font = FontLibrary::Shared().Get(px, bold)) TTF_SizeUTF8(font, text.c_str(), &w, &h);
    // The font measures in output pixels; dividing by the scale gives canvas units, so 30 pixels
    // at scale 1.5 are 20.
    float width = static_cast<float>(w) / scale;
    if (widths_.size() > 20000) widths_.clear();  // numbers that change every frame must not pile up
    widths_[key] = width;
    return width;
  };
  m.lineHeight = [scale](float size, bool bold) -> float {
    TTF_Font* font = FontLibrary::Shared().Get(PixelSize(size, scale), bold);
    // The fallback starts from the canvas size, so it needs no division: size 40 gives 48.
    return font ? static_cast<float>(TTF_FontLineSkip(font)) / scale : size * 1.2f;
  };
  return m;
}

void TextCache::EndFrame() {
  ++frame_;
  std::erase_if(runs_, [this](const auto& kv) {
    // A run last drawn in frame 10 survives while the counter is at most 190 and goes at 191.
    return frame_ - kv.second.lastUsed > (kv.second.drawn ? kKeepFrames : kKeepPreparedFrames);
  });
}

}  // namespace engine
