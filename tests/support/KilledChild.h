#pragma once
#include <functional>
#include <random>

namespace testsupport {

// Runs `work` in a child process and kills it (SIGKILL) a random 200 µs to 30 ms after it said it
// had started: `work` calls its argument once its first change is on disk, then works on until the
// kill. False when the child could not be made or ended otherwise.
bool RunUntilKilled(const std::function<void(const std::function<void()>& started)>& work, std::mt19937& random);

}  // namespace testsupport
