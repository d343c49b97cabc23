/*
 * Capture starts the shot through TakePicture and ends it in Finish, which the utility's callback
 * reaches with the picture. The interface stays hidden between the two, so a callback passed to
 * TakePicture has to lead to showing it again.
 */
#include "camera/ScreenCapture.h"

#include "data/ContentNames.h"
#include "engine/GameObject.h"
#include "engine/GeneratedPictures.h"
#include "engine/Screen.h"
#include "engine/Visuals.h"
#include "shell/SoundManager.h"
#include "ui/TabUI.h"

void ScreenCapture::Start() { EnsureTarget(); }

void ScreenCapture::EnsureTarget() {
  // Start and each capture both come through here; an existing target keeps its size and
  // rectangle.
  if (renderTexture) return;
  rect = {0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
  renderTexture = CameraUtility::CreateRenderTexture(static_cast<int>(rect.width), static_cast<int>(rect.height));
}

void ScreenCapture::Capture() {
  TakePicture(kTabIndex, [self = engine::Ref<ScreenCapture>(this)](engine::PixelImage picture) {
    if (self) self->Finish(picture);
  });
}

void ScreenCapture::TakePicture(int tab, CameraUtility::CaptureCallback then) {
  // Leaving before anything is hidden matters, as without a utility no callback would bring the
  // interface back.
  CameraUtility* utility = CameraUtility::instance;
  if (!utility) return;
  EnsureTarget();
  // The popup reopens on the tab its last picture was taken with.
  if (TabUI* tabs = tabUI.get()) tabs->defaultTabIndex = tab;
  CameraUtility::SetInterfaceShown(uiTransforms, false);
  SoundManager::Instance().PlaySound(SoundManager::SoundType::SFX, ContentNames::shutterSound);
  utility->CaptureScreenshot(rect, renderTexture, false, std::move(then));
}

void ScreenCapture::Finish(const engine::PixelImage& picture) {
  CameraUtility::SaveAndTell(picture, noticeHost ? *noticeHost.get() : gameObject());
  engine::GeneratedPictures::Publish(kResultPicture, picture);
  if (engine::Image* image = resultImage.get()) {
    image->picture = kResultPicture;
    // Opaque white replaces whatever colour the image had before its first picture.
    image->color = {1, 1, 1, 1};
  }
  CameraUtility::SetInterfaceShown(uiTransforms, true);
}
