// The episode viewer: the page over the whole screen, the skip button in its corner.
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Visuals.h"
#include "screens/story/Nubling_Webtoon.h"
#include "screens/story/StoryLayout.h"
#include "ui/UiBuild.h"

using ContentNames::Layout;
using engine::GameObject;

Nubling_Webtoon& BuildWebtoon(GameObject& host) {
  auto& webtoon = UiBuild::MakePopup<Nubling_Webtoon>(
      host, "Webtoon", {.size = Theme::PopupSize::Screen, .framed = false, .column = false});
  GameObject& panel = UiBuild::PanelOf(webtoon);
  GameObject& page = UiBuild::Stretch(panel, StoryLayout::kWebtoonPage);
  auto& image = UiBuild::AddImage(page, Theme::kWhite);
  image.preserveAspect = true;
  webtoon.webtoonImage = &image;
  page.AddComponent<engine::Button>().onClick.AddListener([&webtoon] { webtoon.Next(); });
  const auto& look = Theme::Look(Theme::ButtonSize::Compact);
  GameObject& corner = UiBuild::Rect(panel, "Corner", {1, 0},
                                     {-look.size.x / 2 - Theme::kGap, look.size.y / 2 + Theme::kGap}, look.size);
  webtoon.btnSkip =
      &UiBuild::Button(corner, StoryLayout::kWebtoonSkip, {Theme::Tone::Lemon, Theme::ButtonSize::Compact},
                       Layout::webtoonSkip, [&webtoon] { webtoon.Skip(); });
  webtoon.backButton = webtoon.btnSkip;
  return webtoon;
}
