#include "engine/SaveStore.h"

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

}  // namespace

SaveStore& SaveStore::Shared() {
  static SaveStore store;
  return store;
}

std::filesystem::path SaveStore::Folder() const { return folder_.empty() ? DataFolder::Path() : folder_; }

std::filesystem::path SaveStore::DocumentPath(const std::string& identifier) const {
  return Folder() / (identifier + kDocumentExtension);
}

std::filesystem::path SaveStore::QuarantinePath(const std::string& identifier) const {
  return Folder() / (identifier + kQuarantineExtension);
}

bool SaveStore::IsValidIdentifier(const std::string& identifier) {
  return !identifier.empty() && identifier != "." && identifier != ".." &&
         identifier.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool SaveStore::Save(const std::string& identifier, const nlohmann::json& value) {
  if (!IsValidIdentifier(identifier)) {
    Log::Error("save refused: \"" + identifier + "\" is not a save identifier");
    return false;
  }
  // Text that is not valid UTF-8 (a broken table id) is written replaced rather than refused.
  const std::string text =
      nlohmann::json{{"id", identifier}, {"value", value}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
      "\n";
  return WriteFileAtomically(DocumentPath(identifier), text);
}

bool SaveStore::Exists(const std::string& identifier) const {
  std::error_code error;
  return IsValidIdentifier(identifier) && std::filesystem::exists(DocumentPath(identifier), error);
}

std::optional<nlohmann::json> SaveStore::Read(const std::string& identifier) {
  if (!Exists(identifier)) return std::nullopt;
  std::ifstream in(DocumentPath(identifier), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in && !in.eof()) {
    Quarantine(identifier, "it cannot be read");
    return std::nullopt;
  }
  const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) {
    Quarantine(identifier, text.str().empty() ? "it is empty" : "it is not whole JSON");
    return std::nullopt;
  }
  if (!document.is_object() || !document.contains("value") || document.value("id", std::string()) != identifier) {
    Quarantine(identifier, "it is not a save document of this identifier");
    return std::nullopt;
  }
  return document.at("value");
}

void SaveStore::SweepTemporaryFiles() {
  std::error_code error;
  const auto cutoff = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1);
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.find(std::string(kDocumentExtension) + kTemporarySuffix) == std::string::npos) continue;
    std::error_code ignored;
    if (entry.last_write_time(ignored) < cutoff) std::filesystem::remove(entry.path(), ignored);
  }
}

void SaveStore::Quarantine(const std::string& identifier, const std::string& reason) {
  std::error_code error;
  std::filesystem::rename(DocumentPath(identifier), QuarantinePath(identifier), error);
  Log::Warning("save document \"" + identifier + "\" is unusable (" + reason + "); kept aside as \"" + identifier +
               kQuarantineExtension + "\", its default is used" + (error ? " (moving it failed: " + error.message() + ")" : ""));
}

}  // namespace engine
