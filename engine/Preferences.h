#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The simple preference store: key → whole number, real number or text, kept in one JSON file in
// the data folder. Changes stay in memory until Save(), which replaces the file atomically. Reading
// a key as another kind than it was stored gives the default, as it does for a missing key.
class Preferences {
 public:
  // Reads the file at once. A file that cannot be parsed is kept aside as "<file>.bad" (so nothing
  // the player had is destroyed by the next save) and the store starts empty.
  explicit Preferences(std::filesystem::path file);

  // The game's store, "preferences.json" in the data folder; opened on first use.
  static Preferences& Shared();

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string defaultValue = "") const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the store to its file; false (logged) when the disk refused.
  bool Save() const;
  const std::filesystem::path& file() const { return file_; }

 private:
  const nlohmann::json* Find(std::string_view key) const;

  std::filesystem::path file_;
  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
