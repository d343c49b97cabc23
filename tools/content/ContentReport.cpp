#include "tools/content/ContentReport.h"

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

void ContentReport::WarningLine(const std::string& line) { lines_.push_back(line); }

void ContentReport::Print(std::ostream& out) const {
  for (const std::string& line : lines_) out << line << '\n';
}
