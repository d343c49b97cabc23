#pragma once
#include <optional>

#include <nlohmann/json.hpp>

#include "data/Global.h"

// The launch of a stage: the egg (and milk) it spent and the stage they pay for, kept together in
// the save document "Puzzle Launch" from the moment the egg is spent until the stage ends, so a
// kill between the two never loses the egg. A start-up that finds a launch whose stage never
// started gives back what it spent; one whose stage had started leaves the egg spent, as a stage
// quit in the middle does. The document is a JSON object that later needs can extend with fields
// of their own; a reader ignores the fields it does not know.
namespace Inventory::Launch {

struct Record {
  int stageID = 0;
  Global::Grade eggGrade = Global::Grade::Common;
  bool useMilk = false;
  // The stage was built: its egg is in play.
  bool started = false;
  // The stock of the egg's grade and of milk once this launch has spent them. The record is saved
  // before the spends, so a start-up compares: the stock as left here means the spend was saved.
  int eggsLeft = 0;
  int milkLeft = 0;

  nlohmann::json ToJson() const;
  static std::optional<Record> FromJson(const nlohmann::json& value);
};

// Spends one egg of the grade, and one milk when useMilk, for the stage, recording the launch first;
// false, and nothing spent or recorded, when there is no egg of that grade or (with useMilk) no milk.
bool Spend(int stageID, Global::Grade eggGrade, bool useMilk);
// The launch's stage has been built.
void MarkStarted();
// The launch's stage has ended (won or lost): nothing is left to give back.
void End();
// Gives back what the launch spent on a stage that has not started (it did not load) and ends it;
// false when there was no such launch.
bool GiveBack();
// At start-up, after the save has loaded: settles a launch left by the last run, and says so in the
// log.
void Recover();

// The launch on record, if any.
std::optional<Record> Current();

}  // namespace Inventory::Launch
