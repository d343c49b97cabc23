#include <iostream>

#include "engine/CommandLine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "tools/content/ContentChecker.h"

// nubling-content check [--resources DIR]
// Prints one "PATH:LINE: message" line per problem and exits 1, or exits 0 when all is well.
int main(int argc, char** argv) {
  engine::CommandLine commandLine("nubling-content", "check the game's content: nubling-content check [--resources DIR]");
  commandLine.AddText("resources", "DIR", "content folder (default: the source tree's resources/)");
  if (!commandLine.Parse(argc, argv) || commandLine.helpRequested() || commandLine.positional().size() != 1 ||
      commandLine.positional().front() != "check") {
    if (!commandLine.error().empty()) std::cerr << commandLine.error() << '\n';
    std::cerr << commandLine.Usage();
    return commandLine.helpRequested() ? 0 : 2;
  }
  const std::filesystem::path resources = commandLine.Text("resources").value_or(engine::Resources::Root().string());
  std::error_code error;
  if (!std::filesystem::is_directory(resources, error)) {
    std::cerr << "no such resources folder: " << resources.string() << '\n';
    return 2;
  }
  // The loaders log each content error too; the report below is the one list an author reads.
  engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
  const ContentReport report = ContentChecker(resources).Run();
  report.Print(std::cout);
  if (report.hasProblems()) std::cerr << report.problemCount() << " problem(s) in " << resources.string() << '\n';
  return report.hasProblems() ? 1 : 0;
}
