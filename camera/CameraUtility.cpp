/*
 * Carries a picture from the frame request to the album. The CaptureScreenshot overloads meet in
 * the one taking a CaptureRect, which clamps the rectangle, requests a frame and later hands the
 * crop to the caller's callback. Saving is a separate step that the caller starts: SaveAndTell
 * goes through SaveImage, which encodes before it reaches the gallery, and then shows a notice.
 * The static instance is set in Awake and cleared in OnDestroy.
 */
#include "camera/CameraUtility.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "data/ContentNames.h"
#include "engine/FrameCapture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PngBytes.h"
#include "engine/Services.h"
#include "engine/WallClock.h"
#include "shell/AppManager.h"
#include "shell/SoundManager.h"
#include "ui/UiBuild.h"

void CameraUtility::Awake() { instance = this; }

void CameraUtility::OnDestroy() {
  // If another CameraUtility woke before this one was destroyed, instance already points to that
  // one and must stay.
  if (instance == this) instance = nullptr;
}

RenderTexture CameraUtility::CreateRenderTexture(int width, int height) {
  // At least one pixel a side, so the result always passes RenderTexture's bool test: (0, -5)
  // becomes 1 × 1.
  return {std::max(width, 1), std::max(height, 1)};
}

CaptureRect CameraUtility::Clamped(CaptureRect rect, const RenderTexture& renderTexture) {
  const float xMin = std::max(rect.x, 0.0f), yMin = std::max(rect.y, 0.0f);
  const float xMax = std::min(rect.x + rect.width, static_cast<float>(renderTexture.width));
  const float yMax = std::min(rect.y + rect.height, static_cast<float>(renderTexture.height));
  // On a target 1440 wide, x = -10 with width 100 becomes x = 0 with width 90. A rectangle wholly
  // outside, such as x = 1500, gets width 0 instead of a negative one.
  return {xMin, yMin, std::max(xMax - xMin, 0.0f), std::max(yMax - yMin, 0.0f)};
}

engine::PixelImage CameraUtility::Crop(const engine::PixelImage& image, CaptureRect rect) {
  // The corner is truncated and the size floored: x = 10.6 with width 20.9 copies columns 10 to
  // 29. There is no bounds check here, so the rectangle must already be clamped to the picture.
  const int w = static_cast<int>(std::floor(rect.width)), h = static_cast<int>(std::floor(rect.height));
  const int x0 = static_cast<int>(rect.x), y0 = static_cast<int>(rect.y);
  engine::PixelImage cut(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) cut.SetPixel(x, y, image.GetPixel(x0 + x, y0 + y));
  return cut;
}

void CameraUtility::CaptureScreenshot(const RenderTexture& renderTexture, bool playShutterSound,
                                      CaptureCallback callback) {
  CaptureScreenshot(
      CaptureRect{0, 0, static_cast<float>(renderTexture.width), static_cast<float>(renderTexture.height)},
      renderTexture, playShutterSound, std::move(callback));
}

void CameraUtility::CaptureScreenshot(float x, float y, float width, float height, const RenderTexture& renderTexture,
                                      bool playShutterSound, CaptureCallback callback) {
  CaptureScreenshot(CaptureRect{x, y, width, height}, renderTexture, playShutterSound, std::move(callback));
}

void CameraUtility::CaptureScreenshot(CaptureRect rect, const RenderTexture& renderTexture, bool playShutterSound,
                                      CaptureCallback callback) {
  // Worked out now and captured by value, because the frame arrives later. If this component is
  // gone by then, the callback is not called, so nothing a caller does there, such as restoring a
  // layout, will run.
  const CaptureRect cut = Clamped(rect, renderTexture);
  engine::Ref<CameraUtility> self = this;
  engine::FrameCapture::Request(
      world(), renderTexture.width, renderTexture.height,
      [self, cut, playShutterSound, callback = std::move(callback)](engine::PixelImage frame) {
        // The scene may have gone while the frame ended.
        if (!self) return;
        if (playShutterSound) PlayShutterSound();
        if (callback) callback(Crop(frame, cut));
      });
}

std::string CameraUtility::DefaultFileName() {
  // Local time is kept on the UTC time line, shifted: its calendar fields read as UTC ones.
  const std::time_t local = std::chrono::system_clock::to_time_t(engine::WallClock::NowLocal());
  std::tm fields{};
  gmtime_r(&local, &fields);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &fields);
  return std::string(kProductName) + "_Capture{0}_" + stamp + ".png";
}

bool CameraUtility::SaveImage(const engine::PixelImage& image, const std::optional<std::string>& filenameFormatted,
                              const std::string& album) {
  const std::optional<std::string> png = engine::EncodePng(image);
  if (!png) return false;
  return engine::Services::Gallery().Save(*png, album, filenameFormatted.value_or(DefaultFileName())).has_value();
}

void CameraUtility::OpenGallery() { engine::Services::Gallery().OpenAlbum(kAlbum); }

void CameraUtility::PlayShutterSound() {
  const ContentNames::SoundName& shutter = ContentNames::shutterSound;
  engine::Log::Info("Shutter Sount ID : " + std::string(shutter.file));
  SoundManager::Instance().PlaySound(SoundManager::SoundType::SFX, shutter);
}

void CameraUtility::SetInterfaceShown(const std::vector<engine::Ref<engine::GameObject>>& pieces, bool shown) {
  // Empty references are skipped, so a list may hold pieces that were not found or no longer
  // exist.
  for (const auto& piece : pieces)
    if (engine::GameObject* o = piece.get()) o->SetActive(shown);
}

bool CameraUtility::SaveAndTell(const engine::PixelImage& image, engine::GameObject& noticeHost) {
  // False covers both a failed encoding and a failed gallery save; the notice appears either way.
  const bool saved = SaveImage(image, std::nullopt, kAlbum);
  AppManager::Instance().CreateNoticePop(
      UiBuild::Phrase(saved ? ContentNames::Layout::captureSaved : ContentNames::Layout::capturePictureNotSaved),
      &noticeHost, nullptr, "");
  return saved;
}
