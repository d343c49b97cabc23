// nubling-sim: plays a puzzle stage headless and reports it as JSON lines.
#include <chrono>
#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/CommandLine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "puzzle/PuzzleStageScene.h"
#include "shell/SoundTemplates.h"
#include "tools/sim/SimGame.h"
#include "tools/sim/SimPlayerState.h"

namespace {

int Bench(const SimStage& stage, const SimItems& items, int runs) {
  const std::vector<SimMove> toTheEnd{*ParseSimMove("bot*")};
  int wins = 0;
  int64_t movesUsed = 0, frames = 0;
  const auto started = std::chrono::steady_clock::now();
  for (int seed = 1; seed <= runs; ++seed) {
    SimGame game(stage, static_cast<uint64_t>(seed), items, nullptr, true);
    SimGame::Outcome outcome = game.Play(toTheEnd);
    if (outcome == SimGame::Outcome::LoadError) {
      std::cerr << game.loadError() << '\n';
      return 2;
    }
    if (outcome == SimGame::Outcome::Stall) std::cerr << "seed " << seed << " stalled\n";
    if (outcome == SimGame::Outcome::Clear) ++wins;
    movesUsed += game.movesUsed();
    frames += game.frames();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  nlohmann::ordered_json line;
  line["event"] = "bench";
  line["runs"] = runs;
  line["wins"] = wins;
  line["meanMovesUsed"] = runs > 0 ? static_cast<double>(movesUsed) / runs : 0.0;
  line["framesPerSecond"] = seconds > 0 ? static_cast<double>(frames) / seconds : 0.0;
  line["runsPerSecond"] = seconds > 0 ? runs / seconds : 0.0;
  std::cout << line.dump() << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  engine::CommandLine options("nubling-sim", "Plays a puzzle stage headless: nubling-sim [options] STAGE [MOVE ...]");
  options.AddInteger("seed", "N", "seed of the game's random source (default 1)")
      .AddText("items", "Bomb=N,HealthDrink=N,AddMoveCount=N", "the item stock (default none)")
      .AddText("resources", "DIR", "the resources folder")
      .AddInteger("runs", "N", "play N games one after another, seeds SEED..SEED+N-1 (default 1)")
      .AddFlag("quiet", "print only the start and the end")
      .AddInteger("bench", "RUNS", "play RUNS games with the greedy bot (seeds 1..RUNS) and print one line");
  if (!options.Parse(argc, argv)) {
    std::cerr << options.error() << '\n' << options.Usage();
    return 2;
  }
  if (options.helpRequested()) {
    std::cout << options.Usage();
    return 0;
  }
  if (options.positional().empty()) {
    std::cerr << "no STAGE given\n" << options.Usage();
    return 2;
  }
  // The simulator's output is its JSON lines; the game's log stays quiet but for errors.
  engine::Log::SetSink([](engine::Log::Level level, std::string_view line) {
    if (level == engine::Log::Level::Error) std::cerr << line << '\n';
  });
  if (auto root = options.Text("resources")) engine::Resources::SetRoot(*root);
  SimItems items;
  if (auto text = options.Text("items")) {
    auto parsed = ParseSimItems(*text);
    if (!parsed) {
      std::cerr << "bad --items: " << *text << '\n';
      return 2;
    }
    items = *parsed;
  }
  const SimStage stage = SimStage::FromArgument(options.positional()[0]);
  std::vector<SimMove> moves;
  for (size_t i = 1; i < options.positional().size(); ++i) {
    auto move = ParseSimMove(options.positional()[i]);
    if (!move) {
      std::cerr << "bad move: " << options.positional()[i] << '\n';
      return 2;
    }
    moves.push_back(*move);
  }
  RegisterSoundTemplates();
  RegisterPuzzleStageScene();
  SimPlayerState::PrepareHatching();
  if (auto runs = options.Integer("bench")) return Bench(stage, items, static_cast<int>(*runs));

  // Several runs in one process spare a checker the start-up of one process per seed; the first
  // run that fails to load or stalls ends the lot with its exit code.
  const int64_t firstSeed = options.Integer("seed").value_or(1);
  const int64_t runs = options.Integer("runs").value_or(1);
  if (runs < 1) {
    std::cerr << "--runs needs a count of 1 or more\n";
    return 2;
  }
  for (int64_t seed = firstSeed; seed < firstSeed + runs; ++seed) {
    SimGame game(stage, static_cast<uint64_t>(seed), items, &std::cout, options.Has("quiet"));
    switch (game.Play(moves)) {
      case SimGame::Outcome::LoadError: std::cerr << game.loadError() << '\n'; return 2;
      case SimGame::Outcome::Stall: return 3;
      default: break;
    }
  }
  return 0;
}
