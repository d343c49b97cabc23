/*
 * Names the save documents in one place, as constants and, for item stocks, as a name built from a
 * prefix and the item type. The spelling, spaces and underscores included, is the identifier
 * itself, so an edited string would no longer match the document an earlier run wrote.
 */
#pragma once
#include <string>

#include "data/EnumNames.h"

// The identifiers of the save documents. They name files on players' devices: never rename one.
namespace Inventory::ids {

inline constexpr const char* registrationDate = "Registration Date";
inline constexpr const char* gemRemain = "GemRemain";
inline constexpr const char* eggRemain = "EggRemain";
inline constexpr const char* eggChargeTime = "EggChargeTime";
inline constexpr const char* breederLevel = "BreederLevel";
inline constexpr const char* breederExp = "BreederExp";
// Not a whole identifier: ItemRemain() adds the type's name, which keeps the item types apart.
inline constexpr const char* itemRemainPrefix = "ItemRemain_";
inline constexpr const char* expBoost = "Exp Boost";
inline constexpr const char* town = "Inventory_Town";
inline constexpr const char* room = "Inventory_Room";
inline constexpr const char* furniture = "Inventory_Furniture";
inline constexpr const char* nubling = "Inventory_Nubling";
inline constexpr const char* careCharacter = "Care Character";
inline constexpr const char* careBuy = "Care Buy";
inline constexpr const char* careStart = "Care Start";
inline constexpr const char* careExpire = "Care Expire";
inline constexpr const char* careNubling = "Care Nubling";
inline constexpr const char* careGift = "Care Gift";
inline constexpr const char* careGiftFurniture = "Care Gift Furniture";
inline constexpr const char* careGiftEgg = "Care Gift Egg";
inline constexpr const char* couponLog = "Coupon Log";
inline constexpr const char* stage = "Inventory_Stage";
inline constexpr const char* webtoon = "Inventory_Webtoon";
inline constexpr const char* launch = "Puzzle Launch";

// The name from Global::EnumName becomes part of the identifier, so changing it there renames the
// document too.
inline std::string ItemRemain(Global::ItemType type) { return itemRemainPrefix + std::string(Global::EnumName(type)); }

}  // namespace Inventory::ids
