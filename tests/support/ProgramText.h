#pragma once
#include <filesystem>
#include <string>

// Helpers for tests that run a program through the shell and read what it wrote.
namespace testsupport {

// `arg` as one shell word, whatever quotes or spaces it holds.
std::string ShellQuoted(const std::string& arg);
// The whole of a text file; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& file);

}  // namespace testsupport
