#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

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
class SaveStore {
 public:
  // A store over one folder; an empty folder means the game's data folder (DataFolder), resolved
  // at every access so --save-dir and the environment are always honoured.
  explicit SaveStore(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}

  // The game's store, in the data folder.
  static SaveStore& Shared();

  std::filesystem::path Folder() const;
  std::filesystem::path DocumentPath(const std::string& identifier) const;
  std::filesystem::path QuarantinePath(const std::string& identifier) const;

  // Stores the whole value under the identifier, durably, before returning. False (logged) when the
  // disk refused; the previous document then stays as it was.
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
  std::optional<nlohmann::json> Read(const std::string& identifier);
  bool Exists(const std::string& identifier) const;
  // Moves the document aside as "<identifier>.bad" and logs why.
  void Quarantine(const std::string& identifier, const std::string& reason);

  // Removes temporary files that a process killed in the middle of a write left behind (older than
  // a minute, so a write in flight in another process is never touched).
  void SweepTemporaryFiles();

  // Identifiers are fixed names of the game; anything that could leave the folder is refused.
  static bool IsValidIdentifier(const std::string& identifier);

 private:
  std::filesystem::path folder_;
};

}  // namespace engine
