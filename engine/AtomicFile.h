#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

// How far a replacement gets before the call returns. `Disk`: flushed, so that a power cut leaves the
// new file. `Kernel`: handed to the kernel only, which a kill of the process cannot take back, while
// a power cut may bring back the old file whole; enough for what the game can rebuild, as a cache,
// and it keeps the flushes' wait off the frame.
enum class Durability { Disk, Kernel };

// Replaces `file` with `bytes` so that a crash or power cut leaves either the old file or the new
// one, never a torn mix: the bytes go to a temporary file beside it, are flushed to the disk (with
// `Durability::Disk`), and the temporary file is renamed over the old one. Creates the folder when
// missing. False (and a log line) when anything fails; the old file is then left as it was.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         Durability durability = Durability::Disk);

// Several files replaced the same way for about the price of one: each is staged into its own
// temporary file, and Commit flushes them to the disk one after another (all written before the
// first flush, which on a journalling file system commits them together), then renames each over
// its file and syncs their folders once. Every file is still replaced whole or not at all; files not yet renamed
// when a crash comes keep their old bytes. Staged files that are never committed are discarded.
class AtomicWriteBatch {
 public:
  AtomicWriteBatch() = default;
  AtomicWriteBatch(const AtomicWriteBatch&) = delete;
  AtomicWriteBatch& operator=(const AtomicWriteBatch&) = delete;
  ~AtomicWriteBatch();

  // Writes the bytes to a temporary file beside `file` (not yet flushed); a file staged twice keeps
  // the later bytes. False (logged) when the temporary file cannot be written.
  bool Stage(const std::filesystem::path& file, std::string_view bytes);
  // Puts every staged file in its place, as durable as asked. False (logged) when any of them
  // failed; those that did keep their old bytes, the others are replaced.
  bool Commit(Durability durability = Durability::Disk);
  bool empty() const { return staged_.empty(); }

 private:
  struct Staged {
    std::filesystem::path file, temporary;
    int fd = -1;
  };
  void Discard(Staged& staged);
  std::vector<Staged> staged_;
};

// Removes `file` and makes the removal durable (its folder synced); false when it could not be removed.
bool RemoveFileDurably(const std::filesystem::path& file);

// Temporary files are named `<file>.tmp-<process>-<n>`; one left behind by a crash can be swept.
inline constexpr const char* kTemporarySuffix = ".tmp-";

}  // namespace engine
