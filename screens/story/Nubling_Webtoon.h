#pragma once
#include <string>

#include "ui/UI_PopupBehaviour.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// The episode viewer: a comic of numbered pages shown one at a time over the whole screen. A tap on
// the page turns to the next; skip ends at once. Ending, by the last page or by skipping, records
// the episode as seen.
class Nubling_Webtoon : public UI_PopupBehaviour {
 public:
  engine::Ref<engine::Image> webtoonImage;
  engine::Ref<engine::Button> btnSkip;  // hidden on the last page
  std::string episode;
  int pageIndex = 0;
  int pageLimit = 0;

  using UI_PopupBehaviour::OpenPopup;
  void OpenPopup(const std::string& episodeToShow);
  void Next();
  void Skip();
  void EndWebtoon();
};
