/*
 * Derives page counts and picture paths from the episode text alone.
 */
#include "data/Webtoon.h"

#include "data/ContentNames.h"

namespace DB {

int Webtoon::GetLimitPage(const std::string& episode) {
  return episode == ContentNames::firstEpisode ? ContentNames::firstEpisodePageCount : 0;
}

// Page 7 of episode 01 ends in 01/07, page 12 in 01/12.
std::string Webtoon::GetWebtoonSprite(const std::string& episode, int page) {
  return std::string(ContentNames::webtoonPicturePrefix) + episode + "/" + (page < 10 ? "0" : "") +
         std::to_string(page);
}

}  // namespace DB
