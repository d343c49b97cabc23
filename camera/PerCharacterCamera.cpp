/*
 * A tap on a frame runs through three stages here: the interface is hidden, the frame's rectangle
 * is converted to target pixels, and the capture's callback passes the picture to Show. Show fits
 * it into the popup, brings the interface back and keeps the picture in shown_. SaveImage later
 * writes that same copy, so an enlarged picture is saved enlarged.
 */
#include "camera/PerCharacterCamera.h"

#include <cmath>

#include "camera/PerCharacterRect.h"
#include "camera/TextureUtility.h"
#include "data/ContentNames.h"
#include "data/Utility.h"
#include "engine/GameObject.h"
#include "engine/GeneratedPictures.h"
#include "engine/Screen.h"
#include "engine/Visuals.h"
#include "shell/SoundManager.h"
#include "ui/TabUI.h"
#include "ui/UI_PopupBehaviour.h"

void PerCharacterCamera::Awake() { instance = this; }

void PerCharacterCamera::OnDestroy() {
  // A newer instance may have registered itself in the meantime, and its registration must survive
  // the end of this one.
  if (instance == this) instance = nullptr;
}

void PerCharacterCamera::Start() { EnsureTarget(); }

void PerCharacterCamera::EnsureTarget() {
  if (!renderTexture)
    renderTexture = CameraUtility::CreateRenderTexture(engine::Screen::width(), engine::Screen::height());
}

PerCharacterCamera::Fit PerCharacterCamera::FitIntoResultArea(int width, int height) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // An empty picture leaves here with a zero size, before its height could be a divisor.
  if (width <= 0 || height <= 0) return {};
  const float r = w / h;
  // The ratio picks the side that limits the picture, here the width. 1730 × 800 exceeds 865 and
  // is shown at 865 × 400 with its pixels untouched.
  if (r >= kResultArea.x / kResultArea.y) {
    if (w > kResultArea.x) return {{kResultArea.x, h * kResultArea.x / w}, false};
    return {{kResultArea.x, std::floor(kResultArea.x / r)}, true};
  }
  // Here the height limits: 400 × 300 is lower than 425, so it is resampled to 566 × 425, the
  // width rounded down to whole pixels.
  if (h > kResultArea.y) return {{w * kResultArea.y / h, kResultArea.y}, false};
  return {{std::floor(r * kResultArea.y), kResultArea.y}, true};
}

void PerCharacterCamera::OnCharacterClicked(PerCharacterRect& charObj) {
  CameraUtility* utility = CameraUtility::instance;
  engine::GameObject* frame = charObj.targetRect.get();
  if (!utility || !frame) return;
  EnsureTarget();
  if (TabUI* tabs = tabUI.get()) tabs->defaultTabIndex = kTabIndex;
  CameraUtility::SetInterfaceShown(uiTransforms, false);
  SoundManager::Instance().PlaySound(SoundManager::SoundType::SFX, ContentNames::shutterSound);
  // The frame's rectangle in world units (reference-canvas pixels), then in the target's pixels.
  const Utility::ScreenRect box = Utility::RectToScreenSpace(frame->transform());
  // The width's factor serves both axes, so the rectangle keeps its proportions.
  const float toPixels = static_cast<float>(renderTexture.width) / Utility::baseW;
  const CaptureRect rect{box.position.x * toPixels, box.position.y * toPixels, box.size.x * toPixels,
                         box.size.y * toPixels};
  utility->CaptureScreenshot(rect, renderTexture, false,
                             [self = engine::Ref<PerCharacterCamera>(this)](engine::PixelImage picture) {
                               if (self) self->Show(std::move(picture));
                             });
}

void PerCharacterCamera::Show(engine::PixelImage picture) {
  const Fit fit = FitIntoResultArea(picture.width(), picture.height());
  if (fit.resampled)
    picture = Utility::ResizeTexture(picture, static_cast<int>(fit.shown.x), static_cast<int>(fit.shown.y),
                                     Utility::ImageFilterMode::Biliner);
  // The move empties `picture`, so the lines below must read shown_.
  shown_ = std::move(picture);
  engine::GeneratedPictures::Publish(kFramedPicture, shown_);
  if (engine::Image* image = resultImage.get()) {
    image->transform().SetSizeDelta(fit.shown);
    image->picture = kFramedPicture;
  }
  CameraUtility::SetInterfaceShown(uiTransforms, true);
  if (UI_PopupBehaviour* pop = capturePopup.get()) pop->OpenPopup();
}

void PerCharacterCamera::SaveImage() {
  if (shown_.width() <= 0) return;
  CameraUtility::SaveAndTell(shown_, capturePopup ? capturePopup->gameObject() : gameObject());
}
