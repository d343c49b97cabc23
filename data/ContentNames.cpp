#include "data/ContentNames.h"

namespace ContentNames {

namespace {
std::string Joined(std::string_view a, std::string_view b, std::string_view c, std::string_view d = {}) {
  std::string text(a);
  text.append(b).append(c).append(d);
  return text;
}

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
  return Joined(nublingPhrasePrefix, nublingID, " Quiz" + std::to_string(level), QuizPartName(part));
}

std::string ShopListPhrase(std::string_view itemID) { return Joined("Shop List ", itemID, ""); }
std::string ShopDetailPhrase(std::string_view itemID) { return Joined("Shop Detail ", itemID, ""); }
std::string BreederLevelPhrase(std::string_view levelName) { return Joined("BreederLevel ", levelName, ""); }

std::string CharacterAnimationSet(std::string_view roomID) { return Joined("Character/", roomID, " Character"); }
std::string BeltFrame(std::string_view frames, int number) { return Joined(frames, " ", std::to_string(number)); }
std::string BoostBadgePicture(int factor) { return Joined("Shop/Boostx", std::to_string(factor), ""); }

const std::vector<std::string_view> layoutPhrases{
    "Loading Letters", "Button OK", "Button Cancel", "Button Close", "Button Yes", "Button No", "Button Buy",
    "Button Watch Ad", "Button Hatch", "Button Home", "Button Retry", "Button New Egg", "Button Hatch Again",
    "Button Skip", "Button Save", "Button Open Room", "Button Confirm", "Hatch Title", "Hatch Milk Label",
    "Hatch Buy Milk", "Hatch Milk Ad", "Popup MilkBreak", "Popup MilkEmpty", "Popup BuyMilkResult",
    "Popup NoEgg", "Popup GotItemAdsResult", "Popup ContinuedAdsResult", "Popup ContinueOffer",
    "Mission Title", "Mission Remain Moves", "Victory Title", "Victory Hatched", "Victory New",
    "Defeat Title", "PreDefeat Title", "Item Bomb", "Item HealthDrink", "Item Shoes", "Popup ExistDiary",
    "Popup ExistCharacteristic", "Popup ReportBreak", "Popup AffectionLevelUp", "Popup RoomAlert Title",
    "Popup RoomAlert", "Popup BoostAd", "Popup BoostedResult", "Popup BoostAdResult",
    "Popup ShopConfirm Comment", "Popup CareDuplicated", "Shop Title", "Shop Tab Item", "Shop Tab Gem",
    "Shop Tab Egg", "Shop Tab Care", "Shop Comment Ad", "Shop Comment Gem", "Coupon Title",
    "Coupon Placeholder", "Coupon Guide", "Capture Title", "Capture Saved", "Settings Title", "Settings BGM",
    "Settings SFX", "Settings Alarm", "Settings Language", "Settings Korean", "Reward Title",
    "Reward Level Up", "Reward Gift", "Reward Double By Ad", "Licence Title", "Licence Level Up",
    "Licence Exp", "Detail Characteristic", "Detail Diary", "Detail Affection", "Detail Report",
    "Detail Move To Room", "Quiz Title", "Diary Title", "Collection Title", "Collection Tab Nubling",
    "Collection Tab Furniture", "Town Map Title", "Town Move", "Room List Title", "Room Construction",
    "Care Result Title", "Care Result Nubling", "Care Result Gift", "Camera Tab Frame", "Camera Tab Shot",
    "Camera Tab Panorama", "Camera Tab Live", "Boost Title", "Care Title", "Webtoon Skip",
    "Notice Data Error", "Notice Stage Error"};

}  // namespace ContentNames
