/*
 * Converts enums and maps between the game's types and save JSON. Writing uses member names;
 * reading goes through EnumFromKey, which accepts a name or a number and yields nullopt for
 * anything that is not a declared member.
 */
#pragma once
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/DateTime.h"
#include "data/EnumNames.h"
#include "engine/SaveCodec.h"

// Enums in save documents are written by member name and read back by name or by value, so a
// document stays readable whichever way it was written.
namespace Inventory::format {

template <class E>
nlohmann::json FromEnum(E value) {
  return std::string(Global::EnumName(value));
}

// For CouponResult, "Success" and "2" both give Success, while "7" gives nullopt instead of an
// undeclared enum value.
template <class E>
std::optional<E> EnumFromKey(const std::string& key) {
  if (auto byName = Global::ParseEnum<E>(key)) return byName;
  if (auto number = engine::codec::IntKey(key))
    for (const auto& [member, name] : Global::EnumMembers<E>())
      if (static_cast<int>(member) == *number) return member;
  return std::nullopt;
}

// Integers go through their text form so that they pass the same member check.
template <class E>
std::optional<E> ToEnum(const nlohmann::json& j) {
  if (j.is_string()) return EnumFromKey<E>(j.get<std::string>());
  if (j.is_number_integer()) return EnumFromKey<E>(std::to_string(j.get<long long>()));
  return std::nullopt;
}

template <class K, class V, class Write>
nlohmann::json FromMap(const std::map<K, V>& map, Write writeValue) {
  // Starts as an object so that an empty map is written as {} and not null.
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [key, value] : map) {
    if constexpr (std::is_enum_v<K>)
      object[std::string(Global::EnumName(key))] = writeValue(value);
    else if constexpr (std::is_same_v<K, int>)
      object[std::to_string(key)] = writeValue(value);
    else
      object[key] = writeValue(value);
  }
  return object;
}

inline nlohmann::json Same(int value) { return value; }
inline nlohmann::json Utc(const DateTime& time) { return engine::codec::FromDateTime(time, engine::DateTimeKind::Utc); }

}  // namespace Inventory::format
