#pragma once
#include <cstdint>
#include <optional>

#include "tools/sim/SimGame.h"

// Plays a run of seeds of one stage with the greedy bot and prints one "bench" line: the wins, the
// mean moves used and the moves used by each seed, the speed, every seed that stalled, the mean
// share of each mission done before the first move, the seeds won before it, and the shuffles. A
// play that runs longer than the wall-clock limit is a hang: the bench prints a "hang" line with
// its seed and ends the process at once (exit 4), since a play stuck inside a frame can never be
// ended from within.
struct SimBenchRange {
  int64_t firstSeed = 1;
  int64_t runs = 0;
  std::optional<double> playSeconds;  // the wall-clock limit of one play
};

// 0 when every seed was played (stalls included), 2 when the stage does not load.
int RunSimBench(const SimStage& stage, const SimItems& items, const SimBenchRange& range);
