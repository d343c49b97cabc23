#pragma once
#include <string>

namespace DB {

// A story episode the player has viewed.
class Webtoon {
 public:
  explicit Webtoon(std::string episode) : id(std::move(episode)) {}

  std::string id;

  // Pages of an episode: 21 for "01", 0 for the others until they ship.
  static int GetLimitPage(const std::string& episode);
  // Picture path of a page: "Webtoon/{episode}/{page}" with the page in two digits below 10.
  static std::string GetWebtoonSprite(const std::string& episode, int page);
};

}  // namespace DB
