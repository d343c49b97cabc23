#include "engine/SaveStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace engine {

namespace {

constexpr const char* kDocumentExtension = ".json";
constexpr const char* kQuarantineExtension = ".bad";

// Writes all of text to fd, retrying short writes and interrupted calls.
bool WriteAll(int fd, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

// Makes the rename itself durable: the folder's entry list is flushed too.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::filesystem::path TemporaryPath(const std::filesystem::path& document) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temporary = document;
  temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  return temporary;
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
  const std::filesystem::path folder = Folder();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path document = DocumentPath(identifier);
  const std::filesystem::path temporary = TemporaryPath(document);
  // Text that is not valid UTF-8 (a broken table id) is written replaced rather than refused.
  const std::string text =
      nlohmann::json{{"id", identifier}, {"value", value}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
      "\n";

  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  bool ok = fd >= 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
  const int savedErrno = errno;
  if (fd >= 0) ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temporary.c_str(), document.c_str()) == 0;
  if (!ok) {
    Log::Error("save of \"" + identifier + "\" failed: " + std::strerror(errno ? errno : savedErrno));
    std::filesystem::remove(temporary, error);
    return false;
  }
  SyncFolder(folder);
  return true;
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
    if (name.find(std::string(kDocumentExtension) + ".tmp-") == std::string::npos) continue;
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
