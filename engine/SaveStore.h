#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"

namespace engine {

// The player's saved progress: one JSON document per identifier, the file "<identifier>.json"
// (spaces kept) in the data folder. A write goes to a temporary file in the same folder, is flushed
// to disk and renamed over the old document, so a crash at any moment leaves either the old or the
// new document, never a torn one. A document that cannot be read (empty, truncated, not JSON, the
// wrong kind of value) loads as the caller's default, is kept aside as "<identifier>.bad" for
// support and logged; it never stops the rest of the loading.
//
// Each document is {"id": "<identifier>", "value": <the value>}: the wrapper makes a cut-off file
// fail to parse even where the bare value (a number) would still look whole.
//
// A save that would write the text the document already holds (as this store last read or wrote
// it, and the file untouched since) writes nothing: the game saves whole groups, most of which have
// not changed. Saves made while a Batch is open are flushed to disk together when it closes, and
// they land together: a batch of several documents is first noted whole in a journal, so a kill
// between their replacements is finished by the next run's first access to the folder, which
// writes the rest of them. A run sees either all of a batch or none of it.
class SaveStore {
 public:
  // Saves made while one is open (on this store) are staged and made durable together, with one
  // flush, when the outermost one closes; each document is still replaced atomically. Open one
  // around a group of saves that belong together and let it close before the game relies on them.
  class Batch {
   public:
    explicit Batch(SaveStore& store = Shared());
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    SaveStore& store_;
  };

  // A store over one folder; an empty folder means the game's data folder (DataFolder), resolved
  // at every access so --save-dir and the environment are always honoured.
  explicit SaveStore(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}

  // The game's store, in the data folder.
  static SaveStore& Shared();

  std::filesystem::path Folder() const;
  std::filesystem::path DocumentPath(const std::string& identifier) const;
  std::filesystem::path QuarantinePath(const std::string& identifier) const;

  // Stores the whole value under the identifier, durably, before returning (inside a batch: when
  // the batch closes). False (logged) when the disk refused; the previous document then stays as it
  // was. Inside a batch a refusal of the final flush is logged when the batch closes.
  bool Save(const std::string& identifier, const nlohmann::json& value);

  template <class T>
  using Decoder = std::function<std::optional<T>(const nlohmann::json&)>;

  // The value stored under the identifier, or fallback when nothing was stored or the document
  // cannot be read as a T (then it is quarantined).
  template <class T>
  T Load(const std::string& identifier, T fallback, const Decoder<T>& decode) {
    std::optional<nlohmann::json> value = Read(identifier);
    if (!value) return fallback;
    if (std::optional<T> decoded = decode(*value)) return std::move(*decoded);
    Quarantine(identifier, "it does not hold the expected kind of value");
    return fallback;
  }

  // The stored value as JSON; none when absent or unreadable (an unreadable one is quarantined).
  // Inside a batch, a document saved in it reads as saved.
  std::optional<nlohmann::json> Read(const std::string& identifier);
  bool Exists(const std::string& identifier) const;
  // Moves the document aside as "<identifier>.bad" and logs why.
  void Quarantine(const std::string& identifier, const std::string& reason);

  // Removes temporary files that a process killed in the middle of a write left behind (older than
  // a minute, so a write in flight in another process is never touched).
  void SweepTemporaryFiles();

  // Identifiers are fixed names of the game; anything that could leave the folder is refused.
  static bool IsValidIdentifier(const std::string& identifier);

  // The journal of a batch being committed: {"<file name>": "<document text>", ...}.
  std::filesystem::path JournalPath() const;

 private:
  // Which file a path names and its state: a file replaced (renamed over) or written by anyone
  // else since shows another stamp.
  struct FileStamp {
    uint64_t device = 0, inode = 0, size = 0;
    int64_t modifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
  };
  static std::optional<FileStamp> StampOf(const std::filesystem::path& file);
  // A document's text as this store last read or wrote it, and its file's stamp then.
  struct Known {
    std::string text;
    FileStamp stamp;
  };
  bool IsOnDisk(const std::filesystem::path& document, const std::string& text) const;
  void Remember(const std::filesystem::path& document, std::string text);
  void CommitBatch();
  // Writes the documents of a batch that a kill interrupted; once per folder, before its first use.
  void FinishInterruptedBatch();

  std::filesystem::path folder_;
  std::map<std::filesystem::path, Known> known_;
  int openBatches_ = 0;
  std::unique_ptr<AtomicWriteBatch> batch_;
  std::map<std::filesystem::path, std::string> staged_;  // the batch's documents, by path
  std::optional<std::filesystem::path> finishedFolder_;   // the folder whose journal was looked for
};

}  // namespace engine
