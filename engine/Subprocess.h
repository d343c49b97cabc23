#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Starts a program by name (looked up on PATH) with exactly these arguments — no shell reads them,
// so a text with quotes or semicolons reaches the program as it is — and does not wait for it.
// False when it could not be started (not installed, not executable).
bool StartProgram(const std::vector<std::string>& argv);

// Runs a program the same way and waits for it: what it wrote to its standard output, or none when
// it could not be started or did not end with status 0.
std::optional<std::string> ReadProgramOutput(const std::vector<std::string>& argv);

// Collects the programs started earlier that have ended, so none lingers as a zombie. Returns how
// many are still running.
int ReapPrograms();

}  // namespace engine
