#pragma once
#include <ostream>
#include <string>
#include <vector>

// What the content checker found, one line each: "PATH:LINE: message". Problems fail the check;
// warnings point at content the game tolerates but an author should look at. Line 0 stands for the
// whole file (a file that is missing, or a name the code asks for).
class ContentReport {
 public:
  void Problem(const std::string& path, int line, const std::string& message);
  void Warning(const std::string& path, int line, const std::string& message);
  // A message that already reads "PATH:LINE: reason" (the stage reader's errors and warnings).
  void ProblemLine(const std::string& line);
  void WarningLine(const std::string& line);

  bool hasProblems() const { return problemCount_ > 0; }
  int problemCount() const { return problemCount_; }
  void Print(std::ostream& out) const;

 private:
  std::vector<std::string> lines_;
  int problemCount_ = 0;
};
