#pragma once

namespace engine {

class CommandLine;

// The options the game and every tool share:
//   --resources DIR  the content folder (default: the source tree's resources/)
//   --save-dir DIR   the player's data folder
//   --seed N         the shared random source's seed (default 1; logged)
//   --clock ISO      pins the wall clock's start, e.g. 2026-12-23T09:00:00Z
//   --debug          debug log lines (the game's Global.isDebug)
void AddEngineOptions(CommandLine& commandLine);

// Puts the parsed options into effect. False, with an error logged, when a value cannot be used
// (a resources folder that does not exist, a clock that is not a date and time, a negative seed).
bool ApplyEngineOptions(const CommandLine& commandLine);

}  // namespace engine
