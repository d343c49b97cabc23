#include "screens/collection/CollectionForesight.h"

#include <algorithm>
#include <cmath>

#include "engine/AnimationBase.h"
#include "engine/GameObject.h"
#include "engine/PictureCache.h"
#include "engine/Visuals.h"
#include "screens/collection/CollectionViewer.h"

engine::ScenePreparation::ForeseenPicture ForeseenPicture(const engine::Image& image, const std::string& picture) {
  engine::Vec2 size = image.transform().rectSize();
  const engine::Vec2 natural = engine::PictureCache::NaturalSize(picture);
  // A nine-sliced picture is made at its own proportions, however far its middle stretches.
  if (image.slice && natural.x > 0 && natural.y > 0) return {picture, natural};
  if (image.preserveAspect && natural.x > 0 && natural.y > 0) {
    const float fit = std::min(size.x / natural.x, size.y / natural.y);
    size = {natural.x * fit, natural.y * fit};
  }
  return {picture, size};
}

engine::ScenePreparation::ForeseenText ForeseenText(const engine::Label& label, std::string text) {
  return {std::move(text), label.fontSize, label.bold, label.richText, label.transform().rectSize()};
}

engine::Routine PrepareAFewEachFrame(ForeseenPictures pictures, std::vector<engine::Vec2> scales) {
  size_t from = 0;
  while (from < pictures.size()) {
    // Until the game's frames are drawn there is nothing to make pictures with: the batch waits.
    if (engine::ScenePreparation* preparation = engine::ScenePreparation::Current()) {
      ForeseenPictures batch;
      for (size_t i = from; i < std::min(pictures.size(), from + kPicturesPerFrame); ++i)
        for (const engine::Vec2 scale : scales)
          batch.push_back({pictures[i].path, {pictures[i].canvasSize.x * scale.x, pictures[i].canvasSize.y * scale.y}});
      preparation->PreparePictures(batch);
      from += kPicturesPerFrame;
    }
    co_await engine::WaitFrame{};
  }
}

namespace {

// Has the texts made at each of the scales, a few texts a frame, in the frames' own thread (the
// fonts are not to be used from two threads): each frame's share stays small.
engine::Routine PrepareTextsAFewEachFrame(std::vector<engine::ScenePreparation::ForeseenText> texts,
                                          std::vector<engine::Vec2> scales) {
  size_t from = 0;
  while (from < texts.size()) {
    if (engine::ScenePreparation* preparation = engine::ScenePreparation::Current()) {
      std::vector<engine::ScenePreparation::ForeseenText> batch;
      for (size_t i = from; i < std::min(texts.size(), from + kTextsPerFrame); ++i)
        for (const engine::Vec2 scale : scales) {
          batch.push_back(texts[i]);
          batch.back().scale = std::sqrt(std::fabs(scale.x * scale.y));  // as a label is drawn
        }
      preparation->PrepareTexts(batch);
      from += kTextsPerFrame;
    }
    co_await engine::WaitFrame{};
  }
}

}  // namespace

std::vector<engine::Vec2> CollectionForesight::OpeningScales() const {
  // The same picture or text at nearby scales is made once.
  const UIAnimation_ShowPopup& opening = viewer->animation_ShowPopup;
  std::vector<engine::Vec2> scales;
  for (int64_t frame = 1;; ++frame) {
    const float progress = engine::ProgressAfterFrames(frame, opening.duration);
    scales.push_back(opening.ScaleAt(progress));
    if (progress >= 1) break;
  }
  return scales;
}

void CollectionForesight::PrepareTexts() {
  if (const CollectionViewer* book = viewer.get())
    StartRoutine(PrepareTextsAFewEachFrame(book->ForeseenTexts(), OpeningScales()));
}

void CollectionForesight::Start() {
  const CollectionViewer* book = viewer.get();
  if (!book) return;
  // The book's own pictures first: the frame that opens it draws them all.
  ForeseenPictures pictures = book->OwnPictures();
  for (auto& picture : book->ForeseenPictures().nublings) pictures.push_back(std::move(picture));
  StartRoutine(PrepareAFewEachFrame(std::move(pictures), OpeningScales()));
  PrepareTexts();
}
