#pragma once
#include <vector>

namespace engine {
class GameObject;
}
class CameraPopup;
class RoomManager;

namespace CameraScene {
// Names of the camera's objects that tests and tools reach, under the canvas.
inline constexpr const char* kPopup = "Canvas/CameraPopup";
inline constexpr const char* kFrameTab = "Canvas/CameraPopup/Panel/FrameTab";
inline constexpr const char* kFrames = "Canvas/CameraPopup/Panel/FrameTab/Frames";
inline constexpr const char* kShotShutter = "Canvas/CameraPopup/Panel/ShotTab/Shutter";
inline constexpr const char* kPanoramaShutter = "Canvas/CameraPopup/Panel/PanoramaTab/Shutter";
inline constexpr const char* kLiveTab = "Canvas/CameraPopup/Panel/LiveTab";
inline constexpr const char* kLivePicture = "Canvas/CameraPopup/Panel/LiveTab/Screen/Webcam";
inline constexpr const char* kNoCamera = "Canvas/CameraPopup/Panel/LiveTab/NoCamera";
inline constexpr const char* kStickers = "Canvas/CameraPopup/Panel/LiveTab/Stickers";
inline constexpr const char* kLiveShutter = "Canvas/CameraPopup/Panel/LiveTab/Controls/Shutter";
inline constexpr const char* kSwitch = "Canvas/CameraPopup/Panel/LiveTab/Controls/Switch";
inline constexpr const char* kGallery = "Canvas/CameraPopup/Panel/Gallery";
inline constexpr const char* kTabBar = "Canvas/CameraPopup/Panel/TabBar";
inline constexpr const char* kCapturePopup = "Canvas/CameraPopup/CapturePopup";
inline constexpr const char* kCaptureSave = "Canvas/CameraPopup/CapturePopup/Panel/Buttons/Save";
// The tab buttons, by tab number.
inline constexpr const char* kTabButtons[] = {
    "Canvas/CameraPopup/Panel/TabBar/Frame", "Canvas/CameraPopup/Panel/TabBar/Shot",
    "Canvas/CameraPopup/Panel/TabBar/Panorama", "Canvas/CameraPopup/Panel/TabBar/Live"};
}  // namespace CameraScene

// The camera popup over the main scene's `canvas`, with the scene's camera utility; `room` is the
// room it photographs, and `sceneInterface` the scene's own controls, hidden while it is open.
// Closed at start.
CameraPopup& BuildCameraPopup(engine::GameObject& canvas, RoomManager& room,
                              const std::vector<engine::GameObject*>& sceneInterface);

// Every main scene built from now on gets the camera popup, opened by the scene's camera control.
void RegisterCameraPopup();
