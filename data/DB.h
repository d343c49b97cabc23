#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ContentError.h"
#include "data/CouponData.h"
#include "data/Furniture.h"
#include "data/Global.h"
#include "data/GradeChances.h"
#include "data/LevelData.h"
#include "data/Nubling.h"
#include "data/OrderedMap.h"
#include "data/Room.h"
#include "data/ShopItem.h"
#include "data/Stage.h"
#include "data/Town.h"
#include "data/Webtoon.h"

// The game's content: every table, read once per process into maps that enumerate in file order.
// The records also carry the player's run-time progress (opened, collected, cleared, affection),
// which the save load sets and screens read straight from here. DB owns every record; records
// point at each other without owning.
namespace DB {

inline OrderedMap<std::string, Town*> town;
inline OrderedMap<std::string, Room*> room;
inline OrderedMap<std::string, Nubling*> nubling;
inline OrderedMap<std::string, Furniture*> furniture;
inline OrderedMap<Global::Grade, NublingProbability> nublingProbability;  // by the grade of the egg
inline OrderedMap<Global::BreederLevel, RefillEgg> refillEgg;
inline OrderedMap<Global::BreederLevel, LevelData*> levelTable;
inline OrderedMap<int, LevelData*> affectionTable;
inline OrderedMap<std::string, CouponData> coupons;
inline OrderedMap<Global::ObtainExp, int> obtainExp;
inline OrderedMap<Global::ObtainAffection, int> obtainAffection;
inline OrderedMap<std::string, std::vector<ShopItem>> shopItems;  // shop tab name → offers in file order
inline OrderedMap<std::string, Stage*> stage;
inline OrderedMap<std::string, Webtoon*> webtoon;  // episodes viewed, in viewing order (not a table)

// True once every table has loaded completely. A table with a content error leaves it false and
// the maps empty: the game must not run on half-loaded tables.
inline bool isDBLoaded = false;
// The content error of the last failed load ("DB/Room:12: reason"); empty after a good load.
inline std::string loadError;

// Where table text comes from: the text of a resource path ("DB/Town"), or none when missing.
using TextSource = std::function<std::optional<std::string>(const std::string& path)>;

// Reads every table from the game's resources, in the fixed order, then the shop tabs "Item",
// "Gem", "Egg", "Care", then the phrase table (Localization). Does nothing once loaded. On a content
// error it logs the error, keeps it in loadError, empties the maps and returns false; the caller
// stops start-up with that message (the player state refuses to load or save without tables).
bool LoadDB();
bool LoadDB(const TextSource& source);
// Appends the rows of "DB/Shop " + dbName to shopItems[dbName] (part of LoadDB).
std::optional<ContentError> LoadItemDB(const std::string& dbName, const TextSource& source);

// Forgets every table and record and the load flag (tests, tools and the benchmark reload).
void Clear();

// Makes a record that DB owns until Clear.
namespace detail {
inline std::vector<std::shared_ptr<void>> ownedRecords;
}
template <class T, class... Args>
T* Make(Args&&... args) {
  auto record = std::make_shared<T>(std::forward<Args>(args)...);
  T* raw = record.get();
  detail::ownedRecords.push_back(std::move(record));
  return raw;
}

// The row after a level's row (the one whose demand fills that level), or none at the top level or
// for a level without a row.
const LevelData* NextAffectionRow(int affectionLevel);
const LevelData* NextLevelRow(Global::BreederLevel breederLevel);

// Gift pictures: Gem, Furniture (= Milk), Bomb, Drink, Shoes → "Gift/<name>"; Egg → none ("").
std::string GetGiftSprite(Global::NublingGift gift);
// "Gift/Rare", "Gift/Epic", "Gift/Legend", else "Gift/Common".
std::string GetGiftEggSprite(Global::Grade eggGrade);
// "Egg/Rare", "Egg/Epic", "Egg/Legend", else "Egg/Common".
std::string GetEggSprite(Global::Grade eggGrade);

}  // namespace DB
