// nubling-sim: plays a puzzle stage headless and reports it as JSON lines.
#include <cstdlib>
#include <iostream>

#include "engine/CommandLine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "puzzle/PuzzleStageScene.h"
#include "shell/SoundTemplates.h"
#include "tools/sim/SimBench.h"
#include "tools/sim/SimGame.h"
#include "tools/sim/SimPlayerState.h"
#include "tools/sim/SimReplay.h"

// Sets up the process, then runs one of three modes: a replay, a bench or a series of plain runs.
// Replay is chosen before STAGE is looked for, so it needs no positional argument, and it wins if
// --bench is given too. Bad input exits with 2; the other codes come from the mode that ran.
int main(int argc, char** argv) {
  engine::CommandLine options("nubling-sim", "Plays a puzzle stage headless: nubling-sim [options] STAGE [MOVE ...]");
  options.AddInteger("seed", "N", "seed of the game's random source; with --bench, the first seed (default 1)")
      .AddText("items", "Bomb=N,HealthDrink=N,AddMoveCount=N", "the item stock (default none)")
      .AddText("resources", "DIR", "the resources folder")
      .AddInteger("runs", "N", "play N games one after another, seeds SEED..SEED+N-1 (default 1)")
      .AddFlag("quiet", "print only the start and the end")
      .AddInteger("bench", "RUNS", "play RUNS games with the greedy bot (seeds SEED..SEED+RUNS-1) and print one line")
      .AddText("play-seconds", "S", "with --bench, the wall-clock limit of one play: past it the play hangs (exit 4)")
      .AddText("replay", "FILE", "play a stage record (the game's \"Puzzle Launch\" save document); exit 5 if the "
               "board refuses one of its actions");
  if (!options.Parse(argc, argv)) {
    std::cerr << options.error() << '\n' << options.Usage();
    return 2;
  }
  if (options.helpRequested()) {
    std::cout << options.Usage();
    return 0;
  }
  // The simulator's output is its JSON lines; the game's log stays quiet but for errors.
  engine::Log::SetSink([](engine::Log::Level level, std::string_view line) {
    if (level == engine::Log::Level::Error) std::cerr << line << '\n';
  });
  // Must come before PrepareHatching, which loads its tables through Resources and would otherwise
  // look in the default folder.
  if (auto root = options.Text("resources")) engine::Resources::SetRoot(*root);
  RegisterSoundTemplates();
  RegisterPuzzleStageScene();
  // The result is not checked: without the tables DrawNubling yields nothing, and the stage can
  // still be played.
  SimPlayerState::PrepareHatching();
  if (auto file = options.Text("replay")) return ReplayStageRecord(*file, std::cout, std::cerr);
  if (options.positional().empty()) {
    std::cerr << "no STAGE given\n" << options.Usage();
    return 2;
  }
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
  // All the moves are parsed before the first game starts, so a typo in the last one stops the
  // program before any event is printed.
  std::vector<SimMove> moves;
  for (size_t i = 1; i < options.positional().size(); ++i) {
    auto move = ParseSimMove(options.positional()[i]);
    if (!move) {
      std::cerr << "bad move: " << options.positional()[i] << '\n';
      return 2;
    }
    moves.push_back(*move);
  }
  if (auto runs = options.Integer("bench")) {
    // The last field is the time limit of one play; it stays empty unless --play-seconds is given,
    // and that option is read only in this mode.
    SimBenchRange range{options.Integer("seed").value_or(1), *runs, std::nullopt};
    if (auto limit = options.Text("play-seconds")) {
      char* end = nullptr;
      const double seconds = std::strtod(limit->c_str(), &end);
      // The three tests catch text with no number, text after the number such as "2.5x", and a
      // value that is zero, negative or NaN.
      if (end == limit->c_str() || *end != '\0' || !(seconds > 0)) {
        std::cerr << "bad --play-seconds: " << *limit << '\n';
        return 2;
      }
      range.playSeconds = seconds;
    }
    // Zero runs are let through here, while --runs below insists on at least one.
    if (range.runs < 0) {
      std::cerr << "--bench needs a count of 0 or more\n";
      return 2;
    }
    return RunSimBench(stage, items, range);
  }

  // Several runs in one process spare a checker the start-up of one process per seed; the first
  // run that fails to load or stalls ends the lot with its exit code.
  const int64_t firstSeed = options.Integer("seed").value_or(1);
  const int64_t runs = options.Integer("runs").value_or(1);
  if (runs < 1) {
    std::cerr << "--runs needs a count of 1 or more\n";
    return 2;
  }
  // The end is exclusive: seed 5 with 3 runs plays 5, 6 and 7. Each pass builds a new SimGame, so
  // no world carries over from one seed to the next.
  for (int64_t seed = firstSeed; seed < firstSeed + runs; ++seed) {
    SimGame game(stage, static_cast<uint64_t>(seed), items, &std::cout, options.Has("quiet"));
    switch (game.Play(moves)) {
      case SimGame::Outcome::LoadError: std::cerr << game.loadError() << '\n'; return 2;
      case SimGame::Outcome::Stall: return 3;
      // A defeat or a stage left open is a valid result of a play, so the loop goes on to the next
      // seed.
      default: break;
    }
  }
  return 0;
}
