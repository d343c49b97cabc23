/*
 * Journals one stage launch in a save document, so that a start-up can settle what an interrupted
 * run left. Spend writes the record and then takes the egg and milk; MarkStarted, Append and
 * BeforeHatch each load the record, change it and write it back; End replaces it with null.
 * Recover reads how far the record got and gives back the stock, closes the launch or leaves it
 * for Resumable. No copy is held in memory between calls: the stored document is the only state of
 * the launch.
 */
#include "player/InventoryLaunch.h"

#include <fstream>
#include <sstream>
#include <string>

#include "data/DB.h"
#include "data/Nubling.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"
#include "player/EnumCodec.h"
#include "player/Inventory.h"
#include "player/SaveIdentifiers.h"
#include "player/SaveScope.h"

namespace Inventory::Launch {

namespace {

using Json = nlohmann::json;
constexpr Global::ItemType kMilk = Global::ItemType::Milk;

engine::SaveStore& Store() { return engine::SaveStore::Shared(); }


int ItemStock(Global::ItemType type) {
  const auto it = itemRemain().find(type);
  return it == itemRemain().end() ? 0 : it->second;
}

// The collection as the save holds it: a hatch always changes it (a new Nubling, or affection).
std::string CollectionStamp() {
  // Covers collected Nublings only, each as id, level and experience, such as "a:1:20;". Recover
  // compares this text for equality, so a change of format makes a stamp already saved look like a
  // finished hatch.
  std::string stamp;
  for (const auto& [id, nubling] : DB::nubling)
    if (nubling->isCollected)
      stamp += id + ":" + std::to_string(nubling->affectionLevel) + ":" + std::to_string(nubling->affectionExp) + ";";
  return stamp;
}

void Write(const Record& record) { Store().Save(ids::launch, record.ToJson()); }

std::string Describe(const Record& record) {
  return "stage " + std::to_string(record.stageID) + " (a " + std::string(Global::EnumName(record.eggGrade)) + " egg" +
         (record.useMilk ? " with milk" : "") + ")";
}

// Gives back each spend that reached the save; the stock is as the launch left it exactly when it did.
std::string GiveBackSpent(const Record& record) {
  // If the launch found 3 eggs, eggsLeft is 2: a stock of 2 means the spend was saved, and 3 means
  // it was not. The match is exact, so a refill or grant before this check would hide the spend.
  // GetEggCount is used because it runs no refill.
  const bool eggSpent = GetEggCount(record.eggGrade) == record.eggsLeft;
  const bool milkSpent = record.useMilk && ItemStock(kMilk) == record.milkLeft;
  SaveScope scope;
  if (eggSpent) AddEgg(record.eggGrade, 1);
  if (milkSpent) AddItem(kMilk, 1);
  if (eggSpent && milkSpent) return "gave back its egg and its milk";
  if (eggSpent) return record.useMilk ? "gave back its egg (its milk had not been spent)" : "gave back its egg";
  return "its egg had not been spent";
}

}  // namespace

// The item stock and the actions are written only with a seed, since they serve nothing but a
// replay.
Json Record::ToJson() const {
  Json value = {{"stageID", stageID},   {"eggGrade", format::FromEnum(eggGrade)},
                {"useMilk", useMilk},   {"started", started},
                {"eggsLeft", eggsLeft}, {"milkLeft", milkLeft}};
  if (stageSeed) {
    value["stageSeed"] = *stageSeed;
    Json stock = Json::object();
    for (const auto& [type, count] : items) stock[std::string(Global::EnumName(type))] = count;
    value["items"] = stock;
    Json list = Json::array();
    for (const Action& action : actions) list.push_back(Json::array({action.frame, action.action}));
    value["actions"] = list;
  }
  if (hatchFrom) value["hatchFrom"] = *hatchFrom;
  return value;
}

// Only a missing or unreadable stageID or eggGrade rejects the record; the other fields fall back
// to a default.
std::optional<Record> Record::FromJson(const Json& value) {
  if (!value.is_object() || !value.contains("stageID") || !value["stageID"].is_number_integer()) return std::nullopt;
  const std::optional<Global::Grade> grade = format::ToEnum<Global::Grade>(value.value("eggGrade", Json()));
  if (!grade) return std::nullopt;
  Record record;
  record.stageID = value["stageID"].get<int>();
  record.eggGrade = *grade;
  auto flag = [&value](const char* key) {
    return value.contains(key) && value[key].is_boolean() && value[key].get<bool>();
  };
  // A missing count becomes -1. UsingEgg and UsingItem stop at zero, so such a count does not
  // match the stock and nothing is given back for it.
  auto count = [&value](const char* key) {
    return value.contains(key) && value[key].is_number_integer() ? value[key].get<int>() : -1;
  };
  record.useMilk = flag("useMilk");
  record.started = flag("started");
  record.eggsLeft = count("eggsLeft");
  record.milkLeft = count("milkLeft");
  // The JSON parser stores non-negative integers as unsigned, so a negative seed is ignored and
  // the record is not replayable.
  if (value.contains("stageSeed") && value["stageSeed"].is_number_unsigned())
    record.stageSeed = value["stageSeed"].get<uint64_t>();
  if (const auto items = value.find("items"); items != value.end() && items->is_object())
    for (const auto& [name, stock] : items->items())
      if (auto type = Global::ParseEnum<Global::ItemType>(name); type && stock.is_number_integer())
        record.items[*type] = stock.get<int>();
  // A damaged action is kept as one that no board takes, so the replay fails and the record is set
  // aside rather than replayed short of it.
  if (const auto actions = value.find("actions"); actions != value.end() && actions->is_array())
    for (const Json& entry : *actions) {
      const bool whole = entry.is_array() && entry.size() == 2 && entry[0].is_number_integer() && entry[1].is_string();
      record.actions.push_back(whole ? Action{entry[0].get<int64_t>(), entry[1].get<std::string>()} : Action{-1, ""});
    }
  if (value.contains("hatchFrom") && value["hatchFrom"].is_string())
    record.hatchFrom = value["hatchFrom"].get<std::string>();
  return record;
}

std::optional<Record> Record::FromFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  // Parsing without exceptions turns bad text into a discarded value, which FromJson rejects
  // because it is not an object.
  Json document = Json::parse(text.str(), nullptr, false);
  if (document.is_object() && document.contains("id") && document.contains("value")) document = document["value"];
  std::optional<Record> record = FromJson(document);
  if (!record || !record->replayable()) return std::nullopt;
  return record;
}

std::optional<Record> Current() {
  // No launch is stored as null; anything else that is not a launch is set aside like any
  // unreadable document.
  using Stored = std::optional<Record>;
  // The outer optional tells whether the document was readable, the inner one whether it holds a
  // launch. Returning the inner empty value for null keeps an ended launch from being treated as
  // damaged.
  return Store().Load<Stored>(ids::launch, std::nullopt, [](const Json& value) -> std::optional<Stored> {
    if (value.is_null()) return Stored();
    if (Stored record = Record::FromJson(value)) return record;
    return std::nullopt;
  });
}

// Both stocks are checked before the record is written, so a refusal leaves no launch behind. The
// expected stocks are computed from the counts before the spend, which is why nothing may change
// them before UsingEgg and UsingItem run.
bool Spend(int stageID, Global::Grade eggGrade, bool useMilk, uint64_t stageSeed) {
  if (GetEggCount(eggGrade) <= 0 || (useMilk && ItemStock(kMilk) <= 0)) return false;
  Record record;
  record.stageID = stageID;
  record.eggGrade = eggGrade;
  record.useMilk = useMilk;
  record.eggsLeft = GetEggCount(eggGrade) - 1;
  record.milkLeft = useMilk ? ItemStock(kMilk) - 1 : ItemStock(kMilk);
  record.stageSeed = stageSeed;
  for (Global::ItemType type : kStageItems) record.items[type] = ItemStock(type);
  // Recorded before anything is spent: whichever write a kill interrupts, the start-up finds the
  // launch and can tell from the stock which spends were saved.
  Write(record);
  {
    SaveScope scope;
    UsingEgg(eggGrade);
    if (useMilk) UsingItem(kMilk);
  }
  engine::Log::Debug("launch: " + Describe(record) + ", spent");
  return true;
}

void MarkStarted() {
  std::optional<Record> record = Current();
  if (!record || record->started) return;
  record->started = true;
  Write(*record);
  engine::Log::Debug("launch: " + Describe(*record) + ", started");
}

// The whole record is loaded and written again for each action, so the cost grows with the number
// of actions. Launches without a seed are skipped.
void Append(int64_t stageFrame, const std::string& action) {
  std::optional<Record> record = Current();
  if (!record || !record->replayable()) return;
  record->actions.push_back({stageFrame, action});
  Write(*record);
}

void BeforeHatch() {
  std::optional<Record> record = Current();
  if (!record) return;
  record->hatchFrom = CollectionStamp();
  Write(*record);
}

void End() {
  // Written only when there is a launch to end: saves happen when something changed.
  if (Current()) Store().Save(ids::launch, nullptr);
}

// The stock is given back before End clears the record. A kill in between leaves a record whose
// stock no longer matches, so the next Recover does not give it back twice.
bool GiveBack() {
  const std::optional<Record> record = Current();
  if (!record || record->started) return false;
  engine::Log::Info("launch: " + Describe(*record) + " did not start; " + GiveBackSpent(*record));
  End();
  return true;
}

// The order of the tests matters: started is checked first because only an unstarted launch gets
// its stock back, and the hatch test comes before the resume case so that a stage whose egg has
// hatched is not played to a second hatch.
void Recover() {
  const std::optional<Record> record = Current();
  if (!record) return;
  if (!record->started) {
    engine::Log::Info("launch: " + Describe(*record) + " never started; " + GiveBackSpent(*record));
    End();
  } else if (!record->replayable()) {
    engine::Log::Info("launch: " + Describe(*record) + " was in play when the game stopped; its egg stays spent");
    End();
  } else if (record->hatchFrom && *record->hatchFrom != CollectionStamp()) {
    engine::Log::Info("launch: " + Describe(*record) + " was won and its egg had hatched when the game stopped");
    End();
  } else {
    engine::Log::Info("launch: " + Describe(*record) + " was in play when the game stopped; it can be resumed");
  }
}

std::optional<Record> Resumable() {
  std::optional<Record> record = Current();
  if (!record || !record->started || !record->replayable()) return std::nullopt;
  return record;
}

void Decline() {
  const std::optional<Record> record = Resumable();
  if (!record) return;
  engine::Log::Info("launch: " + Describe(*record) + " was not resumed: a defeat, its egg stays spent");
  End();
}

void SetAside(const std::string& why) {
  const std::optional<Record> record = Current();
  if (!record) return;
  // Given back first: a kill before the record is set aside finds the stock as given back, and
  // gives nothing twice.
  const std::string given = GiveBackSpent(*record);
  engine::Log::Info("launch: " + Describe(*record) + " could not be replayed (" + why + "); " + given);
  Store().Quarantine(ids::launch, why);
}

// With 3 bombs now and 2 after the replay, one is used; with 1 now, one is added. Types absent
// from the given stock are left alone.
void MatchItemStock(const std::map<Global::ItemType, int>& stock) {
  SaveScope scope;
  for (const auto& [type, count] : stock) {
    const int now = ItemStock(type);
    if (now < count) AddItem(type, count - now);
    for (int extra = now - count; extra > 0; --extra) UsingItem(type);
  }
}

}  // namespace Inventory::Launch
