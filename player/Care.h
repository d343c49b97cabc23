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
// also while the game is closed (applied at the next start or counter tick), and a Nubling whose
// day for a gift has come makes it for the player (one chance per day, as in the room).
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
// Records an egg made while caring with its grade, so the result shows which egg it was.
void AddCareEggGift(Global::Grade eggGrade);

bool careExist();
int careRemainTime();  // whole seconds to the expiry, at least 0
const std::optional<std::string>& careCharacterID();
DateTime careBuyTime();
DateTime careStartTime();
DateTime careExpireTime();
const std::map<std::string, int>& careNubling();  // Nubling id → affection the service gave
// Gifts of the service per kind. Eggs are kept by grade in careGiftEgg; an Egg count here comes
// from a save made before that and shows as an egg of no grade.
const std::map<Global::NublingGift, int>& careGift();
const std::map<Global::Grade, int>& careGiftEgg();
const std::vector<const DB::Furniture*>& careGiftFurniture();

}  // namespace Inventory
