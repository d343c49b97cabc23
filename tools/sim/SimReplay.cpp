/*
 * Replays a saved stage record and turns the outcome into an exit status. The record is read and
 * its actions decoded before a game is built, so a damaged file fails without printing any event.
 */
#include "tools/sim/SimReplay.h"

#include "player/InventoryLaunch.h"
#include "puzzle/StageReplay.h"
#include "shell/SceneStatics.h"
#include "tools/sim/SimGame.h"

int ReplayStageRecord(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
  const std::optional<Inventory::Launch::Record> record = Inventory::Launch::Record::FromFile(file);
  if (!record) {
    err << file.string() << ": not a stage record\n";
    return 2;
  }
  std::optional<StageReplay> replay = StageReplay::Read(record->actions);
  if (!replay) {
    err << file.string() << ": the record's actions are damaged\n";
    return 2;
  }
  auto stock = [&record](Global::ItemType type) {
    // An item type the record does not list counts as a stock of 0.
    const auto it = record->items.find(type);
    return it == record->items.end() ? 0 : it->second;
  };
  const SimItems items{stock(Global::ItemType::Bomb), stock(Global::ItemType::HealthDrink),
                       stock(Global::ItemType::AddMoveCount)};
  // SimGame takes no egg or milk argument; these are static, so they are set before the game
  // exists.
  PuzzleLaunch::eggGrade = record->eggGrade;
  PuzzleLaunch::useMilk = record->useMilk;
  const SimStage stage = SimStage::FromArgument(std::to_string(record->stageID));
  SimGame game(stage, *record->stageSeed, items, &out, false);
  switch (game.Replay(*replay)) {
    case SimGame::Outcome::LoadError:
      err << game.loadError() << '\n';
      return 2;
    case SimGame::Outcome::Stall:
      return 3;
    case SimGame::Outcome::Refused:
      err << file.string() << ": the board refused an action of the record\n";
      return 5;
    // Clear, defeat and a stage left open all count as played.
    default:
      return 0;
  }
}
