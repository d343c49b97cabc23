#include "player/InventoryLaunch.h"

#include <string>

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

int MilkStock() {
  const auto it = itemRemain().find(kMilk);
  return it == itemRemain().end() ? 0 : it->second;
}

void Write(const Record& record) { Store().Save(ids::launch, record.ToJson()); }

std::string Describe(const Record& record) {
  return "stage " + std::to_string(record.stageID) + " (a " + std::string(Global::EnumName(record.eggGrade)) + " egg" +
         (record.useMilk ? " with milk" : "") + ")";
}

// Gives back each spend that reached the save; the stock is as the launch left it exactly when it did.
std::string GiveBackSpent(const Record& record) {
  const bool eggSpent = GetEggCount(record.eggGrade) == record.eggsLeft;
  const bool milkSpent = record.useMilk && MilkStock() == record.milkLeft;
  SaveScope scope;
  if (eggSpent) AddEgg(record.eggGrade, 1);
  if (milkSpent) AddItem(kMilk, 1);
  if (eggSpent && milkSpent) return "gave back its egg and its milk";
  if (eggSpent) return record.useMilk ? "gave back its egg (its milk had not been spent)" : "gave back its egg";
  return "its egg had not been spent";
}

}  // namespace

Json Record::ToJson() const {
  return {{"stageID", stageID},   {"eggGrade", format::FromEnum(eggGrade)},
          {"useMilk", useMilk},   {"started", started},
          {"eggsLeft", eggsLeft}, {"milkLeft", milkLeft}};
}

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
  auto count = [&value](const char* key) {
    return value.contains(key) && value[key].is_number_integer() ? value[key].get<int>() : -1;
  };
  record.useMilk = flag("useMilk");
  record.started = flag("started");
  record.eggsLeft = count("eggsLeft");
  record.milkLeft = count("milkLeft");
  return record;
}

std::optional<Record> Current() {
  // No launch is stored as null; anything else that is not a launch is set aside like any
  // unreadable document.
  using Stored = std::optional<Record>;
  return Store().Load<Stored>(ids::launch, std::nullopt, [](const Json& value) -> std::optional<Stored> {
    if (value.is_null()) return Stored();
    if (Stored record = Record::FromJson(value)) return record;
    return std::nullopt;
  });
}

bool Spend(int stageID, Global::Grade eggGrade, bool useMilk) {
  if (GetEggCount(eggGrade) <= 0 || (useMilk && MilkStock() <= 0)) return false;
  Record record;
  record.stageID = stageID;
  record.eggGrade = eggGrade;
  record.useMilk = useMilk;
  record.eggsLeft = GetEggCount(eggGrade) - 1;
  record.milkLeft = useMilk ? MilkStock() - 1 : MilkStock();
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

void End() {
  // Written only when there is a launch to end: saves happen when something changed.
  if (Current()) Store().Save(ids::launch, nullptr);
}

bool GiveBack() {
  const std::optional<Record> record = Current();
  if (!record || record->started) return false;
  engine::Log::Info("launch: " + Describe(*record) + " did not start; " + GiveBackSpent(*record));
  End();
  return true;
}

void Recover() {
  const std::optional<Record> record = Current();
  if (!record) return;
  if (record->started)
    engine::Log::Info("launch: " + Describe(*record) + " was in play when the game stopped; its egg stays spent");
  else
    engine::Log::Info("launch: " + Describe(*record) + " never started; " + GiveBackSpent(*record));
  End();
}

}  // namespace Inventory::Launch
