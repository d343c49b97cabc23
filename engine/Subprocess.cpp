/*
 * Launches child processes without a shell, in two ways. StartProgram remembers each child's pid
 * in a shared list that ReapPrograms empties as children end, and it reaps before every launch;
 * ReadProgramOutput waits for its own child and never enters it in that list.
 */
#include "engine/Subprocess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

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
  // The argument array must end with a null pointer, and its entries point into argv's strings,
  // which outlive the call.
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  Running().push_back(pid);
  return true;
}

std::optional<std::string> ReadProgramOutput(const std::vector<std::string>& argv) {
  if (argv.empty()) return std::nullopt;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const bool started = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // The parent must close its own write end, or read would never report end of file.
  close(pipeEnds[1]);
  std::string output;
  if (started) {
    char chunk[4096];
    ssize_t got;
    // Reading to the end comes before waitpid, because a child that fills the pipe blocks until
    // someone reads it. An interrupted read is retried.
    while ((got = read(pipeEnds[0], chunk, sizeof chunk)) > 0 || (got < 0 && errno == EINTR))
      if (got > 0) output.append(chunk, static_cast<size_t>(got));
  }
  close(pipeEnds[0]);
  if (!started) return std::nullopt;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return output;
}

int ReapPrograms() {
  auto& pids = Running();
  std::erase_if(pids, [](pid_t pid) {
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child runs, its pid once collected, and -1 on error;
    // the last two both drop the entry.
    return waitpid(pid, &status, WNOHANG) != 0;  // ended (or no longer ours)
  });
  return static_cast<int>(pids.size());
}

}  // namespace engine
