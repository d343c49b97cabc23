#pragma once
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

// A map that enumerates in insertion order. The tables are read into these, and several rules
// (the stage order, the hatch draw, the save lists) depend on walking them in file order.
// Replacing the value of an existing key keeps its place.
template <class K, class V>
class OrderedMap {
 public:
  struct Entry {
    K first;
    V second;
  };
  using iterator = typename std::vector<Entry>::iterator;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  // Adds a new key; false (and no change) when the key is already there.
  bool Add(const K& key, V value) {
    if (index_.contains(key)) return false;
    index_.emplace(key, entries_.size());
    entries_.push_back({key, std::move(value)});
    return true;
  }

  // Replaces the value of key, or adds key at the end.
  void Set(const K& key, V value) {
    if (auto it = index_.find(key); it != index_.end()) {
      entries_[it->second].second = std::move(value);
      return;
    }
    Add(key, std::move(value));
  }

  // The value of key, creating it with a default value at the end when absent.
  V& GetOrAdd(const K& key) {
    if (auto it = index_.find(key); it != index_.end()) return entries_[it->second].second;
    Add(key, V{});
    return entries_.back().second;
  }

  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  // The value of key, or a default value (none, for pointers) when absent.
  V Get(const K& key) const {
    const V* value = Find(key);
    return value ? *value : V{};
  }
  bool Contains(const K& key) const { return index_.contains(key); }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() {
    entries_.clear();
    index_.clear();
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  const Entry& front() const { return entries_.front(); }
  const Entry& back() const { return entries_.back(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<K, size_t> index_;
};
