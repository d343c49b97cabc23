#include "screens/collection/CollectionForesight.h"

#include <algorithm>

#include "engine/AnimationBase.h"
#include "engine/GameObject.h"
#include "engine/PictureCache.h"
#include "engine/Visuals.h"
#include "screens/collection/CollectionViewer.h"

engine::ScenePreparation::ForeseenPicture ForeseenPicture(const engine::Image& image, const std::string& picture) {
  engine::Vec2 size = image.transform().rectSize();
  const engine::Vec2 natural = engine::PictureCache::NaturalSize(picture);
  if (image.preserveAspect && natural.x > 0 && natural.y > 0) {
    const float fit = std::min(size.x / natural.x, size.y / natural.y);
    size = {natural.x * fit, natural.y * fit};
  }
  return {picture, size};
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

void CollectionForesight::Start() {
  const CollectionViewer* book = viewer.get();
  if (!book) return;
  // The panel's scale on each frame of its opening; the same picture at nearby scales is made once.
  const UIAnimation_ShowPopup& opening = book->animation_ShowPopup;
  std::vector<engine::Vec2> scales;
  for (int64_t frame = 1;; ++frame) {
    const float progress = engine::ProgressAfterFrames(frame, opening.duration);
    scales.push_back(opening.ScaleAt(progress));
    if (progress >= 1) break;
  }
  StartRoutine(PrepareAFewEachFrame(book->ForeseenPictures().nublings, std::move(scales)));
}
