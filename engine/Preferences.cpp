/*
 * Keeps a JSON object in memory, loaded once by the constructor and written back whole by Save.
 * The typed getters go through Find and check the kind of the stored value before converting it,
 * so a mismatch ends in the caller's default and not in an exception. Setters overwrite whatever
 * kind the key held before.
 */
#include "engine/Preferences.h"

#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace engine {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  std::ifstream in(file_, std::ios::binary);
  if (!in) return;  // first run: nothing stored yet
  std::ostringstream text;
  text << in.rdbuf();
  // With false as the last argument a syntax error gives a discarded value instead of throwing.
  // That value is no object, so broken text and valid JSON of another shape, such as [1], both go
  // on to be set aside.
  nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
  if (parsed.is_object()) {
    values_ = std::move(parsed);
    return;
  }
  std::filesystem::path aside = file_;
  aside += ".bad";
  // Taking an error code keeps a failed rename from throwing out of the constructor.
  std::error_code error;
  std::filesystem::rename(file_, aside, error);
  Log::Warning("preferences could not be read and were kept aside as " + aside.string() + "; starting empty");
}

Preferences& Preferences::Shared() {
  static Preferences shared(DataFolder::Path() / "preferences.json");
  return shared;
}

const nlohmann::json* Preferences::Find(std::string_view key) const {
  // The pointer returned leads into values_, so use it before the store is changed.
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &*it;
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  const nlohmann::json* value = Find(key);
  if (!value || !value->is_number_integer()) return defaultValue;
  // Read as 64 bits so the range can be checked before narrowing: a stored 3000000000 gives the
  // default, not a wrapped number.
  const auto stored = value->get<int64_t>();
  if (stored < std::numeric_limits<int>::min() || stored > std::numeric_limits<int>::max()) return defaultValue;
  return static_cast<int>(stored);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  const nlohmann::json* value = Find(key);
  return value && value->is_number_float() ? value->get<float>() : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string defaultValue) const {
  const nlohmann::json* value = Find(key);
  return value && value->is_string() ? value->get<std::string>() : defaultValue;
}

void Preferences::SetInt(std::string_view key, int value) { values_[std::string(key)] = value; }
// Stored as a JSON real (1.0, never 1) so it reads back as a float and not as an int.
void Preferences::SetFloat(std::string_view key, float value) {
  // A double holds every finite float exactly, so GetFloat narrows back to the same value.
  values_[std::string(key)] = static_cast<double>(value);
}
void Preferences::SetString(std::string_view key, std::string value) { values_[std::string(key)] = std::move(value); }
bool Preferences::HasKey(std::string_view key) const { return Find(key) != nullptr; }
void Preferences::DeleteKey(std::string_view key) {
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}
void Preferences::DeleteAll() { values_ = nlohmann::json::object(); }

bool Preferences::Save() const { return WriteFileAtomically(file_, values_.dump(2) + "\n"); }

}  // namespace engine
