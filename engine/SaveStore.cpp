/*
 * Keeps each save value in its own JSON document, wrapped with its identifier. Save skips the
 * write when the same text is known to be on disk; inside a Batch it stages the text instead,
 * where Read and Exists look first, and closing the outermost Batch commits what was staged. A
 * commit of several documents is covered by a journal, which the first Save or Read in a folder
 * replays before it goes on. A document that Read finds unusable is renamed aside and reads as
 * none.
 */
#include "engine/SaveStore.h"

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace engine {

namespace {

constexpr const char* kDocumentExtension = ".json";
constexpr const char* kQuarantineExtension = ".bad";
constexpr const char* kJournalName = "Save Batch.journal";

// None means the file could not be opened or read. An empty file gives empty text, because
// inserting no characters sets the fail bit of the output stream, not of the input.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (!in && !in.eof()) return std::nullopt;
  return text.str();
}

}  // namespace

SaveStore& SaveStore::Shared() {
  static SaveStore store;
  return store;
}

std::filesystem::path SaveStore::Folder() const { return folder_.empty() ? DataFolder::Path() : folder_; }

std::filesystem::path SaveStore::DocumentPath(const std::string& identifier) const {
  return Folder() / (identifier + kDocumentExtension);
}

std::filesystem::path SaveStore::JournalPath() const { return Folder() / kJournalName; }

std::filesystem::path SaveStore::QuarantinePath(const std::string& identifier) const {
  return Folder() / (identifier + kQuarantineExtension);
}

bool SaveStore::IsValidIdentifier(const std::string& identifier) {
  // The identifier becomes a file name, so separators and the two dot names are refused. The
  // length 3 keeps the NUL character in the set; a plain literal would end before it.
  return !identifier.empty() && identifier != "." && identifier != ".." &&
         identifier.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool SaveStore::Save(const std::string& identifier, const nlohmann::json& value) {
  if (!IsValidIdentifier(identifier)) {
    Log::Error("save refused: \"" + identifier + "\" is not a save identifier");
    return false;
  }
  // Text that is not valid UTF-8 (a broken table id) is written replaced rather than refused.
  std::string text =
      nlohmann::json{{"id", identifier}, {"value", value}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
      "\n";
  // Must come before the comparison and the write: a journal replayed later would put its older
  // text over this one.
  FinishInterruptedBatch();
  const std::filesystem::path document = DocumentPath(identifier);
  if (batch_) {
    // Staged text counts before the disk: with A on disk and B staged, saving A again has to stage
    // A, or the commit would write B.
    if (auto it = staged_.find(document); it != staged_.end() ? it->second == text : IsOnDisk(document, text))
      return true;
    if (!batch_->Stage(document, text)) return false;
    staged_[document] = std::move(text);
    return true;
  }
  if (IsOnDisk(document, text)) return true;
  if (!WriteFileAtomically(document, text)) {
    known_.erase(document);
    return false;
  }
  Remember(document, std::move(text));
  return true;
}

// Identifies one state of a file, so that a replacement or change made outside the store shows.
// The time is in nanoseconds: 5 s and 20 ns give 5'000'000'020.
std::optional<SaveStore::FileStamp> SaveStore::StampOf(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return std::nullopt;
  return FileStamp{static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino),
                   static_cast<uint64_t>(status.st_size),
                   int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
}

bool SaveStore::IsOnDisk(const std::filesystem::path& document, const std::string& text) const {
  auto it = known_.find(document);
  if (it == known_.end() || it->second.text != text) return false;
  // A file that has gone has no stamp, which equals no remembered one, so it is written again.
  return StampOf(document) == it->second.stamp;
}

void SaveStore::Remember(const std::filesystem::path& document, std::string text) {
  if (std::optional<FileStamp> stamp = StampOf(document))
    known_[document] = Known{std::move(text), *stamp};
  else
    known_.erase(document);
}

SaveStore::Batch::Batch(SaveStore& store) : store_(store) {
  // Nested batches share the one made when the count leaves 0; only the destructor that brings it
  // back to 0 commits.
  if (store_.openBatches_++ == 0) store_.batch_ = std::make_unique<AtomicWriteBatch>();
}

SaveStore::Batch::~Batch() {
  if (--store_.openBatches_ == 0) store_.CommitBatch();
}

void SaveStore::CommitBatch() {
  // Both are moved out first, so the store is no longer in batch mode while the commit runs.
  std::unique_ptr<AtomicWriteBatch> batch = std::move(batch_);
  std::map<std::filesystem::path, std::string> staged;
  staged.swap(staged_);
  if (staged.empty()) return;
  // Documents that belong together are noted whole before any is replaced; the note goes once the
  // batch is in place (also after a refusal, or a later run would bring back what it held).
  bool journaled = false;
  // One document cannot leave a set half replaced, so it needs no journal.
  if (staged.size() > 1) {
    nlohmann::json journal = nlohmann::json::object();
    for (const auto& [document, text] : staged) journal[document.filename().string()] = text;
    journaled = WriteFileAtomically(JournalPath(), journal.dump());
  }
  const bool committed = batch->Commit();
  if (journaled) RemoveFileDurably(JournalPath());
  for (auto& [document, text] : staged) {
    // After a partial failure it is unknown which documents were replaced: the next save writes.
    if (committed)
      Remember(document, std::move(text));
    else
      known_.erase(document);
  }
}

bool SaveStore::Exists(const std::string& identifier) const {
  if (!IsValidIdentifier(identifier)) return false;
  std::error_code error;
  const std::filesystem::path path = DocumentPath(identifier);
  // A document saved in an open batch exists before it reaches the disk. With the error code a
  // failed check gives false instead of throwing.
  return staged_.contains(path) || std::filesystem::exists(path, error);
}

void SaveStore::FinishInterruptedBatch() {
  const std::filesystem::path folder = Folder();
  // The journal is looked for once per folder; when Folder() changes, the new folder gets its own
  // check.
  if (finishedFolder_ == folder) return;
  finishedFolder_ = folder;
  const std::optional<std::string> text = ReadText(JournalPath());
  if (!text) return;
  // A broken journal parses to a discarded value, which is no object: nothing is replayed and the
  // journal is still removed.
  const nlohmann::json journal = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  int finished = 0;
  if (journal.is_object())
    for (const auto& [name, document] : journal.items()) {
      // Only documents of this folder: a name that could lead elsewhere is no journal's.
      const std::string identifier = name.ends_with(kDocumentExtension)
                                         ? name.substr(0, name.size() - std::string_view(kDocumentExtension).size())
                                         : "";
      // "Player.json" gives "Player". An unfit entry is passed over and the others are still
      // written.
      if (!IsValidIdentifier(identifier) || !document.is_string()) continue;
      finished += WriteFileAtomically(DocumentPath(identifier), document.get<std::string>()) ? 1 : 0;
    }
  RemoveFileDurably(JournalPath());
  Log::Warning("the last run stopped in the middle of a save; " + std::to_string(finished) +
               " documents of it were written now");
}

std::optional<nlohmann::json> SaveStore::Read(const std::string& identifier) {
  if (!IsValidIdentifier(identifier)) return std::nullopt;
  FinishInterruptedBatch();
  const std::filesystem::path path = DocumentPath(identifier);
  // Read from the staged text, since the file still holds the value from before the batch.
  if (auto it = staged_.find(path); it != staged_.end()) return nlohmann::json::parse(it->second).at("value");
  // A document that was never saved is no fault: it gives none without a quarantine or a warning.
  if (!Exists(identifier)) return std::nullopt;
  const std::optional<std::string> text = ReadText(path);
  if (!text) {
    Quarantine(identifier, "it cannot be read");
    return std::nullopt;
  }
  const nlohmann::json document = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) {
    Quarantine(identifier, text->empty() ? "it is empty" : "it is not whole JSON");
    return std::nullopt;
  }
  // The id inside has to match, so a document copied to another identifier's file name is not
  // taken for that one's value.
  if (!document.is_object() || !document.contains("value") || document.value("id", std::string()) != identifier) {
    Quarantine(identifier, "it is not a save document of this identifier");
    return std::nullopt;
  }
  // Lets a later Save of the same value skip the write, provided its text matches the file byte
  // for byte.
  Remember(path, *text);
  return document.at("value");
}

void SaveStore::SweepTemporaryFiles() {
  std::error_code error;
  // Files changed within the last minute stay, as a write may still be using them.
  const auto cutoff = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1);
  // When the folder cannot be opened, the error code form gives an empty range and the loop does
  // nothing.
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.find(std::string(kDocumentExtension) + kTemporarySuffix) == std::string::npos) continue;
    std::error_code ignored;
    if (entry.last_write_time(ignored) < cutoff) std::filesystem::remove(entry.path(), ignored);
  }
}

void SaveStore::Quarantine(const std::string& identifier, const std::string& reason) {
  // Forgotten whether or not the move works, so the next Save writes the document anew.
  known_.erase(DocumentPath(identifier));
  std::error_code error;
  // The rename replaces an earlier quarantined file of this identifier, so the latest one is kept.
  std::filesystem::rename(DocumentPath(identifier), QuarantinePath(identifier), error);
  Log::Warning("save document \"" + identifier + "\" is unusable (" + reason + "); kept aside as \"" + identifier +
               kQuarantineExtension + "\", its default is used" + (error ? " (moving it failed: " + error.message() + ")" : ""));
}

}  // namespace engine
