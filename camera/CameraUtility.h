#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/PixelImage.h"

// A render target to capture from: its size, 8 bits a channel with alpha. Photos keep their
// gradients at 32 bits, where the 16-bit formats would band them.
struct RenderTexture {
  int width = 0, height = 0;
  explicit operator bool() const { return width > 0 && height > 0; }
};

// A capture rectangle in pixels of a render target, origin at its bottom-left corner.
struct CaptureRect {
  float x = 0, y = 0, width = 0, height = 0;
};

// The camera's shared steps: render targets, the end-of-frame read, the shutter click, saving into
// the gallery and opening it. One per scene.
class CameraUtility : public engine::Component {
 public:
  static inline CameraUtility* instance = nullptr;
  using CaptureCallback = std::function<void(engine::PixelImage)>;

  // Every picture of the camera goes into this album.
  static constexpr const char* kAlbum = "Nubling";
  // The product name that starts every saved picture's name.
  static constexpr const char* kProductName = "Nubling";

  static RenderTexture CreateRenderTexture(int width, int height);
  // The whole target, or a rectangle of it (cut to the target), read once the frame is complete;
  // the callback gets the picture.
  void CaptureScreenshot(const RenderTexture& renderTexture, bool playShutterSound, CaptureCallback callback);
  void CaptureScreenshot(float x, float y, float width, float height, const RenderTexture& renderTexture,
                         bool playShutterSound, CaptureCallback callback);
  void CaptureScreenshot(CaptureRect rect, const RenderTexture& renderTexture, bool playShutterSound,
                         CaptureCallback callback);
  // Encodes the picture as PNG and saves it into the album, named "{product}_Capture{n}_{local time}.png"
  // when no name is given. False when it was not saved.
  static bool SaveImage(const engine::PixelImage& image, const std::optional<std::string>& filenameFormatted,
                        const std::string& album);
  static void OpenGallery();
  // The device's own shutter click: on a desktop, the game's shutter sound.
  static void PlayShutterSound();

  // "{0}_Capture{1}_{2}.png" with the product name, the gallery's counter slot "{0}" and the local
  // time "yyyy-MM-dd_HH-mm-ss".
  static std::string DefaultFileName();
  // The rectangle cut to a target of that size.
  static CaptureRect Clamped(CaptureRect rect, const RenderTexture& renderTexture);
  // The part of the picture within the rectangle, its size floored.
  static engine::PixelImage Crop(const engine::PixelImage& image, CaptureRect rect);

  // Hides (or shows again) the interface pieces a capture leaves out.
  static void SetInterfaceShown(const std::vector<engine::Ref<engine::GameObject>>& pieces, bool shown);
  // Saves with the default name and tells the player whether it worked: "Capture Saved", or that
  // the picture was not saved.
  static bool SaveAndTell(const engine::PixelImage& image, engine::GameObject& noticeHost);

 protected:
  void Awake() override;
  void OnDestroy() override;
};
