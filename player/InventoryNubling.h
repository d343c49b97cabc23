#pragma once
#include <optional>
#include <string>

#include "data/DateTime.h"
#include "data/Global.h"

namespace DB {
class Furniture;
struct LevelData;
class Nubling;
class Room;
}  // namespace DB

// The player's Nubling collection: the hatch draw, affection, the seen marks, gifts and neglect.
// The state lives in the DB::Nubling records and is saved as "Inventory_Nubling".
namespace Inventory::Nubling {

// One entry of "Inventory_Nubling". giftReady was added later: absent, it reads as false.
struct NublingSaveData {
  std::string id;
  int affectionLevel = 0;
  int affectionExp = 0;
  bool isCollected = false;
  int collectFlag = 0;
  DateTime neglectStartTime{};
  DateTime lastGiftTime{};
  DateTime collectTime{};
  bool giftReady = false;
};

inline constexpr int kNotNewFlag = 0x2000;           // collectFlag bit 13
inline constexpr int kNeglectSeconds = 604800;       // 7 days without attention
inline constexpr int kNewCollectSeconds = 86400;     // a Nubling counts as new for a day

bool IsCollected(const DB::Nubling& nubling);
bool IsCollected(const std::string& nublingID);
// Collects it now (its clocks start now); false if already collected.
bool Collect(DB::Nubling& nubling);
bool Collect(const std::string& nublingID);

// What a hatch gave: the Nubling (none when no open room holds one), and, for one already owned,
// that it was met again and the affection that really added (less than the redraw award when its
// level's demand capped it).
struct Hatch {
  DB::Nubling* nubling = nullptr;
  bool metAgain = false;
  int affectionGained = 0;
};

// The hatch of an egg of that grade (already raised by milk): a random open room, a grade drawn
// from the egg's probabilities, a random Nubling of that grade in the room — or, when the room has
// none of it, of the nearest lower grade it has, else the nearest higher. A new one is collected
// with the birth experience; one already owned gains the redraw affection.
Hatch DrawNubling(Global::Grade grade);

bool IsNewCollect(DB::Nubling& nubling);
void CollectMarking(DB::Nubling& nubling);

// Adds affection up to the next level's demand (affection resets to 0 at the top level).
void AddAffection(DB::Nubling& nubling, int affection, bool updateNeglect);
bool AddAffection(const std::string& nublingID, int affection, bool updateNeglect);
// 0 raised, 1 not at full affection, 2 at the top level; levelData is always none.
int AffectionLevelUp(DB::Nubling& nubling, const DB::LevelData*& levelData);
int AffectionLevelUp(DB::Nubling& nubling);

bool IsAnimated_Affection(const DB::Nubling& nubling, int index);
void Animated_Affection(DB::Nubling& nubling, int index);

bool IsCollect_Characteristic(const DB::Nubling& nubling, int index);
bool IsAnimated_Characteristic(const DB::Nubling& nubling, int index);
void Animate_Characteristic(DB::Nubling& nubling, int index);
bool IsExistOpenableCaracteristic();

bool IsCollect_Diary(const DB::Nubling& nubling, int index);
bool IsAnimated_Diary(const DB::Nubling& nubling, int index);
void Animate_Diary(DB::Nubling& nubling, int index);
bool IsExistOpenableDiary();

// Makes count gifts when a day has passed since the last one; false otherwise. Takes a won gift
// chance and, unless caring, restarts the day.
bool GetGift(DB::Nubling& nubling, int count, bool isCaring);
bool GetGift(const std::string& nublingID, int count, bool isCaring);
// One gift by the band of a roll in [0, 100]; what it gave, or none (nothing at 100, or furniture
// in a room without any).
std::optional<Global::NublingGift> MakeGift(DB::Nubling& maker, bool isCaring);
// The band of a gift roll r in [0, 100]; none for 100.
std::optional<Global::NublingGift> GiftBandAt(float r);

// The 7-day neglect rule for every collected Nubling.
void UpdateNeglect();
// The care service's steps (see Care.h); true when any step was applied.
bool NublingCare();

// A gift as made: its kind, the grade of an egg, the piece of a furniture gift.
struct MadeGift {
  Global::NublingGift kind;
  Global::Grade eggGrade = Global::Grade::Common;
  const DB::Furniture* furniture = nullptr;
};
// The last gift made outside the care service (for the reward popup); empty when it gave nothing.
inline std::optional<MadeGift> recentGift;
// The piece of the last furniture gift, the care service's included.
inline const DB::Furniture* recentGiftFurniture = nullptr;

// Test builds: the draw without collecting anything; collect every Nubling; mark every furniture.
DB::Nubling* DrawNublingTest(Global::Grade grade, DB::Room*& targetRoom);
void DrawAllNublingTest();
void DrawAllFurnitureTest();

void Save();
void Load();

}  // namespace Inventory::Nubling
