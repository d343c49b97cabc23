/*
 * Runs the life of a Nubling: hatching, affection and levels, the pages and hearts it unlocks,
 * gifts, neglect and saving. State lives in the DB::nubling records, which the functions change in
 * place, marking the save group under a SaveScope. DrawNubling uses Pick for the draw, then either
 * collects the Nubling or turns a repeat into affection. GetGift checks the delay and calls
 * MakeGift, which pays out through the Inventory operations and reports to the care service or to
 * recentGift. Load fills the records from the save, so the DB tables must be loaded before it.
 */
#include "player/InventoryNubling.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "data/DB.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Saturating.h"
#include "engine/SaveStore.h"
#include "player/EnumCodec.h"
#include "player/Inventory.h"
#include "player/SaveIdentifiers.h"
#include "player/SaveScope.h"

namespace Inventory::Nubling {

namespace {

using Json = nlohmann::json;

DateTime NowUtc() { return engine::WallClock::NowUtc(); }

bool HasFlag(const DB::Nubling& nubling, int bit) { return (nubling.collectFlag & (1 << bit)) != 0; }

// A bit that is already set returns early, so screens can call this repeatedly without causing a
// write.
void SetFlag(DB::Nubling& nubling, int bit) {
  if (HasFlag(nubling, bit)) return;
  SaveScope scope;
  nubling.collectFlag |= 1 << bit;
  SaveScope::Mark(SaveGroup::Nubling);
}

// collectFlag packs several blocks: characteristics in bits 0 to 3, diary pages in 4 to 7, hearts
// from 8, and the mark for no longer new in 13. An index is added to its block's base, so it must
// stay inside the block: diary index 4 would be bit 8, the first heart. The numbers are part of
// saved data, so moving one changes the meaning of existing saves.
constexpr int kCharacteristicBit = 0;
constexpr int kDiaryBit = 4;
constexpr int kHeartBit = 8;
constexpr int kNotNewBit = 13;
constexpr int kDiaryPages = 4;
constexpr int kCharacteristics = 4;

// Runs fn on the Nubling with that id; `absent` when the tables have none.
template <class Fn, class R = std::invoke_result_t<Fn, DB::Nubling&>>
R WithNubling(const std::string& id, R absent, Fn fn) {
  DB::Nubling* nubling = DB::nubling.Get(id);
  return nubling ? fn(*nubling) : absent;
}

std::vector<DB::Nubling*> OfGrade(const DB::Room& room, Global::Grade grade) {
  std::vector<DB::Nubling*> found;
  for (const auto& [id, nubling] : room.nublings)
    if (nubling->grade == grade) found.push_back(nubling);
  return found;
}

// The room's Nublings of the grade, or of the nearest lower grade it has, else the nearest higher.
std::vector<DB::Nubling*> NearestGrade(const DB::Room& room, Global::Grade grade) {
  // The search goes all the way down before it goes up, so a lower grade wins even when a higher
  // one is nearer.
  const int drawn = static_cast<int>(grade);
  for (int g = drawn; g >= static_cast<int>(Global::Grade::Common); --g)
    if (auto found = OfGrade(room, static_cast<Global::Grade>(g)); !found.empty()) return found;
  for (int g = drawn + 1; g <= static_cast<int>(Global::Grade::Legend); ++g)
    if (auto found = OfGrade(room, static_cast<Global::Grade>(g)); !found.empty()) return found;
  return {};
}

Json ToJson(const NublingSaveData& data) {
  return {{"id", data.id},
          {"affectionLevel", data.affectionLevel},
          {"affectionExp", data.affectionExp},
          {"isCollected", data.isCollected},
          {"collectFlag", data.collectFlag},
          {"neglectStartTime", format::Utc(data.neglectStartTime)},
          {"lastGiftTime", format::Utc(data.lastGiftTime)},
          {"collectTime", format::Utc(data.collectTime)},
          {"giftReady", data.giftReady}};
}

// Reads a field when present; false when it is there with the wrong kind of value.
template <class T, class Read>
bool ReadField(const Json& object, const char* name, T& field, Read read) {
  // An absent field keeps its default and counts as success, so documents written before a field
  // was added still load.
  auto it = object.find(name);
  if (it == object.end()) return true;
  auto value = read(*it);
  if (!value) return false;
  field = *value;
  return true;
}

std::optional<bool> ToBool(const Json& j) { return j.is_boolean() ? std::optional(j.get<bool>()) : std::nullopt; }

// One entry without a text id, or with a field of the wrong kind, rejects the whole list, and Load
// then gets its empty default.
std::optional<std::vector<NublingSaveData>> ToSaveList(const Json& j) {
  if (!j.is_array()) return std::nullopt;
  std::vector<NublingSaveData> list;
  for (const Json& entry : j) {
    NublingSaveData data;
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) return std::nullopt;
    data.id = entry["id"].get<std::string>();
    namespace c = engine::codec;
    const bool ok = ReadField(entry, "affectionLevel", data.affectionLevel, c::ToInt) &&
                    ReadField(entry, "affectionExp", data.affectionExp, c::ToInt) &&
                    ReadField(entry, "isCollected", data.isCollected, ToBool) &&
                    ReadField(entry, "collectFlag", data.collectFlag, c::ToInt) &&
                    ReadField(entry, "neglectStartTime", data.neglectStartTime, c::ToDateTime) &&
                    ReadField(entry, "lastGiftTime", data.lastGiftTime, c::ToDateTime) &&
                    ReadField(entry, "collectTime", data.collectTime, c::ToDateTime) &&
                    ReadField(entry, "giftReady", data.giftReady, ToBool);
    if (!ok) return std::nullopt;
    list.push_back(std::move(data));
  }
  return list;
}

// Steps 1-4 of the hatch draw: an open room and one of its Nublings of the drawn grade.
DB::Nubling* Pick(Global::Grade grade, DB::Room*& targetRoom) {
  targetRoom = nullptr;
  std::vector<DB::Room*> openRooms;
  // Rooms without Nublings are left out here, so that the candidate list drawn from below is not
  // empty.
  for (const auto& [id, room] : DB::room)
    if (room->isOpen() && !room->nublings.empty()) openRooms.push_back(room);
  if (openRooms.empty()) return nullptr;
  auto& random = engine::Random::Shared();
  // Each open room is one entry whatever number of Nublings it has. Indexing relies on the upper
  // bound of Range being exclusive.
  targetRoom = openRooms[static_cast<size_t>(random.Range(0, static_cast<int>(openRooms.size())))];
  const DB::NublingProbability* chances = DB::nublingProbability.Find(grade);
  if (!chances) engine::Log::Warning("no Nubling probability row for " + std::string(Global::EnumName(grade)) + " eggs");
  const Global::Grade drawn = chances ? chances->DrawingNubling() : Global::Grade::Common;
  const std::vector<DB::Nubling*> candidates = NearestGrade(*targetRoom, drawn);
  return candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

// A piece of the room's furniture the player lacks, else any of its pieces again; none in a room
// without furniture.
DB::Furniture* GiveFurniture(DB::Room& room) {
  // Missing pieces come first; once the room is complete, a piece the player already has is given,
  // so the gift still has something to show.
  std::vector<DB::Furniture*> pieces;
  for (const auto& [id, piece] : room.furnitures)
    if (!piece->isCollected) pieces.push_back(piece);
  if (pieces.empty())
    for (const auto& [id, piece] : room.furnitures) pieces.push_back(piece);
  if (pieces.empty()) return nullptr;
  DB::Furniture* piece = pieces[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(pieces.size())))];
  piece->isCollected = true;
  SaveScope::Mark(SaveGroup::Room);
  return piece;
}

}  // namespace

bool IsCollected(const DB::Nubling& nubling) { return nubling.isCollected; }
bool IsCollected(const std::string& nublingID) {
  return WithNubling(nublingID, false, [](DB::Nubling& n) { return IsCollected(n); });
}

// The neglect, gift and new-mark clocks all start at the same moment. A second call returns false
// and leaves these times as they were.
bool Collect(DB::Nubling& nubling) {
  if (nubling.isCollected) return false;
  SaveScope scope;
  const DateTime now = NowUtc();
  nubling.neglectStartTime = nubling.lastGiftTime = nubling.collectTime = now;
  nubling.isCollected = true;
  SaveScope::Mark(SaveGroup::Nubling);
  return true;
}
bool Collect(const std::string& nublingID) {
  return WithNubling(nublingID, false, [](DB::Nubling& n) { return Collect(n); });
}

Hatch DrawNubling(Global::Grade grade) {
  DB::Room* room = nullptr;
  DB::Nubling* drawn = Pick(grade, room);
  if (!drawn) return {};
  SaveScope scope;
  // metAgain is read before Collect sets isCollected; afterwards every hatch would look like a
  // repeat.
  Hatch hatch{.nubling = drawn, .metAgain = drawn->isCollected};
  if (hatch.metAgain) {
    const int before = drawn->affectionExp;
    AddAffection(*drawn,
                 engine::SaturatingMul(DB::obtainAffection.Get(Global::ObtainAffection::RedrawingNubling),
                                       GetBoostMagnification()),
                 true);
    // Reports what was really added, not what was offered: at 95 of 100, an offer of 20 gains 5.
    // The subtraction is in 64 bits because affection can be far below zero, where the difference
    // may not fit an int.
    const int64_t gained = int64_t{drawn->affectionExp} - before;
    hatch.affectionGained = static_cast<int>(std::clamp<int64_t>(gained, 0, std::numeric_limits<int>::max()));
  } else {
    AddBreederExp(DB::obtainExp.Get(Global::ObtainExp::BornNubling));
    Collect(*drawn);
  }
  if (Global::isDebug) engine::Log::Debug("hatched " + drawn->id + " in " + room->id);
  return hatch;
}

// Asking can change the state: once kNewCollectSeconds have passed since collection, the mark is
// set and saved, and the answer stays false from then on.
bool IsNewCollect(DB::Nubling& nubling) {
  if (SecondsBetween(nubling.collectTime, NowUtc()) >= kNewCollectSeconds) CollectMarking(nubling);
  return !HasFlag(nubling, kNotNewBit);
}

void CollectMarking(DB::Nubling& nubling) { SetFlag(nubling, kNotNewBit); }

// Affection stops at the next level's demand, so 95 plus 20 with a demand of 100 gives 100. At the
// top level there is no next row and it is held at 0. With updateNeglect the group is marked even
// if the number did not change, since the neglect time is saved too.
void AddAffection(DB::Nubling& nubling, int affection, bool updateNeglect) {
  SaveScope scope;
  const int before = nubling.affectionExp;
  const DB::LevelData* next = DB::NextAffectionRow(nubling.affectionLevel);
  if (!next) {
    nubling.affectionExp = 0;
  } else {
    // Signed: neglect and wrong answers take affection away, without a floor.
    nubling.affectionExp = std::min(engine::SaturatingAdd(nubling.affectionExp, affection), next->demandExp);
    if (updateNeglect) {
      nubling.UpdateNeglectTime();
      SaveScope::Mark(SaveGroup::Nubling);
    }
  }
  if (nubling.affectionExp != before) SaveScope::Mark(SaveGroup::Nubling);
}

// The result tells whether the id was found, not whether the affection changed.
bool AddAffection(const std::string& nublingID, int affection, bool updateNeglect) {
  return WithNubling(nublingID, false, [&](DB::Nubling& n) {
    AddAffection(n, affection, updateNeglect);
    return true;
  });
}

// Returns 2 at the top level, 1 when the affection is not full and 0 when the level was raised.
// Experience restarts at 0 with no carry-over, because AddAffection has already capped it at the
// demand.
int AffectionLevelUp(DB::Nubling& nubling, const DB::LevelData*& levelData) {
  levelData = nullptr;
  if (!DB::NextAffectionRow(nubling.affectionLevel)) return 2;
  // Measured against the next row's demand, the same fill the gauge and the quiz use.
  if (!nubling.isFullAffection()) return 1;
  SaveScope scope;
  nubling.affectionLevel += 1;
  nubling.affectionExp = 0;
  SaveScope::Mark(SaveGroup::Nubling);
  return 0;
}

int AffectionLevelUp(DB::Nubling& nubling) {
  const DB::LevelData* ignored = nullptr;
  return AffectionLevelUp(nubling, ignored);
}

bool IsAnimated_Affection(const DB::Nubling& nubling, int index) { return HasFlag(nubling, index + kHeartBit); }
void Animated_Affection(DB::Nubling& nubling, int index) { SetFlag(nubling, index + kHeartBit); }

// Level 2 unlocks indexes 0 and 1.
bool IsCollect_Characteristic(const DB::Nubling& nubling, int index) { return index < nubling.affectionLevel; }
bool IsAnimated_Characteristic(const DB::Nubling& nubling, int index) {
  return HasFlag(nubling, index + kCharacteristicBit);
}
void Animate_Characteristic(DB::Nubling& nubling, int index) { SetFlag(nubling, index + kCharacteristicBit); }

// Looks for a characteristic that the level has unlocked but whose animation bit is still clear.
bool IsExistOpenableCaracteristic() {
  for (const auto& [id, nubling] : DB::nubling)
    for (int i = 0; i < kCharacteristics; ++i)
      if (i < nubling->affectionLevel && !IsAnimated_Characteristic(*nubling, i)) return true;
  return false;
}

// Pages below the level are open, and the page at the level opens at half the next demand. At
// level 2, pages 0 and 1 are open and page 2 needs 12 when the demand is 25, as the division drops
// the half. At the top level there is no next row, so that page stays closed.
bool IsCollect_Diary(const DB::Nubling& nubling, int index) {
  if (index != nubling.affectionLevel) return index < nubling.affectionLevel;
  const DB::LevelData* next = DB::NextAffectionRow(nubling.affectionLevel);
  return next && nubling.affectionExp >= next->demandExp / 2;
}

bool IsAnimated_Diary(const DB::Nubling& nubling, int index) { return HasFlag(nubling, index + kDiaryBit); }

// Sets the bit directly instead of through SetFlag, whose early return would skip saving the new
// neglect time when a page is read again.
void Animate_Diary(DB::Nubling& nubling, int index) {
  SaveScope scope;
  nubling.UpdateNeglectTime();  // reading a diary page counts as attention
  nubling.collectFlag |= 1 << (index + kDiaryBit);
  SaveScope::Mark(SaveGroup::Nubling);
}

bool IsExistOpenableDiary() {
  // Only the four pages that exist, of Nublings the player has: past the last page the bit would
  // be a heart's.
  for (const auto& [id, nubling] : DB::nubling) {
    const int page = nubling->affectionLevel;
    if (nubling->isCollected && page < kDiaryPages && IsCollect_Diary(*nubling, page) && !IsAnimated_Diary(*nubling, page))
      return true;
  }
  return false;
}

std::optional<Global::NublingGift> GiftBandAt(float r) {
  using Gift = Global::NublingGift;
  // The enum values are the upper bounds of the bands on a 0 to 100 roll, so this list must stay
  // in ascending order. The comparison is strict: a roll equal to a bound falls into a later band.
  for (Gift band : {Gift::Gem, Gift::Egg, Gift::Furniture, Gift::Bomb, Gift::Drink, Gift::Shoes})
    if (r < static_cast<float>(band)) return band;
  return std::nullopt;
}

std::optional<Global::NublingGift> MakeGift(DB::Nubling& maker, bool isCaring) {
  using Gift = Global::NublingGift;
  SaveScope scope;
  std::optional<Gift> given = GiftBandAt(engine::Random::Shared().Range(0.0f, 100.0f));
  recentGiftFurniture = nullptr;
  // Breeder experience is paid for the attempt, even when the roll or an unfurnished room gives
  // nothing.
  AddBreederExp(DB::obtainExp.Get(Global::ObtainExp::NublingGift));
  Global::Grade eggGrade = Global::Grade::Common;
  // A roll of exactly 100 gives nothing.
  if (given) switch (*given) {
    case Gift::Gem: AddGem(1); break;
    case Gift::Egg: eggGrade = RefillEgg(); break;
    case Gift::Furniture:
      recentGiftFurniture = GiveFurniture(*maker.parent);
      // Turns the gift into none, so that neither the care service nor recentGift records
      // furniture that does not exist.
      if (!recentGiftFurniture) given.reset();
      break;
    case Gift::Bomb: AddItem(Global::ItemType::Bomb, 1); break;
    case Gift::Drink: AddItem(Global::ItemType::HealthDrink, 1); break;
    case Gift::Shoes: AddItem(Global::ItemType::AddMoveCount, 1); break;
  }
  // Care gifts are added to the care service's record, with the grade for eggs; others replace
  // recentGift.
  if (isCaring) {
    if (given && *given == Gift::Egg)
      AddCareEggGift(eggGrade);
    else if (given)
      AddCareGift(*given);
  } else {
    // Cleared when nothing was given, so the reward popup never shows an earlier gift.
    recentGift.reset();
    if (given) recentGift = MadeGift{*given, eggGrade, recentGiftFurniture};
  }
  return given;
}

// Returns false until NublingGiftDelay seconds have passed since lastGiftTime. With a count of 3
// outside care, three gifts are paid but recentGift holds only the last. In care the gift time is
// not updated here.
bool GetGift(DB::Nubling& nubling, int count, bool isCaring) {
  if (SecondsBetween(nubling.lastGiftTime, NowUtc()) < Global::NublingGiftDelay) return false;
  SaveScope scope;
  for (int i = 0; i < count; ++i) MakeGift(nubling, isCaring);
  if (!isCaring) nubling.UpdateGiftTime();
  nubling.giftReady = false;
  SaveScope::Mark(SaveGroup::Nubling);
  return true;
}

bool GetGift(const std::string& nublingID, int count, bool isCaring) {
  return WithNubling(nublingID, false, [&](DB::Nubling& n) { return GetGift(n, count, isCaring); });
}

// Takes the penalty once per call, however many neglect periods have passed. AddAffection gets
// false because the neglect time was already updated just before.
void UpdateNeglect() {
  SaveScope scope;
  for (auto& [id, nubling] : DB::nubling) {
    if (!nubling->isCollected || SecondsBetween(nubling->neglectStartTime, NowUtc()) <= kNeglectSeconds) continue;
    nubling->UpdateNeglectTime();
    AddAffection(*nubling, DB::obtainAffection.Get(Global::ObtainAffection::NeglectNubling), false);
  }
}

// Runs the draw alone: nothing is collected, rewarded or saved, though it does advance the shared
// random stream.
DB::Nubling* DrawNublingTest(Global::Grade grade, DB::Room*& targetRoom) { return Pick(grade, targetRoom); }

void DrawAllNublingTest() {
  // One scope around both loops joins the saves of all the Collect calls.
  SaveScope scope;
  for (const auto& [roomId, room] : DB::room)
    for (const auto& [id, nubling] : room->nublings) Collect(*nubling);
}

void DrawAllFurnitureTest() {
  for (const auto& [roomId, room] : DB::room)
    for (const auto& [id, piece] : room->furnitures) piece->isCollected = true;
}

void Save() {
  Json list = Json::array();
  for (const auto& [id, nubling] : DB::nubling) {
    // Nublings not collected are left out, so changes to their flags or affection do not outlast
    // the run.
    if (!nubling->isCollected) continue;
    list.push_back(ToJson({nubling->id, nubling->affectionLevel, nubling->affectionExp, nubling->isCollected,
                           nubling->collectFlag, nubling->neglectStartTime, nubling->lastGiftTime,
                           nubling->collectTime, nubling->giftReady}));
  }
  engine::SaveStore::Shared().Save(ids::nubling, list);
}

void Load() {
  const auto list = engine::SaveStore::Shared().Load<std::vector<NublingSaveData>>(ids::nubling, {}, ToSaveList);
  for (const NublingSaveData& data : list) {
    DB::Nubling* nubling = DB::nubling.Get(data.id);
    if (!nubling) continue;  // no longer in the tables
    // Being in the list is what counts, since Save writes only collected Nublings; the entry's own
    // isCollected value is not used. Records without an entry are not reset here.
    nubling->isCollected = true;
    nubling->affectionLevel = data.affectionLevel;
    nubling->affectionExp = data.affectionExp;
    nubling->collectFlag = data.collectFlag;
    nubling->neglectStartTime = data.neglectStartTime;
    nubling->lastGiftTime = data.lastGiftTime;
    nubling->collectTime = data.collectTime;
    nubling->giftReady = data.giftReady;
  }
  // A gift chance drawn by the room screen is saved at once, like every other change.
  DB::Nubling::onGiftChanceDrawn = [](DB::Nubling&) { SaveScope::Mark(SaveGroup::Nubling); };
}

}  // namespace Inventory::Nubling
