/*
 * Loads phrases from a CSV table into static maps shared by the whole program, looks them up in
 * the current language and replaces named tokens. Loading runs from LoadPhraseTable through
 * LoadPhrases to AddPhrase, which also records the order of the names. Find returns the text as
 * stored; filling its tokens is a separate step through FillTokens.
 */
#include "data/Localization.h"

#include "data/ContentNames.h"
#include "engine/Csv.h"
#include "engine/Log.h"
#include "engine/Resources.h"

bool Localization::LoadPhraseTable() {
  const std::string path(ContentNames::phraseTable);
  std::optional<ContentError> error;
  if (auto asset = engine::Resources::LoadText(path))
    error = LoadPhrases(path, asset->text());
  else
    error = ContentError{path, 0, "the phrase table is missing"};
  // Success empties loadError, so it describes the latest LoadPhraseTable call only.
  loadError = error ? error->ToString() : std::string();
  if (error) engine::Log::Error(loadError);
  return !error;
}

std::optional<ContentError> Localization::LoadPhrases(std::string_view tablePath, std::string_view csvText) {
  const engine::CsvTable table = engine::ReadCsv(csvText);
  if (table.error) return ContentError{std::string(tablePath), table.error->line, table.error->message};
  if (table.records.empty()) return ContentError{std::string(tablePath), 0, "the header line is missing"};
  const std::vector<std::string>& languages = table.records.front().fields;
  for (size_t i = 1; i < table.records.size(); ++i) {
    const engine::CsvRecord& record = table.records[i];
    const std::string& name = record.fields.front();
    if (name.empty()) return ContentError{std::string(tablePath), record.line, "the phrase has no name"};
    // Tested before this row adds anything, so a name from an earlier row or an earlier load keeps
    // its text. Rows before the failing one stay loaded.
    if (phrases_.contains(name))
      return ContentError{std::string(tablePath), record.line, "phrase \"" + name + "\" is listed twice"};
    // The header decides how many columns count: extra fields are ignored, and a short row simply
    // has no translation for the languages it lacks.
    for (size_t column = 1; column < languages.size(); ++column)
      if (const std::string* text = record.Field(column)) AddPhrase(name, languages[column], *text);
  }
  return std::nullopt;
}

void Localization::AddPhrase(const std::string& name, const std::string& language, const std::string& text) {
  auto [it, added] = phrases_.try_emplace(name);
  // Only the first language of a phrase lists its name, so names_ holds it once however many
  // columns follow.
  if (added) names_.push_back(name);
  it->second[language] = Translation{language, text};
}

// The pointer leads into the shared maps: it survives later additions but not Clear.
const Translation* Localization::Find(const std::string& name) {
  auto phrase = phrases_.find(name);
  if (phrase == phrases_.end()) return nullptr;
  auto translation = phrase->second.find(currentLanguage_);
  return translation == phrase->second.end() ? nullptr : &translation->second;
}

std::string Localization::FillTokens(const std::string& text) {
  std::string result;
  size_t pos = 0;
  for (size_t close = text.find("]}"); close != std::string::npos; close = text.find("]}", pos)) {
    // The token is the innermost "{[" before the "]}", so a stray opening stays plain text.
    const size_t open = text.rfind("{[", close);
    // An opening before pos belongs to text already copied, so this "]}" is plain text. With X set
    // to 1, "a{[X]}b]}" gives "a1b]}". Inserted values are not searched for tokens again.
    if (open == std::string::npos || open < pos) {
      result.append(text, pos, close + 2 - pos);
    } else {
      result.append(text, pos, open - pos);
      auto token = tokens_.find(text.substr(open + 2, close - open - 2));
      result += token != tokens_.end() ? token->second : text.substr(open, close + 2 - open);
    }
    pos = close + 2;
  }
  result.append(text, pos, std::string::npos);
  return result;
}

void Localization::SetToken(const std::string& name, const std::string& value, bool allowCreation) {
  auto token = tokens_.find(name);
  if (token != tokens_.end())
    token->second = value;
  else if (allowCreation)
    tokens_.emplace(name, value);
}

std::optional<std::string> Localization::Token(const std::string& name) {
  auto token = tokens_.find(name);
  return token == tokens_.end() ? std::nullopt : std::optional(token->second);
}

void Localization::Clear() {
  phrases_.clear();
  names_.clear();
  tokens_.clear();
  currentLanguage_ = std::string(ContentNames::korean);
  loadError.clear();
}
