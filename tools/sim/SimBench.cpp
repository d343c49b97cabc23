/*
 * Plays consecutive seeds of one stage to the end and sums their results into a single JSON line
 * on standard output. Each seed gets a fresh game on the calling thread, and its counters join the
 * running totals before the next is built. Given a time limit, a second thread polls when the
 * current play started. If that play overruns, the thread prints its own line and ends the
 * process, so no summary appears.
 */
#include "tools/sim/SimBench.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Watches the play under way from a thread of its own; the game itself never looks at it.
class HangWatch {
 public:
  explicit HangWatch(double limitSeconds)
      : limit_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limitSeconds))),
        thread_([this](std::stop_token stop) { Watch(stop); }) {}

  // Restarts the clock for the next play. Called before the game is built, so loading the stage
  // counts towards the limit too.
  void Started(int64_t seed) {
    seed_.store(seed);
    started_.store(Clock::now().time_since_epoch().count());
  }

 private:
  void Watch(std::stop_token stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
      // The predicate is always false, so the wait ends by timeout or by the stop request from the
      // jthread's destructor, which spares the bench the rest of the 50 ms.
      wake_.wait_for(lock, stop, std::chrono::milliseconds(50), [] { return false; });
      const Clock::time_point started{Clock::duration(started_.load())};
      if (stop.stop_requested() || Clock::now() - started <= limit_) continue;
      nlohmann::ordered_json line;
      line["event"] = "hang";
      line["seed"] = seed_.load();
      line["seconds"] = std::chrono::duration<double>(limit_).count();
      // Flushed here because _Exit runs no destructors and need not flush streams.
      std::cout << line.dump() << std::endl;
      std::_Exit(4);
    }
  }

  const Clock::duration limit_;
  std::atomic<int64_t> seed_{0};
  // Starts at the present time, since a zero could read as a play long overdue before Started is
  // first called.
  std::atomic<Clock::rep> started_{Clock::now().time_since_epoch().count()};
  std::condition_variable_any wake_;
  std::jthread thread_;  // last: it starts once everything it reads is made
};

}  // namespace

int RunSimBench(const SimStage& stage, const SimItems& items, const SimBenchRange& range) {
  const std::vector<SimMove> toTheEnd{*ParseSimMove("bot*")};
  std::optional<HangWatch> watch;
  if (range.playSeconds) watch.emplace(*range.playSeconds);
  int wins = 0;
  int64_t movesUsed = 0, frames = 0;
  int64_t shuffles = 0;
  std::vector<double> openingShares;  // summed over the seeds, one per mission
  nlohmann::ordered_json stalls = nlohmann::ordered_json::array();
  nlohmann::ordered_json movesUsedBySeed = nlohmann::ordered_json::array();
  nlohmann::ordered_json openingClears = nlohmann::ordered_json::array();
  const auto started = Clock::now();
  // The end is exclusive: firstSeed 5 with 3 runs plays 5, 6 and 7.
  for (int64_t seed = range.firstSeed; seed < range.firstSeed + range.runs; ++seed) {
    if (watch) watch->Started(seed);
    SimGame game(stage, static_cast<uint64_t>(seed), items, nullptr, true);
    SimGame::Outcome outcome = game.Play(toTheEnd);
    if (outcome == SimGame::Outcome::LoadError) {
      std::cerr << game.loadError() << '\n';
      return 2;
    }
    if (outcome == SimGame::Outcome::Stall) {
      std::cerr << "seed " << seed << " stalled\n";
      stalls.push_back(seed);
    }
    if (outcome == SimGame::Outcome::Clear) ++wins;
    if (outcome == SimGame::Outcome::Clear && game.movesUsed() == 0) openingClears.push_back(seed);
    movesUsed += game.movesUsed();
    movesUsedBySeed.push_back(game.movesUsed());
    frames += game.frames();
    shuffles += game.shuffles();
    const std::vector<double>& shares = game.openingShares();
    // A play that stalls in its opening adds no shares, yet the mean still divides by all runs:
    // 0.5 from one seed and nothing from another give 0.25.
    if (openingShares.size() < shares.size()) openingShares.resize(shares.size(), 0.0);
    for (size_t i = 0; i < shares.size(); ++i) openingShares[i] += shares[i];
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  const int64_t runs = range.runs;
  nlohmann::ordered_json line;
  line["event"] = "bench";
  line["firstSeed"] = range.firstSeed;
  line["runs"] = runs;
  line["wins"] = wins;
  // Without the guard, zero runs would give NaN, which the JSON library writes as null.
  line["meanMovesUsed"] = runs > 0 ? static_cast<double>(movesUsed) / static_cast<double>(runs) : 0.0;
  line["framesPerSecond"] = seconds > 0 ? static_cast<double>(frames) / seconds : 0.0;
  line["runsPerSecond"] = seconds > 0 ? static_cast<double>(runs) / seconds : 0.0;
  line["stalls"] = stalls;
  line["movesUsed"] = movesUsedBySeed;
  // The mean share of each mission that the opening cascade completes, and the seeds it wins outright.
  nlohmann::ordered_json meanShares = nlohmann::ordered_json::array();
  for (double sum : openingShares) meanShares.push_back(runs > 0 ? sum / static_cast<double>(runs) : 0.0);
  line["openingShares"] = meanShares;
  line["openingClears"] = openingClears;
  line["shuffles"] = shuffles;
  std::cout << line.dump() << '\n';
  return 0;
}
