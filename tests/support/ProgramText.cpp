/*
 * Quotes arguments for a shell command and reads back the text and JSON files that a program
 * leaves behind.
 */
#include "tests/support/ProgramText.h"

#include <fstream>
#include <sstream>

namespace testsupport {

// For example, it's becomes 'it'\''s', and an empty argument becomes '', which is still one word.
std::string ShellQuoted(const std::string& arg) {
  std::string quoted(1, '\'');
  for (char c : arg) {
    if (c == '\'')
      quoted += "'\\''";  // close the quotes, an escaped quote, open them again
    else
      quoted += c;
  }
  quoted += '\'';
  return quoted;
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

nlohmann::json SavedValue(const std::filesystem::path& saveDir, const std::string& identifier) {
  std::ifstream in(saveDir / (identifier + ".json"));
  if (!in) return nullptr;
  // An object without a "value" key also gives null.
  return nlohmann::json::parse(in, nullptr, false).value("value", nlohmann::json());
}

}  // namespace testsupport
