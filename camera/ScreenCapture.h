#pragma once
#include <vector>

#include "camera/CameraUtility.h"
#include "engine/Component.h"

namespace engine {
class Image;
}
class TabUI;

// The room shot (tab 1): the screen as it shows the room, without the interface, saved into the
// gallery and shown as the last picture.
class ScreenCapture : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> uiTransforms;  // hidden while the picture is taken
  engine::Ref<TabUI> tabUI;
  engine::Ref<engine::Image> resultImage;
  engine::Ref<engine::GameObject> noticeHost;  // where the saved or not-saved notice opens
  CaptureRect rect;                            // the whole screen, fixed when the capture first runs
  RenderTexture renderTexture;

  static constexpr int kTabIndex = 1;
  // The last picture taken, shown by `resultImage`; each new one replaces (and frees) the one before.
  static constexpr const char* kResultPicture = "Camera/Result";

  // Bound to the tab's shutter button.
  virtual void Capture();

 protected:
  void Start() override;
  // The screen-sized target and rectangle, made the first time they are needed.
  void EnsureTarget();
  // Starts a capture of `rect` from the tab `tab`: the interface hidden, the shutter heard.
  void TakePicture(int tab, CameraUtility::CaptureCallback then);
  // Saves the picture, shows it, and brings the interface back.
  void Finish(const engine::PixelImage& picture);
};
