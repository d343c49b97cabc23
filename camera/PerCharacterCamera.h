#pragma once
#include <vector>

#include "camera/CameraUtility.h"
#include "engine/Component.h"

namespace engine {
class Image;
}
class PerCharacterRect;
class TabUI;
class UI_PopupBehaviour;

// Takes the picture of one frame of the framed-shot tab: the room within the frame, without the
// interface and the frames, fitted into the result area of a popup from which the player may save it.
class PerCharacterCamera : public engine::Component {
 public:
  static inline PerCharacterCamera* instance = nullptr;
  std::vector<engine::Ref<engine::GameObject>> uiTransforms;
  engine::Ref<engine::Image> resultImage;
  engine::Ref<UI_PopupBehaviour> capturePopup;
  engine::Ref<TabUI> tabUI;
  RenderTexture renderTexture;

  static constexpr int kTabIndex = 0;
  static constexpr engine::Vec2 kResultArea{865, 425};
  // The framed picture on show; a new one replaces (and frees) it.
  static constexpr const char* kFramedPicture = "Camera/Framed";

  void OnCharacterClicked(PerCharacterRect& charObj);
  // Bound to the capture popup's save button.
  void SaveImage();

  // How a picture of that size is shown in the result area, and whether it is enlarged (resampled)
  // to that size first.
  struct Fit {
    engine::Vec2 shown;
    bool resampled = false;
  };
  static Fit FitIntoResultArea(int width, int height);

  const engine::PixelImage& shownPicture() const { return shown_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void EnsureTarget();
  void Show(engine::PixelImage picture);
  engine::PixelImage shown_;
};
