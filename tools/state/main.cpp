// nubling-state: loads the tables and a save as the game starts, runs player-state operations in
// order, saves as the background save does, and prints one JSON object per line.
//
//   nubling-state [--save-dir DIR] [--resources DIR] [--clock 2026-12-23T09:00:00Z] [--seed N]
//                 OP [ARG ...] [, OP [ARG ...]] ...
//
// Exit status 2, with a message, for an unknown operation, a bad argument or a content error.
#include <iostream>

#include "data/DB.h"
#include "engine/CommandLine.h"
#include "engine/DataFolder.h"
#include "engine/DateTimeText.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/WallClock.h"
#include "player/Inventory.h"
#include "tools/state/StateOperation.h"
#include "tools/state/StateReport.h"

namespace {

int Fail(const std::string& message) {
  std::cerr << "nubling-state: " << message << "\n";
  return 2;
}

// The options come first; the first word that is not an option starts the operations, so an
// argument such as "-5" is never taken for an option.
size_t OptionWordCount(int argc, char** argv) {
  size_t i = 1;
  while (i < static_cast<size_t>(argc) && std::string_view(argv[i]).starts_with("--")) {
    const std::string_view word(argv[i]);
    i += (word.find('=') != std::string_view::npos || word == "--help") ? 1 : 2;
  }
  return std::min(i, static_cast<size_t>(argc));
}

}  // namespace

int main(int argc, char** argv) {
  engine::CommandLine options("nubling-state", "Runs player-state operations on a save and prints the result.");
  options.AddText("save-dir", "DIR", "the save folder (default: the player's data folder)")
      .AddText("resources", "DIR", "the resources folder with the tables")
      .AddText("clock", "ISO", "pin the wall clock, for example 2026-12-23T09:00:00Z")
      .AddInteger("seed", "N", "seed of the random source (default 1)");
  const size_t optionWords = OptionWordCount(argc, argv);
  if (!options.Parse(static_cast<int>(optionWords), argv)) return Fail(options.error());
  if (options.helpRequested()) {
    std::cout << options.Usage() << "Operations, separated by a lone \",\": AddGem N, UsingGem N, AddEgg GRADE N, "
                                    "UsingEgg GRADE, RefillEgg, AddItem TYPE N, UsingItem TYPE, AddBoost M SECONDS, "
                                    "AddBreederExp N, LevelUp, DrawNubling GRADE, Collect ID, AddAffection ID N, "
                                    "AffectionLevelUp ID, GetGift ID, UpdateNeglect, SetCare ID|none SECONDS, "
                                    "UpdateCare, UseCoupon CODE, OpenRoom ID, ClearStage ID, AddEpisode ID, "
                                    "advance SECONDS, background, show\n";
    return 0;
  }
  if (auto dir = options.Text("save-dir")) engine::DataFolder::SetOverride(*dir);
  if (auto dir = options.Text("resources")) engine::Resources::SetRoot(*dir);
  if (auto clock = options.Text("clock")) {
    auto time = engine::ParseRoundTrip(*clock);
    if (!time || time->kind != engine::DateTimeKind::Utc)
      return Fail("--clock must be a UTC time such as 2026-12-23T09:00:00Z, not \"" + *clock + "\"");
    engine::WallClock::Set(time->time);
  }
  engine::Random::Shared().Seed(static_cast<uint64_t>(options.Integer("seed").value_or(1)));

  if (!DB::LoadDB()) return Fail(DB::loadError);

  std::vector<state_console::StateOperation> operations;
  const std::vector<std::string> words(argv + optionWords, argv + argc);
  for (const auto& operationWords : state_console::SplitOperations(words)) {
    if (operationWords.empty()) return Fail("an empty operation between two \",\"");
    auto parsed = state_console::ParseOperation(operationWords.front(), {operationWords.begin() + 1, operationWords.end()});
    if (auto* error = std::get_if<std::string>(&parsed)) return Fail(*error);
    operations.push_back(std::move(std::get<state_console::StateOperation>(parsed)));
  }

  Inventory::Load();
  for (const auto& operation : operations) {
    nlohmann::ordered_json line;
    line["op"] = operation.name;
    line["args"] = operation.args;
    line["result"] = operation.run();
    std::cout << line.dump() << "\n";
  }
  Inventory::Save();
  nlohmann::ordered_json state;
  state["event"] = "state";
  state.update(state_console::StateReport());
  std::cout << state.dump() << std::endl;
  return 0;
}
