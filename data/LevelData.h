#pragma once
#include "data/RewardBundle.h"

namespace DB {

// One row of a level table (breeder levels or affection levels). demandExp is the experience that
// rises to this row's level from the row before; the rewards are granted on reaching it.
struct LevelData : RewardBundle {
  int demandExp = 0;
  const LevelData* nextLevel = nullptr;  // the row after this one in file order
};

}  // namespace DB
