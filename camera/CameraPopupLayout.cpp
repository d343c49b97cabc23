#include "camera/CameraPopupLayout.h"

#include <string>

#include "camera/ARCameraCapture.h"
#include "camera/ARCamera_Sticker.h"
#include "camera/CameraPopup.h"
#include "camera/CameraUtility.h"
#include "camera/PanoramaCapture.h"
#include "camera/PerCharacterCamera.h"
#include "camera/PerCharacterGenerator.h"
#include "camera/PerCharacterRect.h"
#include "camera/ScreenCapture.h"
#include "data/ContentNames.h"
#include "engine/Button.h"
#include "engine/RectMask.h"
#include "engine/Visuals.h"
#include "screens/MainSceneControls.h"
#include "screens/MainSceneLayout.h"
#include "screens/room/RoomManager.h"
#include "ui/PublicTemplates.h"
#include "ui/TabUI.h"
#include "ui/UiBuild.h"

using ContentNames::Layout;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr float kTabBarHeight = 150;
constexpr float kTabWidth = 310;        // the compact look, widened for a caption of six syllables
constexpr float kTabBarMargin = 230;    // below the close button in the corner
constexpr float kControlsMargin = 180;  // above the phone's home gesture area
constexpr Vec2 kShutterSize{240, 240};  // the one action of a tab: bigger than any button
constexpr Vec2 kSideButtonSize{170, 170};
constexpr float kSideButtonInset = 240;   // from the screen's side to the side buttons' centres
constexpr Vec2 kThumbnailSize{240, 240};  // the last picture, beside the shutter
constexpr Vec2 kStickerSize{300, 300};    // with their transparent margins
constexpr Vec2 kStickerHandleSize{110, 110};
constexpr Vec2 kFrameHandleSize{100, 100};
constexpr float kStickerSpacing = 340;   // the stickers start in two rows over the screen's middle
constexpr float kNoCameraLift = 700;     // the notice over the top third, clear of the stickers
constexpr Vec2 kNoCameraBox{1200, 320};  // two lines of body text on a panel

// A round picture button that does one thing.
engine::Button& IconButton(GameObject& parent, const std::string& name, std::string_view picture, Vec2 anchor,
                           Vec2 offset, Vec2 size, std::function<void()> onClick) {
  GameObject& o = UiBuild::Rect(parent, name, anchor, offset, size);
  UiBuild::AddImage(o, Theme::kWhite, std::string(picture)).preserveAspect = true;
  auto& button = o.AddComponent<engine::Button>();
  button.onClick.AddListener(std::move(onClick));
  return button;
}

// A shutter at the bottom centre of a tab.
GameObject& Shutter(GameObject& tab, std::function<void()> onClick) {
  return IconButton(tab, "Shutter", ContentNames::cameraShutterPicture, {0.5f, 0},
                    {0, kControlsMargin + kShutterSize.y / 2}, kShutterSize, std::move(onClick))
      .gameObject();
}

PerCharacterRect& FrameTemplate(GameObject& content) {
  GameObject& frame = UiBuild::Rect(content, "Frame", {0, 0}, {0, 0}, {100, 100});
  engine::Image& outline = UiBuild::AddImage(frame, Theme::kWhite, std::string(ContentNames::cameraFramePicture));
  outline.slice = engine::SliceBorders{40, 40, 40, 40};  // the rounded corners keep their shape
  auto& rect = frame.AddComponent<PerCharacterRect>();
  rect.targetRect = &frame;
  rect.parentTransform = &content;
  GameObject& handle = UiBuild::Rect(frame, "Handle", {0, 1}, {0, 0}, kFrameHandleSize);
  UiBuild::AddImage(handle, Theme::kWhite,
                    std::string(ContentNames::cameraHandlePicture));  // its drags resize the frame
  rect.leftTopTransform = &handle;
  frame.SetActive(false);
  return rect;
}

// The stickers, two rows over the middle of the screen; returns their handles (interface pieces).
std::vector<GameObject*> Stickers(GameObject& area) {
  std::vector<GameObject*> handles;
  const size_t count = ContentNames::cameraStickerPictures.size();
  const size_t perRow = (count + 1) / 2;
  for (size_t i = 0; i < count; ++i) {
    const float column = static_cast<float>(i % perRow) - static_cast<float>(perRow - 1) / 2;
    const float row = i < perRow ? 0.5f : -0.5f;
    std::string picture(ContentNames::cameraStickerPictures[i]);
    GameObject& s = UiBuild::Rect(area, "Sticker " + std::to_string(i + 1), {0.5f, 0.5f},
                                  {column * kStickerSpacing, row * kStickerSpacing}, kStickerSize);
    UiBuild::AddImage(s, Theme::kWhite, picture).preserveAspect = true;
    auto& sticker = s.AddComponent<ARCamera_Sticker>();
    sticker.sticker = &s;
    sticker.parentTransform = &area;
    GameObject& handle = UiBuild::Rect(s, "Handle", {1, 1}, {0, 0}, kStickerHandleSize);
    UiBuild::AddImage(handle, Theme::kWhite, std::string(ContentNames::cameraHandlePicture));
    auto& turn = handle.AddComponent<ARCamera_StickerRotateScaleButton>();
    turn.sticker = &s;
    turn.rotationScaleButton = &handle;
    handles.push_back(&handle);
  }
  return handles;
}

// The popup that shows a framed shot in its 865 × 425 area, to save or let go.
UI_PopupBehaviour& CapturePopup(GameObject& host, PerCharacterCamera& camera) {
  auto& pop = UiBuild::MakePopup<UI_Popup>(host, "CapturePopup",
                                           {.size = Theme::PopupSize::Result, .title = Layout::captureTitle});
  GameObject& panel = UiBuild::PanelOf(pop);
  GameObject& area = UiBuild::Box(panel, "Result", PerCharacterCamera::kResultArea);
  GameObject& picture = UiBuild::Rect(area, "Picture", {0.5f, 0.5f}, {0, 0}, PerCharacterCamera::kResultArea);
  camera.resultImage = &UiBuild::AddImage(picture, Theme::kWhite);
  GameObject& buttons = UiBuild::Line(panel, "Buttons", Theme::Look(Theme::ButtonSize::Regular).size.y);
  pop.backButton =
      &UiBuild::Button(buttons, "Close", {Theme::Tone::Peach}, Layout::buttonClose, [&pop] { pop.ClosePopup(); });
  UiBuild::Button(buttons, "Save", {Theme::Tone::Mint}, Layout::buttonSave, [&camera] { camera.SaveImage(); });
  camera.capturePopup = &pop;
  return pop;
}

}  // namespace

CameraPopup& BuildCameraPopup(GameObject& canvas, RoomManager& room, const std::vector<GameObject*>& sceneInterface) {
  canvas.AddComponent<CameraUtility>();
  GameObject& root = UiBuild::Stretch(canvas, "CameraPopup");
  root.SetActive(false);  // wakes as it first opens
  // No dim: every tab but the live one photographs the room behind, which must stay in view and
  // keep panning under a drag.
  GameObject& panel = UiBuild::Stretch(root, "Panel");
  auto& popup = UiBuild::AddClosedPopup<CameraPopup>(root, panel);
  PublicTemplates::UsualAnimations(popup);
  popup.roomManager = &room;
  popup.sceneInterface.assign(sceneInterface.begin(), sceneInterface.end());
  auto& tabs = panel.AddComponent<TabUI>();
  tabs.defaultTabIndex = ScreenCapture::kTabIndex;  // the room shot: the most used

  // The scene's controls are hidden while the popup is open; a picture leaves out the popup's own.
  std::vector<engine::Ref<GameObject>> interface;
  GameObject* strip = room.roomImage ? &room.roomImage->gameObject() : nullptr;

  // Tab 3, back of all: the live picture covers the screen, the stickers lie on it.
  GameObject& live = UiBuild::Stretch(panel, "LiveTab");
  GameObject& screen = UiBuild::Stretch(live, "Screen");
  screen.AddComponent<engine::RectMask>();
  GameObject& webcam = UiBuild::Rect(screen, "Webcam", {0.5f, 0.5f}, {0, 0}, {1440, 2560});
  auto& liveCapture = live.AddComponent<ARCameraCapture>();
  liveCapture.webcamImage = &UiBuild::AddImage(webcam, Theme::kWhite);
  liveCapture.webcamImage->raycastTarget = false;
  live.AddComponent<ARCamera>().arCameraCapture = &liveCapture;
  GameObject& stickerArea = UiBuild::Stretch(live, "Stickers");
  const std::vector<GameObject*> handles = Stickers(stickerArea);
  GameObject& noCamera = UiBuild::Rect(live, "NoCamera", {0.5f, 0.5f}, {0, kNoCameraLift}, kNoCameraBox);
  UiBuild::AddPanel(noCamera).raycastTarget = false;
  engine::Label& why = UiBuild::Text(noCamera, "Text", Theme::Text::Body, Layout::cameraNoCamera,
                                     kNoCameraBox - Vec2{2 * Theme::kPanelPadding, 2 * Theme::kPanelPadding});
  why.transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  why.transform().SetAnchoredPosition({0, 0});
  liveCapture.noCameraNotice = &noCamera;
  GameObject& controls = UiBuild::Stretch(live, "Controls");
  Shutter(controls, [&liveCapture] { liveCapture.CaptureScreenshot(); });
  IconButton(controls, "Switch", ContentNames::cameraSwitchPicture, {1, 0},
             {-kSideButtonInset, kControlsMargin + kShutterSize.y / 2}, kSideButtonSize,
             [&liveCapture] { liveCapture.SwitchCamera(); });

  // Tab 0: a frame over each Nubling, scrolling with the room.
  GameObject& frameTab = UiBuild::Stretch(panel, "FrameTab");
  GameObject& frames = UiBuild::Rect(frameTab, "Frames", {0.5f, 0.5f}, {0, 0},
                                     strip ? strip->transform().sizeDelta() : Vec2{2880, 2560});
  auto& generator = frameTab.AddComponent<PerCharacterGenerator>();
  generator.roomManager = &room;
  generator.backgroundContentPanel = strip;
  generator.cameraContentPanel = &frames;
  generator.templateButton = &FrameTemplate(frames);
  auto& framed = panel.AddComponent<PerCharacterCamera>();
  framed.tabUI = &tabs;

  // Tabs 1 and 2: a shutter each.
  GameObject& shotTab = UiBuild::Stretch(panel, "ShotTab");
  auto& shot = shotTab.AddComponent<ScreenCapture>();
  Shutter(shotTab, [&shot] { shot.Capture(); });
  GameObject& panoramaTab = UiBuild::Stretch(panel, "PanoramaTab");
  auto& panorama = panoramaTab.AddComponent<PanoramaCapture>();
  panorama.contentTransform = strip;
  Shutter(panoramaTab, [&panorama] { panorama.Capture(); });

  // Over every tab: the tab bar with the way out, the album, the last picture.
  GameObject& bar = UiBuild::Band(panel, "TabBar", UiBuild::Edge::Top, kTabBarHeight, kTabBarMargin);
  const ContentNames::LayoutPhrase captions[] = {Layout::cameraTabFrame, Layout::cameraTabShot,
                                                 Layout::cameraTabPanorama, Layout::cameraTabLive};
  const char* names[] = {"Frame", "Shot", "Panorama", "Live"};
  GameObject* panels[] = {&frameTab, &shotTab, &panoramaTab, &live};
  for (int i = 0; i < 4; ++i) {
    auto& button = UiBuild::Button(bar, names[i], {Theme::Tone::Sky, Theme::ButtonSize::Compact}, captions[i]);
    button.transform().SetSizeDelta({kTabWidth, Theme::Look(Theme::ButtonSize::Compact).size.y});
    tabs.tabs.push_back({&button, {}, {panels[i]}});
  }
  GameObject& close = UiBuild::CloseButton(panel, [&popup] { popup.ClosePopup(); }).gameObject();
  popup.backButton = close.GetComponent<engine::Button>();
  GameObject& gallery = IconButton(panel, "Gallery", ContentNames::cameraGalleryPicture, {0, 0},
                                   {kSideButtonInset, kControlsMargin + kShutterSize.y / 2}, kSideButtonSize,
                                   [] { CameraUtility::OpenGallery(); })
                            .gameObject();
  GameObject& thumbnail = UiBuild::Rect(panel, "LastPicture", {1, 0},
                                        {-kSideButtonInset, kControlsMargin + kShutterSize.y / 2}, kThumbnailSize);
  engine::Image& last = UiBuild::AddImage(thumbnail, Theme::kClear);  // shows once there is a picture
  last.preserveAspect = true;
  last.raycastTarget = false;
  CapturePopup(root, framed);

  // What every picture leaves out: the popup's controls.
  for (GameObject* piece : {&bar, &close, &gallery, &thumbnail}) interface.emplace_back(piece);
  for (GameObject* tab : {&shotTab, &panoramaTab}) interface.emplace_back(tab->FindInDescendants("Shutter"));
  interface.emplace_back(&controls);
  for (ScreenCapture* capture : {static_cast<ScreenCapture*>(&shot), static_cast<ScreenCapture*>(&panorama)}) {
    capture->uiTransforms = interface;
    capture->tabUI = &tabs;
    capture->resultImage = &last;
    capture->noticeHost = &root;
  }
  framed.uiTransforms = interface;
  framed.uiTransforms.emplace_back(&frames);  // the framed shot shows the room alone
  liveCapture.uiTransforms = interface;
  for (GameObject* handle : handles) liveCapture.uiTransforms.emplace_back(handle);
  liveCapture.tabUI = &tabs;
  liveCapture.noticeHost = &root;
  return popup;
}

void RegisterCameraPopup() {
  SetMainSceneAddition("Camera", [](GameObject& canvas, RoomManager& room, MainSceneControls& controls) {
    // The scene's own controls stay out of every picture.
    CameraPopup& popup =
        BuildCameraPopup(canvas, room, {canvas.Find("TopBar"), canvas.Find("Dock"), canvas.Find("Controls")});
    controls.Bind(MainSceneControl::Camera, [&popup] { popup.OpenPopup(); });
  });
}
