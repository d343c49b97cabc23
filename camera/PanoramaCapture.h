#pragma once
#include "camera/ScreenCapture.h"
#include "engine/Math.h"

// The panorama (tab 2): the whole room strip at once. For the capture frame the strip is shrunk
// and turned a quarter turn so that it fills the portrait screen lengthwise; the picture is turned
// back upright, and the strip returns to its place, turn and scale.
class PanoramaCapture : public ScreenCapture {
 public:
  engine::Ref<engine::GameObject> contentTransform;  // the room's scrolling strip

  static constexpr int kPanoramaTabIndex = 2;

  void Capture() override;

  // The strip's pose from before the capture.
  engine::Vec2 anchoredPos_Backup{};
  engine::Vec3 rotation_Backup{};
  engine::Vec3 scale_Backup{1, 1, 1};

 private:
  void PutContentBack();
};
