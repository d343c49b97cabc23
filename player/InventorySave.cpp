/*
 * Moves the player's state between memory and the save store. Load fills the shared state and
 * calls the Town, Room, Nubling, Stage and Webtoon loaders, whose data lives on the DB records, so
 * the tables have to be loaded before it. The group savers write what the load helpers read, and
 * each pair must agree on identifier and format. Save passes its groups to SaveScope::Write, while
 * Reset returns the state to its defaults.
 */
#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "player/EnumCodec.h"
#include "player/Inventory.h"
#include "player/PlayerState.h"
#include "player/SaveIdentifiers.h"
#include "player/SaveScope.h"

namespace Inventory {

namespace {

namespace codec = engine::codec;
using detail::state;
using Json = nlohmann::json;

engine::SaveStore& Store() { return engine::SaveStore::Shared(); }


void Debug(const std::string& line) {
  if (Global::isDebug) engine::Log::Debug(line);
}

template <class E>
std::optional<std::map<E, int>> ToEnumIntMap(const Json& j) {
  return codec::ToMap<E, int>(j, format::EnumFromKey<E>, codec::ToInt);
}

// A malformed record rejects the whole list, while a well-formed but unknown id costs only that
// piece: two known ids and one unknown give a list of two. A piece named twice is kept twice.
std::optional<std::vector<const DB::Furniture*>> ToFurnitureList(const Json& j) {
  if (!j.is_array()) return std::nullopt;
  std::vector<const DB::Furniture*> list;
  for (const Json& record : j) {
    if (!record.is_object() || !record.contains("id") || !record["id"].is_string()) return std::nullopt;
    // Pieces the tables no longer have are dropped.
    if (const DB::Furniture* piece = DB::furniture.Get(record["id"].get<std::string>())) list.push_back(piece);
  }
  return list;
}

// With nothing stored the time is now, so on a first run the care start and expiry both come out
// as the current time, not as a zero date.
DateTime LoadUtc(const char* identifier) {
  return Store().Load<DateTime>(identifier, engine::WallClock::NowUtc(), codec::ToDateTime);
}

// The egg refill start is kept as culture-free text; text that cannot be read back (written by a
// device in another language, or damaged) counts as now, so the refill period restarts.
DateTime LoadEggChargeTime() {
  // The default is the present time already formatted as text, so a first run goes through the
  // same parse as a saved value.
  const std::string text =
      Store().Load<std::string>(ids::eggChargeTime, engine::FormatWholeSecondsUtc(engine::WallClock::NowUtc()), codec::ToText);
  if (auto time = engine::ParseInvariantUtc(text)) return *time;
  engine::Log::Warning("EggChargeTime \"" + text + "\" cannot be read; the refill restarts now");
  return engine::WallClock::NowUtc();
}

void LoadBreeder() {
  state.breederLevel = Store().Load<Global::BreederLevel>(ids::breederLevel, Global::BreederLevel::Beginner,
                                                          format::ToEnum<Global::BreederLevel>);
  state.breederExp = Store().Load<int>(ids::breederExp, 0, codec::ToInt);
  // The level has to be in the state before this check. At the growth limit any stored experience
  // is dropped to 0.
  if (IsBreederGrowthLimit()) state.breederExp = 0;
}

// Afterwards itemRemain holds an entry for every item type, 0 where nothing is stored; clearing
// first drops counts left from an earlier load. expBoost needs IntKey because JSON object keys are
// text.
void LoadItems() {
  state.itemRemain.clear();
  for (const auto& [type, name] : Global::EnumMembers<Global::ItemType>())
    state.itemRemain[type] = Store().Load<int>(ids::ItemRemain(type), 0, codec::ToInt);
  state.expBoost = Store().Load<std::map<int, DateTime>>(ids::expBoost, {}, [](const Json& j) {
    return codec::ToMap<int, DateTime>(j, codec::IntKey, codec::ToDateTime);
  });
}

void LoadCare() {
  state.careCharacterID =
      Store().Load<std::optional<std::string>>(ids::careCharacter, std::nullopt, codec::ToOptionalText);
  state.careBuyTime = LoadUtc(ids::careBuy);
  state.careStartTime = LoadUtc(ids::careStart);
  state.careExpireTime = LoadUtc(ids::careExpire);
  state.careNubling = Store().Load<std::map<std::string, int>>(ids::careNubling, {}, [](const Json& j) {
    return codec::ToMap<std::string, int>(j, codec::TextKey, codec::ToInt);
  });
  state.careGift = Store().Load<std::map<Global::NublingGift, int>>(ids::careGift, {}, ToEnumIntMap<Global::NublingGift>);
  state.careGiftFurniture =
      Store().Load<std::vector<const DB::Furniture*>>(ids::careGiftFurniture, {}, ToFurnitureList);
  // Saves from before eggs were logged by grade have no such document: their eggs stay in careGift.
  state.careGiftEgg = Store().Load<std::map<Global::Grade, int>>(ids::careGiftEgg, {}, ToEnumIntMap<Global::Grade>);
}

}  // namespace

void Load() {
  // On half-loaded (emptied) tables every Nubling, room and stage of the save would be dropped, and
  // the next save would write that loss to disk.
  if (!DB::isDBLoaded) {
    engine::Log::Error("the save is not loaded: the tables are not loaded");
    return;
  }
  Debug("Inventory load");
  Store().SweepTemporaryFiles();
  SaveScope scope;
  state.registrationDate = Store().Load<DateTime>(ids::registrationDate, engine::WallClock::NowLocal(), codec::ToDateTime);
  SaveScope::Mark(SaveGroup::RegistrationDate);  // the first run thereby fixes the date

  state.gemRemain = Store().Load<int>(ids::gemRemain, 0, codec::ToInt);

  state.eggRemain = Store().Load<std::map<Global::Grade, int>>(ids::eggRemain, {}, ToEnumIntMap<Global::Grade>);
  // This tests for an empty map, not for zero counts: a player who used up every egg has a stored
  // map of zeros and does not get the five Common eggs again.
  if (state.eggRemain.empty())
    state.eggRemain = {{Global::Grade::Common, 5}, {Global::Grade::Rare, 0}, {Global::Grade::Epic, 0}, {Global::Grade::Legend, 0}};
  state.eggChargeStartTime = LoadEggChargeTime();

  LoadBreeder();
  LoadItems();
  Town::Load();
  Room::Load();
  Nubling::Load();
  LoadCare();
  // LoadCare comes first because it replaces the care fields whole; the other way round it would
  // overwrite any care state set here. The Nubling records are loaded by now too.
  UpdateCare();
  state.couponLog = Store().Load<std::map<std::string, DateTime>>(ids::couponLog, {}, [](const Json& j) {
    return codec::ToMap<std::string, DateTime>(j, codec::TextKey, codec::ToDateTime);
  });
  Stage::Load();
  Webtoon::Load();
  Debug("Inventory loaded");
}

// Writes these ten groups without needing a mark, all under one batch. Stages and webtoon episodes
// are not among them: Stage::Clear and Webtoon::Add mark their own groups as they change.
void Save() {
  Debug("Inventory save");
  engine::SaveStore::Batch batch(Store());
  for (SaveGroup group : {SaveGroup::RegistrationDate, SaveGroup::Gem, SaveGroup::Egg, SaveGroup::Breeder, SaveGroup::Item,
                          SaveGroup::Town, SaveGroup::Room, SaveGroup::Nubling, SaveGroup::Care, SaveGroup::Coupon})
    SaveScope::Write(group);
}

// Clears only the shared state and the two last-gift values. Flags held on the DB records, such as
// open towns and cleared stages, keep their values.
void Reset() {
  state = detail::PlayerState{};
  Nubling::recentGift.reset();
  Nubling::recentGiftFurniture = nullptr;
}

void SaveRegistrationDate() {
  Store().Save(ids::registrationDate, codec::FromDateTime(state.registrationDate, engine::DateTimeKind::Local));
}

void SaveGem() { Store().Save(ids::gemRemain, state.gemRemain); }

void SaveEgg() {
  Store().Save(ids::eggRemain, format::FromMap(state.eggRemain, format::Same));
  Store().Save(ids::eggChargeTime, engine::FormatWholeSecondsUtc(state.eggChargeStartTime));
}

void SaveBreeder() {
  Store().Save(ids::breederLevel, format::FromEnum(state.breederLevel));
  Store().Save(ids::breederExp, state.breederExp);
}

void SaveItem() {
  for (const auto& [type, name] : Global::EnumMembers<Global::ItemType>()) {
    // Using find keeps a save from adding entries to the map; a type without an entry is stored as
    // 0.
    auto count = state.itemRemain.find(type);
    Store().Save(ids::ItemRemain(type), count == state.itemRemain.end() ? 0 : count->second);
  }
  Store().Save(ids::expBoost, format::FromMap(state.expBoost, format::Utc));
}

void SaveCare() {
  // No character is written as an explicit null, so the id of an earlier one does not stay in the
  // store.
  Store().Save(ids::careCharacter, state.careCharacterID ? Json(*state.careCharacterID) : Json(nullptr));
  Store().Save(ids::careBuy, format::Utc(state.careBuyTime));
  Store().Save(ids::careStart, format::Utc(state.careStartTime));
  Store().Save(ids::careExpire, format::Utc(state.careExpireTime));
  Store().Save(ids::careNubling, format::FromMap(state.careNubling, format::Same));
  Store().Save(ids::careGift, format::FromMap(state.careGift, format::Same));
  Json furniture = Json::array();
  for (const DB::Furniture* piece : state.careGiftFurniture) furniture.push_back({{"id", piece->id}});
  Store().Save(ids::careGiftFurniture, furniture);
  Store().Save(ids::careGiftEgg, format::FromMap(state.careGiftEgg, format::Same));
}

void SaveCoupon() { Store().Save(ids::couponLog, format::FromMap(state.couponLog, format::Utc)); }

DateTime registrationDate() { return state.registrationDate; }

}  // namespace Inventory
