#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/Log.h"

namespace engine {

namespace {

bool Fail(const std::filesystem::path& file, const std::string& what) {
  Log::Error("could not write " + file.string() + ": " + what + " (" + std::strerror(errno) + ")");
  return false;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Makes the rename itself durable; some file systems refuse to sync a folder, which is harmless.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    errno = error.value();
    return Fail(file, "its folder cannot be created");
  }

  // A name of its own per write, so two writers (two processes, or a write after a crash left a
  // temporary file behind) never share one.
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temporary = file;
  temporary += kTemporarySuffix + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(file, "the temporary file cannot be opened");
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const int writeErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    errno = written ? errno : writeErrno;
    ::unlink(temporary.c_str());
    return Fail(file, "the temporary file cannot be written");
  }
  if (std::rename(temporary.c_str(), file.c_str()) != 0) {
    const int renameErrno = errno;
    ::unlink(temporary.c_str());
    errno = renameErrno;
    return Fail(file, "the temporary file cannot replace it");
  }
  SyncFolder(folder);
  return true;
}

}  // namespace engine
