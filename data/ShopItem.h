/*
 * Holds one shop offer as plain values, plus the name lists for its two enums. The table loader
 * fills an offer column by column and reads the item type and price type by member name rather
 * than by number.
 */
#pragma once
#include <string>

#include "data/EnumNames.h"

namespace DB {

// One offer of a shop tab.
struct ShopItem {
  enum class Type {
    Care = 0,
    RandomEgg = 1,
    Common = 2,
    Rare = 3,
    Epic = 4,
    Legend = 5,
    Gem = 6,
    AffectionBoost = 7,
    ExpBoost = 8,
    Milk = 9,
    Bomb = 10,
    HealthDrink = 11,
    AddMoveCount = 12,
    ItemPackage = 13
  };
  // The numbers are not positions: Gem is 2 but sits at index 1 of its name list.
  enum class PriceType { Ad = 0, Gem = 2 };

  std::string itemID;
  std::string iconPath;  // resource path of the icon picture
  Type itemType = Type::Care;
  int itemCount = 0;
  int bonusCount = 0;
  PriceType priceType = PriceType::Ad;
  int price = 0;
  bool isSale = false;

  const std::string& GetItemSprite() const { return iconPath; }
};

}  // namespace DB

template <>
struct Global::EnumNames<DB::ShopItem::Type> {
  using T = DB::ShopItem::Type;
  // The size is written by hand. A new member needs an entry here and a larger count; a count too
  // large would compile and leave a trailing Care with an empty name.
  static constexpr std::array<std::pair<T, std::string_view>, 14> members{{
      {T::Care, "Care"},
      {T::RandomEgg, "RandomEgg"},
      {T::Common, "Common"},
      {T::Rare, "Rare"},
      {T::Epic, "Epic"},
      {T::Legend, "Legend"},
      {T::Gem, "Gem"},
      {T::AffectionBoost, "AffectionBoost"},
      {T::ExpBoost, "ExpBoost"},
      {T::Milk, "Milk"},
      {T::Bomb, "Bomb"},
      {T::HealthDrink, "HealthDrink"},
      {T::AddMoveCount, "AddMoveCount"},
      {T::ItemPackage, "ItemPackage"}}};
};

template <>
struct Global::EnumNames<DB::ShopItem::PriceType> {
  using T = DB::ShopItem::PriceType;
  static constexpr std::array<std::pair<T, std::string_view>, 2> members{{{T::Ad, "Ad"}, {T::Gem, "Gem"}}};
};
