#pragma once

namespace DB {

// One row of a level table (breeder levels or affection levels). demandExp is the experience that
// rises to this row's level from the row before; the rewards are granted on reaching it.
struct LevelData {
  int demandExp = 0;
  int rewardGem = 0;
  int rewardCommonEgg = 0;
  int rewardRareEgg = 0;
  int rewardEpicEgg = 0;
  int rewardLegendEgg = 0;
  int rewardMilk = 0;
  int rewardBomb = 0;
  int rewardHealthDrink = 0;
  int rewardShoes = 0;  // AddMoveCount items
  const LevelData* nextLevel = nullptr;  // the row after this one in file order
};

}  // namespace DB
