/*
 * Gathers the player's state from Inventory and the DB tables into one ordered JSON object, whose
 * fields print in the order they are assigned. One template turns an enum into an object keyed by
 * member name, and the other reduces a table to the ids of the records that pass a test. The
 * numbers are read from the live state, so the tables and the save have to be loaded first, as
 * main does.
 */
#include "tools/state/StateReport.h"

#include "data/DB.h"
#include "data/EnumNames.h"
#include "player/Inventory.h"

namespace state_console {

namespace {

using Json = nlohmann::ordered_json;

// E cannot be deduced from the arguments, so callers name it, while Read comes from the lambda.
template <class E, class Read>
Json EveryMember(Read read) {
  // Starts as an object, since a default Json is null and would print as null for an enum without
  // members.
  Json object = Json::object();
  for (const auto& [member, name] : Global::EnumMembers<E>()) object[std::string(name)] = read(member);
  return object;
}

// Goes by the table's own iteration order; keep receives the record itself, not the pointer the
// table holds.
template <class Map, class Keep>
Json Ids(const Map& map, Keep keep) {
  // Made an array up front, so that a table with no match prints [] and not null.
  Json list = Json::array();
  for (const auto& [id, record] : map)
    if (keep(*record)) list.push_back(id);
  return list;
}

}  // namespace

nlohmann::ordered_json StateReport() {
  Json report;
  const int eggTotal = Inventory::eggRemain();  // runs the refill first, so the counts agree
  report["gem"] = Inventory::gemRemain();
  report["eggs"] = EveryMember<Global::Grade>([](Global::Grade g) { return Inventory::GetEggCount(g); });
  report["eggTotal"] = eggTotal;
  report["eggChargeRemainTime"] = Inventory::eggChargeRemainTime();
  report["eggFullChargeTime"] = Inventory::eggFullChargeTime();
  // A type the player has no entry for is reported as 0, so the object has the same keys for any
  // save.
  report["items"] = EveryMember<Global::ItemType>([](Global::ItemType t) {
    auto count = Inventory::itemRemain().find(t);
    return count == Inventory::itemRemain().end() ? 0 : count->second;
  });
  report["boostMagnification"] = Inventory::GetBoostMagnification();
  report["boostRemainTime"] = Inventory::GetBoostRemainTime();
  report["breederLevel"] = std::string(Global::EnumName(Inventory::breederLevel()));
  report["breederExp"] = Inventory::breederExp();
  report["demandBreederExp"] = Inventory::demandBreederExp();
  Json nublings = Json::array();
  for (const auto& [id, nubling] : DB::nubling)
    if (nubling->isCollected)
      nublings.push_back({{"id", id},
                          {"affectionLevel", nubling->affectionLevel},
                          {"affectionExp", nubling->affectionExp},
                          {"collectFlag", nubling->collectFlag}});
  report["nublings"] = nublings;
  report["furniture"] = Ids(DB::furniture, [](const DB::Furniture& f) { return f.isCollected; });
  report["openRooms"] = Ids(DB::room, [](const DB::Room& r) { return r.isOpen(); });
  report["clearedStages"] = Ids(DB::stage, [](const DB::Stage& s) { return s.isClear; });
  // The test passes each record, so being in DB::webtoon is enough to be listed.
  report["episodes"] = Ids(DB::webtoon, [](const DB::Webtoon&) { return true; });
  Json careLog = Json::object();
  for (const auto& [id, affection] : Inventory::careNubling()) careLog[id] = affection;
  // Both branches are wrapped in Json to give the conditional one type; with no character in care
  // the field is null.
  report["care"] = {{"character", Inventory::careCharacterID() ? Json(*Inventory::careCharacterID()) : Json(nullptr)},
                    {"remainTime", Inventory::careRemainTime()},
                    {"log", careLog}};
  Json coupons = Json::array();
  for (const auto& [code, time] : Inventory::couponLog()) coupons.push_back(code);
  report["coupons"] = coupons;
  return report;
}

}  // namespace state_console
