/*
 * Turns the text tables into linked records in DB's maps. A loader reads one table whole, walks
 * the rows after the header, converts the columns through TableRow and adds the results to its
 * map. A broken rule throws from deep inside a row, and the public entry points turn that into a
 * returned error. The order of loading matters: rooms look up their town, and nublings, furniture
 * and poses look up their room. Rows stored before an error are not taken back here.
 */
#include "data/TableLoader.h"

#include "data/ContentNames.h"
#include "data/TableRow.h"
#include "engine/Log.h"
#include "engine/Quoted.h"

namespace DB {

namespace {

namespace names = ContentNames;
using engine::Quoted;

// The table's records after its header line.
template <class Fn>
void ForEachRow(std::string_view path, const engine::CsvTable& table, Fn&& fn) {
  // Record 0 is the header, so an empty table or one with only a header calls nothing. The
  // TableRow keeps references to the path and the record, so fn must copy out what it wants to
  // keep.
  for (size_t i = 1; i < table.records.size(); ++i) fn(TableRow(path, table.records[i]));
}

// The result is never null: an unknown id ends in Fail, which throws. Callers can therefore use
// the pointer without a test.
Room* RequireRoom(const TableRow& row, size_t column, std::string_view what) {
  const std::string id = row.Text(column);
  if (Room* found = room.Get(id)) return found;
  engine::Log::Error("room not found: " + Quoted(id));
  row.Fail("column " + std::to_string(column) + " (" + std::string(what) + ") names room " + Quoted(id) +
           ", which is not in DB/Room");
}

// Columns first..first+9 of a level or coupon row, in the tables' order: gems, the four egg grades,
// then milk, bombs, health drinks and shoes. Rewards are grants, so none may be negative.
void ReadRewards(const TableRow& row, size_t first, RewardBundle& r) {
  // The offset exists because the tables have different leading columns. Level rows start at 2, so
  // gems are column 2 and shoes column 10; coupon rows start at 1, so shoes are column 9.
  r.rewardGem = row.StrictCount(first, "rewardGem");
  r.rewardCommonEgg = row.StrictCount(first + 1, "rewardCommonEgg");
  r.rewardRareEgg = row.StrictCount(first + 2, "rewardRareEgg");
  r.rewardEpicEgg = row.StrictCount(first + 3, "rewardEpicEgg");
  r.rewardLegendEgg = row.StrictCount(first + 4, "rewardLegendEgg");
  r.rewardMilk = row.StrictCount(first + 5, "rewardMilk");
  r.rewardBomb = row.StrictCount(first + 6, "rewardBomb");
  r.rewardHealthDrink = row.StrictCount(first + 7, "rewardHealthDrink");
  r.rewardShoes = row.StrictCount(first + 8, "rewardShoes");
}

// Reads what the breeder and affection level tables share. Column 0 is left to the caller, since
// one table keys by enum and the other by number, and so is the nextLevel link, which needs the
// following row.
LevelData* ReadLevelRow(const TableRow& row) {
  auto* level = Make<LevelData>();
  level->demandExp = row.StrictCount(1, "demandExp");
  ReadRewards(row, 2, *level);
  return level;
}

// Starts at column 1 because column 0 is the caller's key. The chances stay in percent as written,
// unlike a room's collect rate, which is divided by 100.
void ReadChances(const TableRow& row, GradeChances& chances) {
  chances.commonProbability = row.StrictFloat(1, "common %");
  chances.rareProbability = row.StrictFloat(2, "rare %");
  chances.epicProbability = row.StrictFloat(3, "epic %");
  chances.legendProbability = row.StrictFloat(4, "legend %");
}

// A short line (null), an empty text and a text of spaces all count as blank. The null test must
// come first, and find_first_not_of gives npos for the empty text.
bool IsBlank(const std::string* text) {
  return text == nullptr || text->find_first_not_of(' ') == std::string::npos;
}

// Gives a map key as text for the duplicate message. The branches must be chosen with if
// constexpr, because for a given key type the others would not compile.
template <class Key>
std::string KeyName(const Key& key) {
  if constexpr (std::is_enum_v<Key>)
    return std::string(Global::EnumName(key));
  else if constexpr (std::is_same_v<Key, int>)
    return std::to_string(key);
  else
    return key;
}

template <class Map, class Key, class Value>
void AddUnique(const TableRow& row, Map& map, const Key& key, Value value, std::string_view what) {
  // Add's result doubles as the duplicate test, so the map is searched once and the message is
  // built only on failure. When value is a pointer, the caller's own copy stays usable afterwards.
  if (!map.Add(key, std::move(value))) row.Fail(std::string(what) + " " + Quoted(KeyName(key)) + " is listed twice");
}

}  // namespace

engine::CsvTable TableLoader::Read(std::string_view path) {
  const std::optional<std::string> text = source_(std::string(path));
  if (!text) throw ContentErrorException({std::string(path), 0, "the table is missing"});
  engine::CsvTable table = engine::ReadCsv(*text);
  if (table.error) throw ContentErrorException({std::string(path), table.error->line, table.error->message});
  return table;
}

std::optional<ContentError> TableLoader::LoadAll() {
  try {
    LoadTowns();
    LoadRooms();
    LoadNublings();
    LoadNublingProbabilities();
    LoadFurniture();
    LoadEggRefills();
    LoadLevelTable();
    LoadAffectionTable();
    LoadObtainExp();
    LoadObtainAffection();
    LoadCoupons();
    LoadBabysitterPoses();
    LoadCharacterPoses();
    LoadStageList();
  } catch (const ContentErrorException& e) {
    return e.error;
  }
  // Reached only when the tables above loaded without an error. LoadItemDB hands its error back as
  // a value, and the first one leaves the remaining tabs unloaded.
  for (std::string_view tab : names::shopTabs)
    if (auto error = LoadItemDB(std::string(tab), source_)) return error;
  return std::nullopt;
}

std::optional<ContentError> TableLoader::LoadShopTab(const std::string& tabName) {
  try {
    LoadShopItems(tabName);
  } catch (const ContentErrorException& e) {
    return e.error;
  }
  return std::nullopt;
}

void TableLoader::LoadTowns() {
  const auto table = Read(names::townTable);
  ForEachRow(names::townTable, table, [&](const TableRow& row) {
    const std::string id = row.Text(0);
    if (town.Contains(id)) row.Fail("town " + Quoted(id) + " is listed twice");
    town.Add(id, Make<Town>(id));
  });
}

void TableLoader::LoadRooms() {
  const auto table = Read(names::roomTable);
  ForEachRow(names::roomTable, table, [&](const TableRow& row) {
    const std::string id = row.Text(0);
    const std::string townId = row.Text(1);
    Town* parent = town.Get(townId);
    if (!parent) row.Fail("column 1 (town id) names town " + Quoted(townId) + ", which is not in DB/Town");
    // Tested before Make, so a repeated id stops the load before a second Room is created with
    // this parent.
    if (room.Contains(id)) row.Fail("room " + Quoted(id) + " is listed twice");
    room.Add(id, Make<Room>(id, parent));
  });
  // A second pass, so a room may name as predecessor a room listed after it.
  LoadRoomPredecessors(table);
}

void TableLoader::LoadRoomPredecessors(const engine::CsvTable& table) {
  ForEachRow(names::roomTable, table, [&](const TableRow& row) {
    // Finds the room that the first pass added from this same row.
    Room* self = RequireRoom(row, 0, "room id");
    // With no predecessor the rate column is not read at all, so such a line may end early.
    if (IsBlank(row.Field(2))) {
      self->precedRoom = nullptr;
      self->precedCollectRate = 0;
      return;
    }
    self->precedRoom = RequireRoom(row, 2, "preceding room id");
    // The table holds percent and the room a fraction: 80 is stored as 0.8.
    self->precedCollectRate = row.StrictFloat(3, "preceding collect rate %") / 100.0f;
  });
}

void TableLoader::LoadNublings() {
  const auto table = Read(names::nublingTable);
  ForEachRow(names::nublingTable, table, [&](const TableRow& row) {
    const std::string id = row.Text(0);
    Room* parent = RequireRoom(row, 1, "room id");
    // A missing or unknown grade becomes Common instead of stopping the load, while an unknown
    // room on the line above does stop it.
    const auto grade = row.LenientEnum(2, Global::Grade::Common);
    const float x = row.LenientFloat(3).value_or(0.0f);
    // Only a written y is stretched; the fallback 0 stays 0.
    const float y = row.LenientFloat(4).has_value() ? *row.LenientFloat(4) * heightRate_ : 0.0f;
    if (nubling.Contains(id)) row.Fail("Nubling " + Quoted(id) + " is listed twice");
    nubling.Add(id, Make<Nubling>(id, grade, parent, x, y));
  });
}

void TableLoader::LoadNublingProbabilities() {
  const auto table = Read(names::nublingProbabilityTable);
  ForEachRow(names::nublingProbabilityTable, table, [&](const TableRow& row) {
    // An unknown grade name is read as Common, so beside a real Common row it shows up as a
    // duplicate egg grade.
    const auto eggGrade = row.LenientEnum(0, Global::Grade::Common);
    NublingProbability chances;
    ReadChances(row, chances);
    AddUnique(row, nublingProbability, eggGrade, chances, "egg grade");
  });
}

void TableLoader::LoadFurniture() {
  const auto table = Read(names::furnitureTable);
  ForEachRow(names::furnitureTable, table, [&](const TableRow& row) {
    const std::string id = row.Text(0);
    Room* parent = RequireRoom(row, 1, "room id");
    const float x = row.StrictFloat(2, "x");
    // Only y follows the screen's shape: with a height rate of 1.25 a written 200 is stored as
    // 250, while x stays as written.
    const float y = row.StrictFloat(3, "y") * heightRate_;
    if (furniture.Contains(id)) row.Fail("furniture " + Quoted(id) + " is listed twice");
    furniture.Add(id, Make<Furniture>(id, parent, x, y));
  });
}

void TableLoader::LoadEggRefills() {
  const auto table = Read(names::eggRefillTable);
  ForEachRow(names::eggRefillTable, table, [&](const TableRow& row) {
    const auto level = row.LenientEnum(0, Global::BreederLevel::Beginner);
    RefillEgg chances;
    ReadChances(row, chances);
    AddUnique(row, refillEgg, level, chances, "breeder level");
  });
}

void TableLoader::LoadLevelTable() {
  const auto table = Read(names::expTable);
  // Links the rows in table order, not by level value. Rows A, B, C give A to B and B to C, and
  // C's nextLevel is left as Make created it. The duplicate check runs before the link, so a
  // repeated level never joins the chain.
  LevelData* previous = nullptr;
  ForEachRow(names::expTable, table, [&](const TableRow& row) {
    const auto level = row.LenientEnum(0, Global::BreederLevel::Beginner);
    LevelData* data = ReadLevelRow(row);
    AddUnique(row, levelTable, level, data, "breeder level");
    if (previous) previous->nextLevel = data;
    previous = data;
  });
}

void TableLoader::LoadAffectionTable() {
  const auto table = Read(names::affectionTable);
  LevelData* previous = nullptr;
  ForEachRow(names::affectionTable, table, [&](const TableRow& row) {
    // Strict, unlike the breeder level: an unreadable number has no sensible fallback key and
    // stops the load. The chain below again follows row order, so the table must list the levels
    // in ascending order.
    const int level = row.StrictInt(0, "affection level");
    LevelData* data = ReadLevelRow(row);
    AddUnique(row, affectionTable, level, data, "affection level");
    if (previous) previous->nextLevel = data;
    previous = data;
  });
}

void TableLoader::LoadObtainExp() {
  const auto table = Read(names::obtainExpTable);
  ForEachRow(names::obtainExpTable, table, [&](const TableRow& row) {
    const auto key = row.StrictEnum<Global::ObtainExp>(0, "ObtainExp", Global::NameCase::Exact);
    AddUnique(row, obtainExp, key, row.StrictCount(1, "amount"), "ObtainExp");
  });
}

void TableLoader::LoadObtainAffection() {
  const auto table = Read(names::obtainAffectionTable);
  ForEachRow(names::obtainAffectionTable, table, [&](const TableRow& row) {
    const auto key = row.StrictEnum<Global::ObtainAffection>(0, "ObtainAffection", Global::NameCase::Exact);
    // StrictInt rather than StrictCount, so an amount may be negative: -5 is stored here but would
    // stop the load in LoadObtainExp.
    AddUnique(row, obtainAffection, key, row.StrictInt(1, "amount"), "ObtainAffection");
  });
}

void TableLoader::LoadCoupons() {
  const auto table = Read(names::couponTable);
  ForEachRow(names::couponTable, table, [&](const TableRow& row) {
    CouponData coupon;
    coupon.id = row.Text(0);
    ReadRewards(row, 1, coupon);
    // AddUnique takes the coupon by value, so the key reference into coupon.id stays intact while
    // the copy is moved into the map.
    AddUnique(row, coupons, coupon.id, coupon, "coupon");
  });
}

void TableLoader::LoadBabysitterPoses() {
  const auto table = Read(names::careTable);
  ForEachRow(names::careTable, table, [&](const TableRow& row) {
    const std::string character = row.Text(0);
    Room* target = RequireRoom(row, 1, "room id");
    const std::string pose = row.Text(2);
    const engine::Vec2 position{row.StrictFloat(3, "x"), row.StrictFloat(4, "y") * heightRate_};
    // A pose needs to be unique only within its character and room; the same name may recur for
    // another character. GetOrAdd creates the character's list on its first row.
    if (!target->babysitter.GetOrAdd(character).Add(pose, position))
      row.Fail("pose " + Quoted(pose) + " of " + Quoted(character) + " in room " + Quoted(target->id) +
               " is listed twice");
  });
}

void TableLoader::LoadCharacterPoses() {
  const auto table = Read(names::characterTable);
  ForEachRow(names::characterTable, table, [&](const TableRow& row) {
    Room* target = RequireRoom(row, 0, "room id");
    const std::string pose = row.Text(1);
    // Scaled like every other room y, so the resident stands on the floor on any screen height.
    const engine::Vec2 position{row.StrictFloat(2, "x"), row.StrictFloat(3, "y") * heightRate_};
    // This table has no character column, so the room's own id serves as the inner key and a pose
    // name must be unique per room.
    if (!target->character.GetOrAdd(target->id).Add(pose, position))
      row.Fail("pose " + Quoted(pose) + " of room " + Quoted(target->id) + " is listed twice");
  });
}

void TableLoader::LoadStageList() {
  const auto table = Read(names::stageListTable);
  ForEachRow(names::stageListTable, table, [&](const TableRow& row) {
    // Disabled and repeated lines are skipped without notice.
    const std::string id = row.Text(0);
    // The flag is compared as text, so 01 does not enable a stage, and a line without the column
    // reads as empty and is skipped. A disabled line does not block a later enabled one with the
    // same id.
    if (row.Text(1) != "1" || stage.Contains(id)) return;
    stage.Add(id, Make<Stage>(id));
  });
}

void TableLoader::LoadShopItems(const std::string& tabName) {
  // Must stay a named local: the rows hold only a view of it for their error messages.
  const std::string path = std::string(names::shopTablePrefix) + tabName;
  const auto table = Read(path);
  ForEachRow(path, table, [&](const TableRow& row) {
    ShopItem item;
    item.itemID = row.Text(0);
    item.iconPath = row.Text(1);
    item.itemType = row.StrictEnum<ShopItem::Type>(2, "ShopItem.Type", Global::NameCase::Exact);
    item.itemCount = row.StrictCount(3, "itemCount");
    item.bonusCount = row.StrictCount(4, "bonusCount");
    item.priceType = row.StrictEnum<ShopItem::PriceType>(5, "ShopItem.PriceType", Global::NameCase::Exact);
    item.price = row.StrictCount(6, "price");
    item.isSale = row.StrictBool(7, "isSale");
    // Offers keep the table's order, and a repeated itemID simply gives a further offer. A tab
    // without data rows gets no list here.
    shopItems.GetOrAdd(tabName).push_back(std::move(item));
  });
}

}  // namespace DB
