#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class Image;
}

// Room pictures grow the lower they stand, a gentle cue of depth: 1.3 times the sprite's size at
// y = −1280 and exactly its size at y = 0 with the defaults, times the screen's height rate.
class AxisScaler : public engine::ClonableComponent<AxisScaler> {
 public:
  float zeroPosition = 0;
  float limitPosition = 1280;
  float bonusScale = 0.3f;
  engine::Ref<engine::Image> image;  // the picture on the same object, found when unset
  float memoScale = 1;

  // The scale for an anchored height.
  float ScaleAt(float y) const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The picture the size was last taken from: a figure's animator may set its first picture after
  // this has run, or switch to pictures of other sizes.
  std::string memoPicture_;
};
