/*
 * Shows the live camera picture behind the interface and saves screenshots of it. The camera is
 * opened once, by whichever of Start, Play, SwitchCamera or CaptureScreenshot comes first, and
 * device_ stays negative if that fails. Update then publishes each new frame as a picture and
 * sizes the image to it, while ARCamera starts and stops the stream as it is enabled and disabled.
 */
#include "camera/ARCameraCapture.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/GeneratedPictures.h"
#include "engine/Screen.h"
#include "engine/Services.h"
#include "engine/Visuals.h"
#include "ui/TabUI.h"

void ARCameraCapture::Start() { EnsureOpen(); }

void ARCameraCapture::EnsureOpen() {
  if (opened_) return;
  // Set before the attempt, so a missing or refused camera is not tried again on later calls.
  opened_ = true;
  renderTexture = CameraUtility::CreateRenderTexture(engine::Screen::width(), engine::Screen::height());
  engine::CameraService& camera = engine::Services::Camera();
  devices = camera.Devices();
  if (!devices.empty() && camera.Open(0, engine::Screen::width(), engine::Screen::height())) device_ = 0;
  const bool live = device_ >= 0;
  if (engine::Image* image = webcamImage.get()) image->gameObject().SetActive(live);
  if (engine::GameObject* notice = noCameraNotice.get()) notice->SetActive(!live);
}

void ARCameraCapture::Play() {
  EnsureOpen();
  if (device_ >= 0) engine::Services::Camera().Start();
}

void ARCameraCapture::Stop() {
  if (device_ >= 0) engine::Services::Camera().Stop();
}

void ARCameraCapture::SwitchCamera() {
  EnsureOpen();
  // Switching goes between devices 0 and 1 only; further ones are not reached.
  if (devices.size() < 2 || device_ < 0) return;
  engine::CameraService& camera = engine::Services::Camera();
  const bool wasPlaying = camera.isPlaying();
  camera.Stop();
  const int next = device_ == 0 ? 1 : 0;
  if (!camera.Open(next, engine::Screen::width(), engine::Screen::height())) {
    // The other camera refused: stay with this one.
    camera.Open(device_, engine::Screen::width(), engine::Screen::height());
  } else {
    device_ = next;
  }
  if (wasPlaying) camera.Start();
  if (engine::Image* image = webcamImage.get()) {
    engine::Vec3 scale = image->transform().localScale();
    // Device 1 is shown mirrored. Taking the absolute value first makes the sign depend on the
    // device alone, not on how often it was switched.
    scale.x = device_ == 1 ? -std::fabs(scale.x) : std::fabs(scale.x);
    image->transform().SetLocalScale(scale);
  }
}

void ARCameraCapture::Update() {
  if (device_ < 0) return;
  engine::CameraService& camera = engine::Services::Camera();
  // Without a new frame the last published picture stays up.
  if (!camera.Poll()) return;
  const engine::PixelImage& frame = camera.latestFrame();
  engine::GeneratedPictures::Publish(kLivePicture, frame);
  FitPicture(frame.width(), frame.height());
  if (engine::Image* image = webcamImage.get()) image->picture = kLivePicture;
}

void ARCameraCapture::FitPicture(int frameWidth, int frameHeight) {
  engine::Image* image = webcamImage.get();
  if (!image || frameWidth <= 0 || frameHeight <= 0) return;
  const engine::GameObject* screen = image->gameObject().parent();
  const engine::Vec2 area = screen ? screen->transform().rectSize() : engine::Vec2{1440, 2560};
  // The larger ratio makes the frame cover the area without distortion, with the excess hanging
  // over. A 640x480 frame in 1440x2560 gives ratios 2.25 and 5.33, so it is drawn about 3413x2560.
  const float cover = std::max(area.x / static_cast<float>(frameWidth), area.y / static_cast<float>(frameHeight));
  image->transform().SetSizeDelta({static_cast<float>(frameWidth) * cover, static_cast<float>(frameHeight) * cover});
}

void ARCameraCapture::CaptureScreenshot() {
  CameraUtility* utility = CameraUtility::instance;
  if (!utility) return;
  EnsureOpen();
  if (TabUI* tabs = tabUI.get()) tabs->defaultTabIndex = kTabIndex;
  // The interface and the notice are hidden before the capture is requested, and stay so until the
  // callback brings them back.
  CameraUtility::SetInterfaceShown(uiTransforms, false);
  if (engine::GameObject* notice = noCameraNotice.get()) notice->SetActive(false);
  utility->CaptureScreenshot(
      renderTexture, true, [self = engine::Ref<ARCameraCapture>(this)](engine::PixelImage picture) {
        // The picture arrives through a callback, and this component may be gone by then.
        if (!self) return;
        CameraUtility::SaveAndTell(picture, self->noticeHost ? *self->noticeHost.get() : self->gameObject());
        CameraUtility::SetInterfaceShown(self->uiTransforms, true);
        // The notice comes back only if there is no open camera.
        if (engine::GameObject* notice = self->noCameraNotice.get()) notice->SetActive(self->device_ < 0);
      });
}

void ARCamera::OnEnable() {
  // Play opens the camera itself when needed, so this works whether or not the capture's Start has
  // run.
  if (ARCameraCapture* capture = arCameraCapture.get()) capture->Play();
}

void ARCamera::OnDisable() {
  if (ARCameraCapture* capture = arCameraCapture.get()) capture->Stop();
}
