/*
 * Formats seconds for display, rounding down in both forms: 172799 gives one day, 86399 gives
 * "23:59" and 59 gives "00:00".
 */
#include "screens/care/RemainTimeText.h"

#include <cstdio>

#include "data/ContentNames.h"
#include "data/Utility.h"

std::string RemainTimeText(int seconds) {
  if (seconds > 86399)
    return std::to_string(seconds / 86400) +
           Utility::GetLocalizedText(std::string(ContentNames::careDaysPhrase), "", "");
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 3600, (seconds / 60) % 60);
  return text;
}
