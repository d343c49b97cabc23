/*
 * Scales a picture's pixels once for each size and hands the result back on later frames, counting
 * the bytes held. Find and Keep stamp entries with the current frame number. EndFrame drops
 * entries by those stamps and then advances the number, so it belongs after the frame's lookups.
 */
#include "engine/TextureSizedCopies.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

size_t TextureSizedCopies::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<uint64_t>{}(k.texture);
  for (const int v : {k.x, k.y, k.sourceW, k.sourceH, k.w, k.h}) h = h * 1000003u ^ std::hash<int>{}(v);
  return h;
}

const SurfaceRuns* TextureSizedCopies::Find(const Texture& texture, const SDL_Rect& source, int w, int h) {
  const SurfaceRuns* pixels = texture.pixels();
  if (!pixels) return nullptr;
  auto [it, isNew] = copies_.try_emplace(Key{texture.serial(), source.x, source.y, source.w, source.h, w, h});
  Entry& entry = it->second;
  entry.lastUsed = entry.lastDrawn = frame_;
  if (isNew) entry.firstAsked = frame_;
  // A size first asked for in frame 10 gives null on each call in frame 10; a call in frame 11
  // makes the copy.
  if (!entry.copy && entry.firstAsked == frame_) return nullptr;
  if (!entry.copy) {
    entry.copy = std::make_unique<const SurfaceRuns>(SurfaceRuns::Scaled(*pixels, source, w, h));
    bytes_ += entry.copy->bytes();
  }
  return entry.copy.get();
}

void TextureSizedCopies::Keep(const Texture& texture, const SDL_Rect& source, int w, int h) {
  if (auto it = copies_.find(Key{texture.serial(), source.x, source.y, source.w, source.h, w, h}); it != copies_.end())
    it->second.lastUsed = frame_;
}

void TextureSizedCopies::Forget(int64_t usedBefore) {
  std::erase_if(copies_, [&](const auto& kv) {
    if (kv.second.lastUsed >= usedBefore) return false;
    if (kv.second.copy) bytes_ -= kv.second.copy->bytes();
    return true;
  });
}

void TextureSizedCopies::ForgetPastBudget() {
  // Erasing from an unordered_map invalidates only the erased iterator, so the others gathered
  // here stay usable.
  std::vector<decltype(copies_)::iterator> undrawn;
  for (auto it = copies_.begin(); it != copies_.end(); ++it)
    if (it->second.lastDrawn < frame_) undrawn.push_back(it);
  std::sort(undrawn.begin(), undrawn.end(), [](auto a, auto b) { return a->second.lastDrawn < b->second.lastDrawn; });
  for (auto it : undrawn) {
    if (bytes_ <= budgetBytes_) break;
    if (it->second.copy) bytes_ -= it->second.copy->bytes();
    copies_.erase(it);
  }
}

void TextureSizedCopies::EndFrame() {
  if (bytes_ > budgetBytes_) ForgetPastBudget();
  ++frame_;
  // At frame 150 this drops entries last used before frame 30.
  if (frame_ % 30 == 0) Forget(frame_ - kKeepFrames);
}

}  // namespace engine
