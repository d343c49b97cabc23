#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/ContentError.h"

// One phrase's text in one language. Tokens are written {[TokenName]} inside the text.
struct Translation {
  std::string language;
  std::string text;
};

// The phrase table: phrases by name, one translation per language, the current language and the
// named tokens that translations embed. Loaded from "Localization/Phrases" (a header line naming
// the columns — "name" then one column per language, "Korean" first — then one phrase per line).
class Localization {
 public:
  // Reads the phrase table from the game's resources; false (with the error logged and kept) for a
  // missing or broken table.
  static bool LoadPhraseTable();
  // Adds the phrases of a table text; the first content error, or none. Phrases already present
  // are kept (the first table wins), so a broken line never overwrites good text.
  static std::optional<ContentError> LoadPhrases(std::string_view tablePath, std::string_view csvText);
  static void AddPhrase(const std::string& name, const std::string& language, const std::string& text);

  // The phrase's translation in the current language, or none.
  static const Translation* Find(const std::string& name);
  // The text with every known {[Token]} replaced by its value; unknown tokens stay as written.
  static std::string FillTokens(const std::string& text);
  // Sets a token; a token that does not exist yet is created only with allowCreation.
  static void SetToken(const std::string& name, const std::string& value, bool allowCreation);
  static std::optional<std::string> Token(const std::string& name);

  static const std::string& currentLanguage() { return currentLanguage_; }
  static void SetCurrentLanguage(const std::string& language) { currentLanguage_ = language; }

  // Every phrase name, in the order the phrases were added.
  static const std::vector<std::string>& PhraseNames() { return names_; }
  // Forgets phrases and tokens and returns to Korean (tests and tools).
  static void Clear();

  static inline std::string loadError;

 private:
  static inline std::unordered_map<std::string, std::map<std::string, Translation>> phrases_;
  static inline std::vector<std::string> names_;
  static inline std::unordered_map<std::string, std::string> tokens_;
  static inline std::string currentLanguage_ = "Korean";
};
