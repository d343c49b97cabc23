#include "engine/Subprocess.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

extern char** environ;

namespace engine {

namespace {
std::vector<pid_t>& Running() {
  static std::vector<pid_t> pids;
  return pids;
}
}  // namespace

bool StartProgram(const std::vector<std::string>& argv) {
  ReapPrograms();
  if (argv.empty()) return false;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  Running().push_back(pid);
  return true;
}

int ReapPrograms() {
  auto& pids = Running();
  std::erase_if(pids, [](pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) != 0;  // ended (or no longer ours)
  });
  return static_cast<int>(pids.size());
}

}  // namespace engine
