#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/Global.h"

// The launch of a stage: the egg (and milk) it spent and the stage they pay for, kept together in
// the save document "Puzzle Launch" from the moment the egg is spent until the stage ends, so a
// kill between the two never loses the egg. A start-up that finds a launch whose stage never
// started gives back what it spent.
//
// The launch is also the stage's record: the seed of the stage's random stream, the item stock at
// launch and every action the board took, with the stage frame it took effect on. The stage is
// deterministic under its seed and a fixed-step clock, so the record rebuilds it exactly: a stage
// that was in play when the game stopped can be resumed, and any record can be replayed by the
// simulator or the game. The document's value, a JSON object (a reader ignores fields it does not
// know, so later needs can add their own):
//   "stageID"   int      the stage played
//   "eggGrade"  text     the egg's grade ("Common", ...)
//   "useMilk"   bool     milk was spent with it
//   "started"   bool     the stage was built, so its egg is in play
//   "eggsLeft", "milkLeft"  int   the stock of that grade and of milk once the launch spent them
//   "stageSeed" int      the seed of the stage's random stream (absent in launches of older games,
//                        which cannot be replayed)
//   "items"     object   the item stock at launch: {"Bomb": n, "HealthDrink": n, "AddMoveCount": n}
//   "actions"   array    [frame, "action"] pairs in the order taken; the action as StageAction
//                        writes it ("3,4,Right", "dtap:2,5", "item:Bomb:1,1", "continue", ...)
//   "hatchFrom" text     written just before the won stage hatches its egg: the collection as it
//                        stood then, so a start-up can tell whether the hatch reached the save
namespace Inventory::Launch {

struct Action {
  int64_t frame = 0;
  std::string action;
  bool operator==(const Action&) const = default;
};

struct Record {
  int stageID = 0;
  Global::Grade eggGrade = Global::Grade::Common;
  bool useMilk = false;
  bool started = false;
  int eggsLeft = 0;
  int milkLeft = 0;
  std::optional<uint64_t> stageSeed;
  std::map<Global::ItemType, int> items;
  std::vector<Action> actions;
  std::optional<std::string> hatchFrom;

  // Whether the record holds what a replay needs.
  bool replayable() const { return stageSeed.has_value(); }

  nlohmann::json ToJson() const;
  static std::optional<Record> FromJson(const nlohmann::json& value);
  // A record copied out of the save folder for a replay: the "Puzzle Launch" document, or the value
  // it holds; none when the file holds no replayable record.
  static std::optional<Record> FromFile(const std::filesystem::path& file);
};

// The items a stage can use, the ones a record keeps the stock of.
inline constexpr Global::ItemType kStageItems[] = {Global::ItemType::Bomb, Global::ItemType::HealthDrink,
                                                   Global::ItemType::AddMoveCount};

// Spends one egg of the grade, and one milk when useMilk, for the stage played with that seed,
// recording the launch first; false, and nothing spent or recorded, when there is no egg of that
// grade or (with useMilk) no milk.
bool Spend(int stageID, Global::Grade eggGrade, bool useMilk, uint64_t stageSeed);
// The launch's stage has been built.
void MarkStarted();
// The board took an action on that stage frame: it joins the record, saved before this returns.
void Append(int64_t stageFrame, const std::string& action);
// The won stage is about to hatch its egg.
void BeforeHatch();
// The launch's stage has ended (won or lost): nothing is left to give back.
void End();
// Gives back what the launch spent on a stage that has not started (it did not load) and ends it;
// false when there was no such launch.
bool GiveBack();
// At start-up, after the save has loaded: settles a launch left by the last run and says so in the
// log. A stage that was in play stays on record to be resumed, unless its egg had already hatched.
void Recover();

// The launch on record, if any.
std::optional<Record> Current();
// The launch of a stage that was in play and can be rebuilt from its record, if any.
std::optional<Record> Resumable();
// The player chose not to resume the stage: it ends as a defeat, its egg stays spent.
void Decline();
// The record could not be replayed: it is set aside like any unreadable document, and the egg and
// the milk come back (items used in the stage stay spent).
void SetAside(const std::string& why);
// After a resumed stage has caught up: the item stock becomes what the replay left, so an item is
// never spent twice, nor lost, by a kill between an action and its save.
void MatchItemStock(const std::map<Global::ItemType, int>& stock);

}  // namespace Inventory::Launch
