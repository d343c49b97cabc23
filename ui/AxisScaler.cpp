#include "ui/AxisScaler.h"

#include "data/Utility.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/PictureCache.h"
#include "engine/Visuals.h"

void AxisScaler::Awake() {
  if (!image) image = gameObject().GetComponent<engine::Image>();
}

float AxisScaler::ScaleAt(float y) const {
  return (1 + (zeroPosition - y) * bonusScale / (limitPosition + zeroPosition)) * Utility::ReturnHeightRate();
}

void AxisScaler::Update() {
  engine::Image* picture = image.get();
  if (!picture) return;
  // A figure's animator draws its own pictures in place of the image's.
  const engine::Animator* animator = gameObject().GetComponent<engine::Animator>();
  const std::string& shown =
      animator && animator->enabled() && !animator->picture().empty() ? animator->picture() : picture->picture;
  if (shown.empty()) return;  // a figure whose animator has not shown its first pose yet
  float scale = ScaleAt(transform().anchoredPosition().y);
  if (scale == memoScale && shown == memoPicture_) return;
  memoScale = scale;
  memoPicture_ = shown;
  engine::Vec2 sprite = engine::PictureCache::NaturalSize(shown);
  transform().SetSizeDelta({sprite.x * scale, sprite.y * scale});
}
