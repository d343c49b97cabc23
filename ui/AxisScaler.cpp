#include "ui/AxisScaler.h"

#include "data/Utility.h"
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
  float scale = ScaleAt(transform().anchoredPosition().y);
  if (scale == memoScale) return;
  memoScale = scale;
  engine::Vec2 sprite = engine::PictureCache::NaturalSize(picture->picture);
  transform().SetSizeDelta({sprite.x * scale, sprite.y * scale});
}
