#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/DateTime.h"
#include "data/Global.h"

namespace DB {
class Furniture;
class Nubling;
}  // namespace DB

// The babysitting service: while it runs, every collected Nubling is cared for every 300 seconds,
// also while the game is closed (applied at the next start or counter tick).
namespace Inventory {

// Starts a service of careTime seconds with that care character, or with none ends it; either way
// the log of the previous service is emptied.
void SetCare(const std::optional<std::string>& careID, int careTime);
// Applies the care steps that fell due while a service exists.
void UpdateCare();
bool IsCarePossible();
bool IsCarePossible(DateTime targetTime);
void AddNublingCareLog(const DB::Nubling& nubling, int affection);
// Records a gift made while caring: a count per band, or the gifted furniture (once each).
void AddCareGift(Global::NublingGift giftType);

bool careExist();
int careRemainTime();  // whole seconds to the expiry, at least 0
const std::optional<std::string>& careCharacterID();
DateTime careBuyTime();
DateTime careStartTime();
DateTime careExpireTime();
const std::map<std::string, int>& careNubling();  // Nubling id → affection the service gave
const std::map<Global::NublingGift, int>& careGift();
const std::vector<const DB::Furniture*>& careGiftFurniture();

}  // namespace Inventory
