#include "engine/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

namespace engine {

namespace {

size_t Mix(size_t seed, uint64_t value) {
  return seed ^ (static_cast<size_t>(value) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Read back from its pixels: anything else may change behind the same texture.
bool Readable(const std::shared_ptr<Texture>& texture) { return !texture || texture->pixels(); }

// Narrows the box around a turned picture to the circle its shown pixels reach: a round picture's
// clear corners, swinging round as it turns, draw nothing.
void KeepWithinReach(const DrawItem& item, float& minX, float& minY, float& maxX, float& maxY) {
  const SurfaceRuns* pixels = item.texture ? item.texture->pixels() : nullptr;
  if (!pixels || item.quad.IsAxisAligned()) return;
  const float du = (item.uv.u1 - item.uv.u0) * static_cast<float>(pixels->width());
  const float dv = (item.uv.v1 - item.uv.v0) * static_cast<float>(pixels->height());
  if (du == 0 || dv == 0) return;
  // Output pixels per picture pixel along each edge, and the picture's centre on the quad.
  const Vec2 o = item.quad.corner[0], e1 = item.quad.corner[1] - o, e2 = item.quad.corner[3] - o;
  const Vec2 across = e1 * (1 / du), down = e2 * (1 / dv);
  const Vec2 centre = o + e1 * ((0.5f - item.uv.u0) / (item.uv.u1 - item.uv.u0)) +
                      e2 * ((0.5f - item.uv.v0) / (item.uv.v1 - item.uv.v0));
  // The longest a picture pixel's step is stretched to: the largest singular value of the mapping.
  const float sumOfSquares = across.x * across.x + across.y * across.y + down.x * down.x + down.y * down.y;
  const float det = across.x * down.y - across.y * down.x;
  const float stretch =
      std::sqrt((sumOfSquares + std::sqrt(std::max(0.0f, sumOfSquares * sumOfSquares - 4 * det * det))) / 2);
  const float radius = pixels->reach() * stretch;
  minX = std::max(minX, centre.x - radius), maxX = std::min(maxX, centre.x + radius);
  minY = std::max(minY, centre.y - radius), maxY = std::min(maxY, centre.y + radius);
}

}  // namespace

bool DrawItem::SameAs(const DrawItem& o) const {
  if (!Readable(texture) || !Readable(o.texture)) return false;
  if ((texture ? texture->serial() : 0) != (o.texture ? o.texture->serial() : 0)) return false;
  for (int i = 0; i < 4; ++i)
    if (quad.corner[i].x != o.quad.corner[i].x || quad.corner[i].y != o.quad.corner[i].y) return false;
  return uv.u0 == o.uv.u0 && uv.v0 == o.uv.v0 && uv.u1 == o.uv.u1 && uv.v1 == o.uv.v1 && color.r == o.color.r &&
         color.g == o.color.g && color.b == o.color.b && color.a == o.color.a && clipped == o.clipped &&
         (!clipped || SameRect(clip, o.clip));
}

size_t DrawItem::Hash() const {
  size_t h = Mix(0, texture ? texture->serial() : 0);
  for (const Vec2& c : quad.corner) h = Mix(Mix(h, std::bit_cast<uint32_t>(c.x)), std::bit_cast<uint32_t>(c.y));
  return Mix(Mix(h, std::bit_cast<uint32_t>(color.a)), std::bit_cast<uint32_t>(color.r));
}

void DrawList::Add(DrawItem item, const SDL_Rect& output) {
  float minX = item.quad.corner[0].x, maxX = minX, minY = item.quad.corner[0].y, maxY = minY;
  for (const Vec2& c : item.quad.corner) {
    minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
  }
  KeepWithinReach(item, minX, minY, maxX, maxY);
  // A pixel of margin all round: edges are rounded to whole pixels and turned ones are smoothed.
  const int x0 = static_cast<int>(std::floor(minX)) - 1, y0 = static_cast<int>(std::floor(minY)) - 1;
  SDL_Rect bounds{x0, y0, static_cast<int>(std::ceil(maxX)) + 1 - x0, static_cast<int>(std::ceil(maxY)) + 1 - y0};
  if (!SDL_IntersectRect(&bounds, &output, &bounds)) return;  // off the frame
  if (item.clipped && !SDL_IntersectRect(&bounds, &item.clip, &bounds)) return;  // clipped away
  item.bounds = bounds;
  items_.push_back(std::move(item));
}

size_t DrawList::CommonPrefix(const DrawList& a, const DrawList& b) {
  const size_t n = std::min(a.items_.size(), b.items_.size());
  size_t i = 0;
  while (i < n && a.items_[i].SameAs(b.items_[i])) ++i;
  return i;
}

std::vector<SDL_Rect> DrawList::Changes(const DrawList& before, const DrawList& after) {
  std::vector<SDL_Rect> changes;
  const auto& old = before.items_;
  const auto& now = after.items_;
  // The common case first: a frame drawn exactly as the one before.
  if (old.size() == now.size() &&
      std::equal(old.begin(), old.end(), now.begin(), [](const DrawItem& a, const DrawItem& b) { return a.SameAs(b); }))
    return changes;
  // Each item of the new frame is matched with the same item of the old one, in order; what stays
  // unmatched on either side has changed.
  std::unordered_multimap<size_t, size_t> oldByHash;
  oldByHash.reserve(old.size());
  for (size_t i = 0; i < old.size(); ++i) oldByHash.emplace(old[i].Hash(), i);
  std::vector<bool> matched(old.size(), false);
  size_t next = 0;  // matches keep the old order
  for (const DrawItem& item : now) {
    size_t best = old.size();
    auto [first, last] = oldByHash.equal_range(item.Hash());
    for (auto it = first; it != last; ++it)
      if (it->second >= next && it->second < best && !matched[it->second] && old[it->second].SameAs(item)) best = it->second;
    if (best == old.size()) {
      changes.push_back(item.bounds);
      continue;
    }
    matched[best] = true;
    next = best + 1;
  }
  for (size_t i = 0; i < old.size(); ++i)
    if (!matched[i]) changes.push_back(old[i].bounds);
  return changes;
}

}  // namespace engine
