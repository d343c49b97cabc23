#include "data/Localization.h"
#include "data/Utility.h"

namespace Utility {

const Translation* GetLocalizedData(const std::string& translationName) { return Localization::Find(translationName); }

std::string GetLocalizedText(const Translation* translation, const std::string& defaultText,
                             const std::string& /*currentText*/) {
  return translation ? Localization::FillTokens(translation->text) : defaultText;
}

std::string GetLocalizedText(const std::string& translationName, const std::string& defaultText,
                             const std::string& currentText) {
  return GetLocalizedText(GetLocalizedData(translationName), defaultText, currentText);
}

void SetLocalizedToken(const std::string& tokenName, const std::string& value, bool allowCreation) {
  Localization::SetToken(tokenName, value, allowCreation);
}

bool IsExistJongseong(int targetChar, bool isEunReun) {
  constexpr int kEop = 0xC5C6;   // 없
  constexpr int kAnh = 0xC54A;   // 않
  constexpr int kFirstSyllable = 0xAC00;
  constexpr int kLastSyllable = 0xD7A3;
  if (targetChar == kEop || (isEunReun && targetChar == kAnh)) return false;
  // A syllable stores its final consonant as (c - 0xAC00) mod 28, 0 meaning none. Only real
  // syllables: other characters above the block would give arbitrary particles.
  if (targetChar >= kFirstSyllable && targetChar <= kLastSyllable) return (targetChar - kFirstSyllable) % 28 != 0;
  int c = targetChar;
  if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  if (c >= 'a' && c <= 'z') return false;
  // Digits as read in Korean: 일 삼 육 칠 팔 영 end in a consonant; 이 사 오 구 do not.
  switch (c) {
    case '1': case '3': case '6': case '7': case '8': case '0': return true;
    default: return false;
  }
}

}  // namespace Utility
