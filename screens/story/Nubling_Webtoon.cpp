#include "screens/story/Nubling_Webtoon.h"

#include "data/Webtoon.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Visuals.h"
#include "player/InventoryWebtoon.h"

void Nubling_Webtoon::OpenPopup(const std::string& episodeToShow) {
  episode = episodeToShow;
  UI_PopupBehaviour::OpenPopup();
  pageIndex = 0;
  pageLimit = DB::Webtoon::GetLimitPage(episode);
  Next();
}

void Nubling_Webtoon::Next() {
  // Taps that arrive while the viewer closes turn no page and end nothing twice.
  if (!isOpend()) return;
  ++pageIndex;
  if (pageIndex > pageLimit) {
    EndWebtoon();
    return;
  }
  if (engine::Image* page = webtoonImage.get()) page->picture = DB::Webtoon::GetWebtoonSprite(episode, pageIndex);
  if (engine::Button* skip = btnSkip.get()) skip->gameObject().SetActive(pageIndex < pageLimit);
}

void Nubling_Webtoon::Skip() {
  if (isOpend()) EndWebtoon();
}

void Nubling_Webtoon::EndWebtoon() {
  // Add saves the seen episodes when the episode is new.
  if (!episode.empty()) Inventory::Webtoon::Add(episode);
  ClosePopup();
}
