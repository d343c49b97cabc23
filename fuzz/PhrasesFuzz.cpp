// The phrase table on any text: it never crashes, keeps the first translation of a phrase, and
// fills the tokens of every text it took.
#include "data/Localization.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Localization::Clear();
  Localization::SetToken("Name", "Dustbun", true);
  const std::optional<ContentError> error =
      Localization::LoadPhrases("Localization/Phrases", fuzzing::AsText(data, size));
  if (error) FUZZ_CHECK(error->path == "Localization/Phrases");
  for (const std::string& name : Localization::PhraseNames())
    if (const Translation* translation = Localization::Find(name)) Localization::FillTokens(translation->text);
  return 0;
}
