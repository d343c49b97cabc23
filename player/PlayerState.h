#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/DateTime.h"
#include "data/Global.h"

namespace DB {
class Furniture;
}

namespace Inventory::detail {

// Everything the player owns besides the run-time fields of the DB records. The Inventory
// operations are the only writers; readers go through the Inventory functions.
struct PlayerState {
  DateTime registrationDate{};  // local time
  int gemRemain = 0;
  std::map<Global::Grade, int> eggRemain;
  DateTime eggChargeStartTime{};
  std::map<Global::ItemType, int> itemRemain;
  std::map<int, DateTime> expBoost;  // multiplier → expiry
  Global::BreederLevel breederLevel = Global::BreederLevel::Beginner;
  int breederExp = 0;
  std::optional<std::string> careCharacterID;
  DateTime careBuyTime{};
  DateTime careStartTime{};
  DateTime careExpireTime{};
  std::map<std::string, int> careNubling;
  std::map<Global::NublingGift, int> careGift;
  std::map<Global::Grade, int> careGiftEgg;  // egg gifts by grade; careGift's Egg is from older saves
  std::vector<const DB::Furniture*> careGiftFurniture;
  std::map<std::string, DateTime> couponLog;
};

inline PlayerState state;

}  // namespace Inventory::detail
