#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

// Helpers for tests that run a program through the shell and read what it wrote.
namespace testsupport {

// `arg` as one shell word, whatever quotes or spaces it holds.
std::string ShellQuoted(const std::string& arg);
// The whole of a text file; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& file);
// The value of a save document `identifier` in a save folder; null when there is none.
nlohmann::json SavedValue(const std::filesystem::path& saveDir, const std::string& identifier);

}  // namespace testsupport
