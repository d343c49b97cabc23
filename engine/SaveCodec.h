#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/DateTimeText.h"

// How the value shapes of the save documents are written as JSON, and read back strictly: a value
// of another shape reads as none, so the store can quarantine it and use the default.
namespace engine::codec {

inline std::optional<int> ToInt(const nlohmann::json& j) {
  if (!j.is_number_integer()) return std::nullopt;
  const auto value = j.get<long long>();
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}

inline std::optional<std::string> ToText(const nlohmann::json& j) {
  if (!j.is_string()) return std::nullopt;
  return j.get<std::string>();
}

// Text or none (null).
inline std::optional<std::optional<std::string>> ToOptionalText(const nlohmann::json& j) {
  if (j.is_null()) return std::optional<std::string>();
  if (!j.is_string()) return std::nullopt;
  return std::optional<std::string>(j.get<std::string>());
}

inline nlohmann::json FromDateTime(WallClock::TimePoint time, DateTimeKind kind) {
  return FormatRoundTrip(time, kind);
}
inline std::optional<WallClock::TimePoint> ToDateTime(const nlohmann::json& j) {
  if (!j.is_string()) return std::nullopt;
  auto parsed = ParseRoundTrip(j.get_ref<const std::string&>());
  if (!parsed) return std::nullopt;
  return parsed->time;
}

inline std::optional<std::vector<std::string>> ToTextList(const nlohmann::json& j) {
  if (!j.is_array()) return std::nullopt;
  std::vector<std::string> list;
  for (const auto& item : j) {
    if (!item.is_string()) return std::nullopt;
    list.push_back(item.get<std::string>());
  }
  return list;
}

// A map written as an object keyed by text; readKey turns a key back into K (none: wrong shape).
template <class K, class V, class ReadKey, class ReadValue>
std::optional<std::map<K, V>> ToMap(const nlohmann::json& j, ReadKey readKey, ReadValue readValue) {
  if (!j.is_object()) return std::nullopt;
  std::map<K, V> map;
  for (const auto& [key, item] : j.items()) {
    std::optional<K> k = readKey(key);
    auto v = readValue(item);
    if (!k || !v) return std::nullopt;
    map.emplace(std::move(*k), std::move(*v));
  }
  return map;
}

inline std::optional<std::string> TextKey(const std::string& key) { return key; }
std::optional<int> IntKey(const std::string& key);

}  // namespace engine::codec
