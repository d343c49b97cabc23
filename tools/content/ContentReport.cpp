/*
 * Gathers problems and warnings in the order they arrive and prints them that way; only problems
 * raise the count behind hasProblems.
 */
#include "tools/content/ContentReport.h"

#include <regex>

namespace {
std::string Located(const std::string& path, int line, const std::string& message) {
  return path + ":" + std::to_string(line) + ": " + message;
}
}  // namespace

void ContentReport::Problem(const std::string& path, int line, const std::string& message) {
  ProblemLine(Located(path, line, message));
}

void ContentReport::Warning(const std::string& path, int line, const std::string& message) {
  WarningLine(Located(path, line, "warning: " + message));
}

void ContentReport::ProblemLine(const std::string& line) {
  lines_.push_back(line);
  ++problemCount_;
}

void ContentReport::WarningLine(const std::string& line) {
  static const std::regex located(R"(^(.*?:[0-9]+: )(.*)$)");
  std::smatch parts;
  // Puts the mark after the location: "a.json:12: text" becomes "a.json:12: warning: text". A line
  // without a location gets it in front.
  lines_.push_back(std::regex_match(line, parts, located) ? parts[1].str() + "warning: " + parts[2].str() : "warning: " + line);
}

void ContentReport::Print(std::ostream& out) const {
  for (const std::string& line : lines_) out << line << '\n';
}
