/*
 * Fills the global content maps from text and turns gifts and egg grades into picture paths. A
 * load runs empty maps, tables, then phrases, and succeeds or fails as a whole: an error at any
 * step empties the maps again and leaves its message in loadError. isDBLoaded guards the sequence,
 * so a second load needs Clear first, while a failed one can simply be tried again. The row and
 * picture lookups only read, and the row lookups find nothing until a load has succeeded.
 */
#include "data/DB.h"

#include "data/ContentNames.h"
#include "data/Localization.h"
#include "data/TableLoader.h"
#include "data/Utility.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace DB {

namespace {

std::optional<std::string> ReadResourceText(const std::string& path) {
  auto asset = engine::Resources::LoadText(path);
  if (!asset) return std::nullopt;
  return asset->text();
}

// The texts the records' names and the screens come from, read with the tables.
std::optional<ContentError> LoadPhraseTable(const TextSource& source) {
  const std::string path(ContentNames::phraseTable);
  // ClearTables leaves the phrases alone, so they are dropped here; a missing phrase table
  // therefore leaves none from an earlier load.
  Localization::Clear();
  const std::optional<std::string> text = source(path);
  if (!text) return ContentError{path, 0, "the phrase table is missing"};
  return Localization::LoadPhrases(path, *text);
}

// Leaves isDBLoaded and loadError to the callers, which lets a failed load empty the maps and
// still keep its message.
void ClearTables() {
  town.clear();
  room.clear();
  nubling.clear();
  furniture.clear();
  nublingProbability.clear();
  refillEgg.clear();
  levelTable.clear();
  affectionTable.clear();
  coupons.clear();
  obtainExp.clear();
  obtainAffection.clear();
  shopItems.clear();
  stage.clear();
  webtoon.clear();
  // Frees the records behind the raw pointers, so it comes after the maps that held them; pointers
  // kept elsewhere dangle from here on.
  detail::ownedRecords.clear();
}

}  // namespace

bool LoadDB() { return LoadDB(ReadResourceText); }

bool LoadDB(const TextSource& source) {
  if (isDBLoaded) return true;
  // Shop rows are appended, so offers from an earlier LoadItemDB call would otherwise appear
  // twice.
  ClearTables();
  std::optional<ContentError> error;
  try {
    error = TableLoader(source, Utility::ReturnHeightRate()).LoadAll();
    if (!error) error = LoadPhraseTable(source);
  } catch (const std::exception& e) {
    // Only an exhausted machine gets here; it is still reported like content, never a crash.
    error = ContentError{"DB", 0, e.what()};
  }
  if (error) {
    loadError = error->ToString();
    engine::Log::Error(loadError);
    ClearTables();
    return false;
  }
  loadError.clear();
  isDBLoaded = true;
  if (Global::isDebug) engine::Log::Debug("DB loaded: " + std::to_string(nubling.size()) + " Nublings");
  return true;
}

std::optional<ContentError> LoadItemDB(const std::string& dbName, const TextSource& source) {
  return TableLoader(source, 1.0f).LoadShopTab(dbName);  // the shop has no positions to stretch
}

void Clear() {
  ClearTables();
  isDBLoaded = false;
  loadError.clear();
}

// The result points into DB's own records and must not be kept across Clear.
const LevelData* NextAffectionRow(int affectionLevel) {
  const LevelData* row = affectionTable.Get(affectionLevel);
  return row ? row->nextLevel : nullptr;
}

const LevelData* NextLevelRow(Global::BreederLevel breederLevel) {
  const LevelData* row = levelTable.Get(breederLevel);
  return row ? row->nextLevel : nullptr;
}

std::string GetGiftSprite(Global::NublingGift gift) {
  using Gift = Global::NublingGift;
  std::string_view name;
  switch (gift) {
    case Gift::Gem: name = "Gem"; break;
    // A separate Milk case would be a duplicate label and not compile.
    case Gift::Furniture: name = "Milk"; break;  // Furniture and Milk are one value
    case Gift::Bomb: name = "Bomb"; break;
    case Gift::Drink: name = "Drink"; break;
    case Gift::Shoes: name = "Shoes"; break;
    default: return {};
  }
  return std::string(ContentNames::giftPicturePrefix) + std::string(name);
}

namespace {
// Common and values outside the enum share the default, so a picture path always ends in a grade:
// Epic gives "Gift/Epic" or "Egg/Epic", depending on the caller's prefix.
std::string_view GradePictureName(Global::Grade grade) {
  switch (grade) {
    case Global::Grade::Rare: return "Rare";
    case Global::Grade::Epic: return "Epic";
    case Global::Grade::Legend: return "Legend";
    default: return "Common";
  }
}
}  // namespace

std::string GetGiftEggSprite(Global::Grade eggGrade) {
  return std::string(ContentNames::giftPicturePrefix) + std::string(GradePictureName(eggGrade));
}

std::string GetEggSprite(Global::Grade eggGrade) {
  return std::string(ContentNames::eggPicturePrefix) + std::string(GradePictureName(eggGrade));
}

}  // namespace DB
