#include "tests/support/KilledChild.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace testsupport {

bool RunUntilKilled(const std::function<void(const std::function<void()>& started)>& work, std::mt19937& random) {
  // The child says when it has started, so on a busy machine that is slow to run it the kill still
  // lands in its work, not before it.
  int started[2];
  if (pipe(started) != 0) return false;
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    close(started[0]);
    work([fd = started[1]] {
      if (write(fd, "s", 1) != 1) _exit(1);
    });
    _exit(1);  // work that ends by itself was not killed
  }
  close(started[1]);
  char signal = 0;
  const bool began = read(started[0], &signal, 1) == 1;
  close(started[0]);
  if (began)
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(200, 30000)(random)));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  return began && WIFSIGNALED(status);
}

}  // namespace testsupport
