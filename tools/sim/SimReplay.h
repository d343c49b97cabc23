#pragma once
#include <filesystem>
#include <ostream>

// Plays the stage record in `file` (a "Puzzle Launch" save document, or the value it holds) with its
// stage, seed, egg and item stock, printing the usual events to `out`. The exit status: 0 played,
// 2 unreadable record or stage, 3 stalled, 5 the board refused one of the record's actions.
int ReplayStageRecord(const std::filesystem::path& file, std::ostream& out, std::ostream& err);
