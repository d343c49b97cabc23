#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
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

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, Durability durability) {
  AtomicWriteBatch batch;
  return batch.Stage(file, bytes) && batch.Commit(durability);
}

bool RemoveFileDurably(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::remove(file, error)) return false;
  SyncFolder(file.has_parent_path() ? file.parent_path() : std::filesystem::path("."));
  return true;
}

AtomicWriteBatch::~AtomicWriteBatch() {
  for (Staged& staged : staged_) Discard(staged);
}

void AtomicWriteBatch::Discard(Staged& staged) {
  if (staged.fd >= 0) ::close(staged.fd);
  staged.fd = -1;
  ::unlink(staged.temporary.c_str());
}

bool AtomicWriteBatch::Stage(const std::filesystem::path& file, std::string_view bytes) {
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
  Staged staged{file, temporary, fd};
  if (!WriteAll(fd, bytes)) {
    const int writeErrno = errno;
    Discard(staged);
    errno = writeErrno;
    return Fail(file, "the temporary file cannot be written");
  }
  for (Staged& earlier : staged_)
    if (earlier.file == file) {
      Discard(earlier);
      earlier = std::move(staged);
      return true;
    }
  staged_.push_back(std::move(staged));
  return true;
}

bool AtomicWriteBatch::Commit(Durability durability) {
  const bool toDisk = durability == Durability::Disk;
  std::vector<Staged> staged;
  staged.swap(staged_);
  // Every file is written before any is flushed: on a journalling file system the first flush
  // commits the whole batch's data, and the flushes after it find little or nothing left to do.
  bool allReplaced = true;
  std::vector<std::filesystem::path> folders;
  for (Staged& s : staged) {
    const bool flushed = !toDisk || ::fsync(s.fd) == 0;
    const int flushErrno = errno;
    const bool closed = ::close(s.fd) == 0;
    s.fd = -1;
    if (!flushed || !closed) {
      errno = flushed ? errno : flushErrno;
      Discard(s);
      allReplaced = Fail(s.file, "the temporary file cannot be written");
      continue;
    }
    if (std::rename(s.temporary.c_str(), s.file.c_str()) != 0) {
      const int renameErrno = errno;
      Discard(s);
      errno = renameErrno;
      allReplaced = Fail(s.file, "the temporary file cannot replace it");
      continue;
    }
    const std::filesystem::path folder = s.file.has_parent_path() ? s.file.parent_path() : std::filesystem::path(".");
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  }
  if (toDisk)
    for (const auto& folder : folders) SyncFolder(folder);
  return allReplaced;
}

}  // namespace engine
