#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Curve.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

// One entry of a reward popup: a shine that gives way to the item's picture as the entry grows in,
// then its count. The popup copies a hidden template per entry and shows the copy.
class RewardItem : public engine::ClonableComponent<RewardItem> {
 public:
  engine::Ref<engine::Image> shineImage;
  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::Label> itemCountText;
  float fadeDelay = 0, fadeDuration = 0;
  float animDuration = 0, scaleFrom = 0, scaleTo = 1;
  engine::Curve scaleAnimCurve = engine::Curve::Linear();  // may overshoot: the blend is not clamped
  float countAnimDelay = 0, countAnimDuration = 0;

  std::string itemSprite;
  int itemCount = 0;

  // Shows the entry's picture and count ("x{0}") and starts its appearance.
  void Show(const std::string& sprite, int count);

 private:
  engine::Routine Fade();
  engine::Routine Grow();
  engine::Routine FadeInCount();
};
