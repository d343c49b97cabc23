#pragma once
#include <algorithm>
#include <utility>
#include <vector>

#include "puzzle/PuzzleTypes.h"

class PuzzleTile;

// Tiles in the order they were first added, each once, with a value: the pang list (tile → the
// special power that made it pop) and the bomb list (tile → the bomb whose blast pushes it). Lists
// hold a board's worth of tiles at most, so a plain vector beats hashing.
template <class V>
class TileMap {
 public:
  struct Entry {
    PuzzleTile* tile;
    V value;
  };

  bool Contains(const PuzzleTile* tile) const { return Find(tile) != nullptr; }
  V* Find(const PuzzleTile* tile) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [tile](const Entry& e) { return e.tile == tile; });
    return it == entries_.end() ? nullptr : &it->value;
  }
  const V* Find(const PuzzleTile* tile) const { return const_cast<TileMap*>(this)->Find(tile); }
  // Adds at the end; false (no change) when the tile is already there.
  bool Add(PuzzleTile* tile, V value) {
    if (Contains(tile)) return false;
    entries_.push_back({tile, std::move(value)});
    return true;
  }
  void Remove(const PuzzleTile* tile) {
    std::erase_if(entries_, [tile](const Entry& e) { return e.tile == tile; });
  }
  std::vector<PuzzleTile*> Keys() const {
    std::vector<PuzzleTile*> keys;
    keys.reserve(entries_.size());
    for (const Entry& e : entries_) keys.push_back(e.tile);
    return keys;
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

using PangList = TileMap<puzzle::SpecialTileType>;
using BombList = TileMap<PuzzleTile*>;
