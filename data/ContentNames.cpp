/*
 * Builds the phrase keys and picture paths that depend on an id, level or number, nearly all
 * through Joined. The results are lookup keys, so every space and capital counts: a changed
 * separator here no longer matches the table or asset.
 */
#include "data/ContentNames.h"

namespace ContentNames {

namespace {
// The pieces are copied into the returned string, so callers may pass views of temporaries such as
// std::to_string's result.
std::string Joined(std::string_view a, std::string_view b, std::string_view c, std::string_view d = {}) {
  std::string text(a);
  text.append(b).append(c).append(d);
  return text;
}

// Each name brings its own leading space, since the quiz key puts it directly after the level.
std::string_view QuizPartName(QuizPart part) {
  switch (part) {
    case QuizPart::Question: return " Question";
    case QuizPart::SuccessChoice: return " Success Choice";
    case QuizPart::SuccessAnswer: return " Success Answer";
    case QuizPart::FailedChoice: return " Failed Choice";
    case QuizPart::FailedAnswer: return " Failed Answer";
    case QuizPart::HugeChoice: return " Huge Choice";
    case QuizPart::HugeAnswer: return " Huge Answer";
  }
  // Reached only by a value outside the enumeration; the key then ends at the level.
  return {};
}
}  // namespace

std::string NublingCharacteristicPhrase(std::string_view nublingID, int number) {
  return Joined(nublingPhrasePrefix, nublingID, " Characteristic ", std::to_string(number));
}

std::string NublingDiaryPhrase(std::string_view nublingID, int number) {
  return Joined(nublingPhrasePrefix, nublingID, " Diary ", std::to_string(number));
}

// No space between "Quiz" and the level: the phrase table was written that way from the start.
std::string NublingQuizPhrase(std::string_view nublingID, int level, QuizPart part) {
  // Level 2 with SuccessChoice gives the ending " Quiz2 Success Choice".
  return Joined(nublingPhrasePrefix, nublingID, " Quiz" + std::to_string(level), QuizPartName(part));
}

std::string ShopListPhrase(std::string_view itemID) { return Joined("Shop List ", itemID, ""); }
std::string ShopDetailPhrase(std::string_view itemID) { return Joined("Shop Detail ", itemID, ""); }
std::string BreederLevelPhrase(std::string_view levelName) { return Joined("BreederLevel ", levelName, ""); }
std::string BreederLevelPicture(std::string_view set, std::string_view levelName) { return Joined(set, " ", levelName); }

std::string CharacterAnimationSet(std::string_view roomID) { return Joined("Character/", roomID, " Character"); }
std::string BeltFrame(std::string_view frames, int number) { return Joined(frames, " ", std::to_string(number)); }
std::string ReportFrame(int index) { return Joined(reportFrames, " ", std::to_string(index)); }
std::string BoostBadgePicture(int factor) { return Joined("Shop/Boostx", std::to_string(factor), ""); }
std::string TownHousePicture(int place, bool on) {
  return Joined("UI/Town/House ", std::to_string(place), on ? " On" : " Off");
}

// Expands the header's list a second time, keeping only the texts, so a phrase added there appears
// here in the same order without an edit.
const std::vector<std::string_view> layoutPhrases{
#define NUBLING_LAYOUT_PHRASE_NAME(id, text) text,
    NUBLING_LAYOUT_PHRASES(NUBLING_LAYOUT_PHRASE_NAME)
#undef NUBLING_LAYOUT_PHRASE_NAME
};

}  // namespace ContentNames
