#pragma once
#include <vector>

#include "camera/CameraUtility.h"
#include "engine/CameraService.h"
#include "engine/Component.h"

namespace engine {
class Image;
}
class TabUI;

// The live camera (tab 3): the device's camera fills the screen behind the stickers, the second
// camera mirrored; the shutter keeps the picture with its stickers, without the interface. Where
// there is no camera the room stays in view behind the stickers with a notice saying so, and the
// shutter keeps that.
class ARCameraCapture : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> uiTransforms;
  engine::Ref<TabUI> tabUI;
  engine::Ref<engine::Image> webcamImage;  // centred on the screen, under a mask the size of the screen
  engine::Ref<engine::GameObject> noCameraNotice;
  engine::Ref<engine::GameObject> noticeHost;
  RenderTexture renderTexture;
  std::vector<engine::CameraService::Device> devices;

  static constexpr int kTabIndex = 3;
  // The live picture, replaced by every new frame.
  static constexpr const char* kLivePicture = "Camera/Live";

  void Play();
  void Stop();
  void SwitchCamera();
  void CaptureScreenshot();

  int cameraInUse() const { return device_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  // The target, the device list and the first camera's stream, the first time any is needed.
  void EnsureOpen();
  // Scaled to cover the screen, centred and cropped, never stretched; mirrored for the second camera.
  void FitPicture(int frameWidth, int frameHeight);

  bool opened_ = false;
  int device_ = -1;
};

// Keeps the live stream running exactly while the live tab is shown.
class ARCamera : public engine::Component {
 public:
  engine::Ref<ARCameraCapture> arCameraCapture;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
