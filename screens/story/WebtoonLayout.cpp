// The episode viewer: the page over the whole screen, the skip button in its corner.
#include <algorithm>

#include "data/Webtoon.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/PictureCache.h"
#include "engine/Visuals.h"
#include "screens/story/Nubling_Webtoon.h"
#include "screens/story/StoryLayout.h"
#include "ui/PublicTemplates.h"
#include "ui/UiBuild.h"

using ContentNames::Layout;
using engine::GameObject;

namespace {
constexpr Theme::PopupSize kViewerSize = Theme::PopupSize::Screen;
}  // namespace

Nubling_Webtoon& BuildWebtoon(GameObject& host) {
  auto& webtoon =
      UiBuild::MakePopup<Nubling_Webtoon>(host, "Webtoon", {.size = kViewerSize, .framed = false, .column = false});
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

std::vector<engine::ScenePreparation::ForeseenPicture> ForeseenWebtoonOpening(const std::string& episode) {
  const std::string page = DB::Webtoon::GetWebtoonSprite(episode, 1);
  const engine::Vec2 natural = engine::PictureCache::NaturalSize(page);
  if (natural.x <= 0 || natural.y <= 0) return {};
  // The page fills the viewer's panel keeping its shape, as a picture that preserves its aspect is
  // drawn, and the panel bounces in from the usual popup scale.
  const engine::Vec2 panel = Theme::Size(kViewerSize);
  const float fit = std::min(panel.x / natural.x, panel.y / natural.y);
  const engine::Vec2 settled = natural * fit;
  const engine::Vec2 first = PublicTemplates::UsualFirstShownScale();
  return {{page, {settled.x * first.x, settled.y * first.y}}, {page, settled}};
}
