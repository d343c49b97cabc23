#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "data/Global.h"

namespace Global {

// The member names of an enum, in value order, as content tables and save documents spell them.
// Specialise EnumNames<E> with `static constexpr std::array<std::pair<E, std::string_view>, N>
// members` to make an enum readable and printable by name.
template <class E>
struct EnumNames;

template <class E>
constexpr auto& EnumMembers() {
  return EnumNames<E>::members;
}

// The name of a value: the first member listed with it; empty for a value without a member.
template <class E>
constexpr std::string_view EnumName(E value) {
  for (const auto& [member, name] : EnumNames<E>::members)
    if (member == value) return name;
  return {};
}

enum class NameCase { Exact, Any };

namespace detail {
constexpr char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr bool SameName(std::string_view a, std::string_view b, NameCase nameCase) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (nameCase == NameCase::Exact ? a[i] != b[i] : LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}
}  // namespace detail

// The member spelt `text`; none when no member has that name.
template <class E>
constexpr std::optional<E> ParseEnum(std::string_view text, NameCase nameCase = NameCase::Exact) {
  for (const auto& [member, name] : EnumNames<E>::members)
    if (detail::SameName(name, text, nameCase)) return member;
  return std::nullopt;
}

template <>
struct EnumNames<Grade> {
  static constexpr std::array<std::pair<Grade, std::string_view>, 4> members{{
      {Grade::Common, "Common"}, {Grade::Rare, "Rare"}, {Grade::Epic, "Epic"}, {Grade::Legend, "Legend"}}};
};

template <>
struct EnumNames<BreederLevel> {
  static constexpr std::array<std::pair<BreederLevel, std::string_view>, 5> members{{
      {BreederLevel::Beginner, "Beginner"},
      {BreederLevel::Junior, "Junior"},
      {BreederLevel::Senior, "Senior"},
      {BreederLevel::Professional, "Professional"},
      {BreederLevel::Master, "Master"}}};
};

template <>
struct EnumNames<ObtainExp> {
  static constexpr std::array<std::pair<ObtainExp, std::string_view>, 6> members{{
      {ObtainExp::PlayPuzzle, "PlayPuzzle"},
      {ObtainExp::BornNubling, "BornNubling"},
      {ObtainExp::CareNubling, "CareNubling"},
      {ObtainExp::NublingGift, "NublingGift"},
      {ObtainExp::RoomComplete, "RoomComplete"},
      {ObtainExp::Report, "Report"}}};
};

template <>
struct EnumNames<ObtainAffection> {
  static constexpr std::array<std::pair<ObtainAffection, std::string_view>, 6> members{{
      {ObtainAffection::CareNubling, "CareNubling"},
      {ObtainAffection::RedrawingNubling, "RedrawingNubling"},
      {ObtainAffection::NeglectNubling, "NeglectNubling"},
      {ObtainAffection::QuizCorrect, "QuizCorrect"},
      {ObtainAffection::QuizWrong, "QuizWrong"},
      {ObtainAffection::QuizHugeWrong, "QuizHugeWrong"}}};
};

template <>
struct EnumNames<ItemType> {
  static constexpr std::array<std::pair<ItemType, std::string_view>, 6> members{{
      {ItemType::Milk, "Milk"},
      {ItemType::Bomb, "Bomb"},
      {ItemType::HealthDrink, "HealthDrink"},
      {ItemType::AddMoveCount, "AddMoveCount"},
      {ItemType::AffectionBoost, "AffectionBoost"},
      {ItemType::ExpBoost, "ExpBoost"}}};
};

// Milk shares Furniture's value and comes after it, so 70 prints and saves as "Furniture" while
// "Milk" still reads back (as the same value).
template <>
struct EnumNames<NublingGift> {
  static constexpr std::array<std::pair<NublingGift, std::string_view>, 7> members{{
      {NublingGift::Gem, "Gem"},
      {NublingGift::Egg, "Egg"},
      {NublingGift::Furniture, "Furniture"},
      {NublingGift::Milk, "Milk"},
      {NublingGift::Bomb, "Bomb"},
      {NublingGift::Drink, "Drink"},
      {NublingGift::Shoes, "Shoes"}}};
};

}  // namespace Global
