// The camera popup driven the way a player uses it: each tab takes its picture into the album, the
// live camera with its stickers, the framed shot of one Nubling, the panorama of the whole room.
#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>

#include "camera/ARCameraCapture.h"
#include "camera/ARCamera_Sticker.h"
#include "camera/PerCharacterCamera.h"
#include "camera/PerCharacterRect.h"
#include "engine/Transform.h"
#include "screens/room/RoomSceneLayout.h"
#include "tests/camera/CameraFixture.h"
#include "ui/UiBuild.h"

namespace {

using engine::Rgba8;
using engine::SyntheticCamera;
using engine::Vec2;

// The two names differ only in the counter, because the fixture's clock stands at one second.
constexpr const char* kFirstShot = "Nubling_Capture1_2026-12-23_09-00-00.png";
constexpr const char* kSecondShot = "Nubling_Capture2_2026-12-23_09-00-00.png";

// Compares each colour channel on its own within the tolerance; alpha is not looked at.
bool Near(Rgba8 a, Rgba8 b, int tolerance = 8) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

TEST_F(CameraTest, OpeningHidesTheRoomsBubblesAndTheScenesControlsAndClosingBringsThemBack) {
  OpenCamera();
  // The lookup throws unless the room holds an instance of Dustbun, which OpenCamera collected
  // after loading the scene.
  Room_Nubling& piece = *RoomManager::instance->nublingInstances.at(DB::nubling.Get("Dustbun"));
  EXPECT_FALSE(piece.interactionVisibleToggle->activeSelf());
  for (const char* control : {"Canvas/TopBar", "Canvas/Dock", "Canvas/Controls"})
    EXPECT_FALSE(Named(control).activeSelf());
  // Half a second of frames follows, so the checks below see the popup after it has had time to
  // close.
  engine::Application::onBack().Invoke();  // the back press closes it, as its close button does
  StepSeconds(0.5);
  EXPECT_FALSE(popup->isOpend());
  EXPECT_TRUE(piece.interactionVisibleToggle->activeSelf());
  for (const char* control : {"Canvas/TopBar", "Canvas/Dock", "Canvas/Controls"})
    EXPECT_TRUE(Named(control).activeSelf());
}

TEST_F(CameraTest, TheRoomShotSavesTheScreenWithoutTheInterfaceNumberedWithinTheSameSecond) {
  OpenCamera();
  std::optional<engine::PixelImage> asShown;
  // The request is answered while the world steps, which is why the result is checked only after
  // the next Step. The callback writes to a local variable, so it must have run before this test
  // returns. This capture includes the camera's interface and serves as the counterpart of the
  // saved picture.
  engine::FrameCapture::Request(world, kScreen.x, kScreen.y, [&](engine::PixelImage p) { asShown = std::move(p); });
  world.Step();
  ASSERT_TRUE(asShown);

  Tap(Named(CameraScene::kShotShutter));
  EXPECT_TRUE(Named(CameraScene::kTabBar).activeSelf()) << "the interface is back once the picture is taken";
  EXPECT_EQ(Notice(), UiBuild::Phrase(ContentNames::Layout::captureSaved));
  DismissNotice();
  // The second shot falls within the same clock second, so only the counter keeps it from taking
  // the first one's name.
  Tap(Named(CameraScene::kShotShutter));
  ASSERT_EQ(Saved(), (std::vector<std::string>{kFirstShot, kSecondShot}));

  const engine::PixelImage shot = SavedPicture(kFirstShot);
  ASSERT_EQ(shot.width(), kScreen.x);
  ASSERT_EQ(shot.height(), kScreen.y);
  // A picture of one flat colour counts 1, so a capture that drew nothing fails here although its
  // size is right.
  EXPECT_GT(Colours(shot), 100u) << "the room, not a blank picture";
  // Where the camera's own controls are shown, the picture has the room instead.
  for (const char* piece : {CameraScene::kTabButtons[1], CameraScene::kGallery}) {
    // Both pictures have the size of the screen, so At leads the same canvas point to the same
    // pixel in each: (720, 1280) becomes (180, 320). A control left in the saved picture would
    // make the two pixels equal.
    const Vec2 at = Centre(Named(piece));
    EXPECT_NE(At(shot, at), At(*asShown, at)) << piece;
  }
  EXPECT_TRUE(mixer.plays().size() > 0);
}

TEST_F(CameraTest, APanoramaIsTheWholeStripTurnedBackUprightAndTheRoomReturnsToItsPlace) {
  OpenCamera();
  // Red at the strip's left end, blue at its right end.
  engine::GameObject& strip = Named(RoomScene::kRoomStrip);
  // The coloured bars are children of the strip, so they move, scale and turn with it and mark its
  // two ends in the picture.
  for (auto [name, anchor, colour] : {std::tuple{"LeftEnd", 0.0f, engine::Color{1, 0, 0, 1}},
                                      std::tuple{"RightEnd", 1.0f, engine::Color{0, 0, 1, 1}}}) {
    engine::GameObject& end = UiBuild::Rect(strip, name, {anchor, 0.5f}, {0, 0}, {240, 2560});
    UiBuild::AddImage(end, colour);
  }
  // An offset other than 0 tells a strip put back where it was from one merely reset, and it keeps
  // the left end from being in view by chance.
  strip.transform().SetAnchoredPosition({-500, 0});  // scrolled towards its right end
  // Taken before the shutter, for the comparison at the end: the capture must leave position,
  // scale and turn exactly as they were.
  const engine::Vec3 scale = strip.transform().localScale(), turn = strip.transform().localEulerAngles();

  ChooseTab(2);
  Tap(Named(CameraScene::kPanoramaShutter));
  ASSERT_EQ(Saved(), std::vector<std::string>{kFirstShot});
  const engine::PixelImage panorama = SavedPicture(kFirstShot);
  // A 360 × 640 screen gives a panorama of 640 × 360.
  ASSERT_EQ(panorama.width(), kScreen.y) << "turned upright: as wide as the screen is tall";
  ASSERT_EQ(panorama.height(), kScreen.x);
  const int middle = panorama.height() / 2;
  // Samples the fifth column from each side, 4 and 635, at half height. A turn in the wrong
  // direction would leave the picture upside down, with red and blue swapped.
  EXPECT_TRUE(Near(panorama.GetPixel(4, middle), {255, 0, 0, 255})) << "the left end on the left";
  EXPECT_TRUE(Near(panorama.GetPixel(panorama.width() - 5, middle), {0, 0, 255, 255})) << "the right end on the right";
  EXPECT_GT(Colours(panorama), 100u);

  EXPECT_EQ(strip.transform().anchoredPosition().x, -500);
  EXPECT_EQ(strip.transform().localScale().x, scale.x);
  EXPECT_EQ(strip.transform().localScale().y, scale.y);
  EXPECT_EQ(strip.transform().localEulerAngles().z, turn.z);
}

TEST_F(CameraTest, TheLiveShotHoldsTheCameraPictureWithAStickerWhereItWasDraggedTurnedAndScaled) {
  OpenCamera();
  ChooseTab(3);
  ASSERT_TRUE(camera->isPlaying()) << "the stream runs while the tab is shown";
  EXPECT_FALSE(Named(CameraScene::kNoCamera).activeSelf());

  engine::GameObject& sticker = *Named(CameraScene::kStickers).child(0);
  const Vec2 start = Centre(sticker);
  // The sticker needs plain camera picture around it, because the pixels at its centre and just
  // below it are compared with the camera's colours later.
  Vec2 by{400, -700};  // clear of the other stickers
  Drag(start, start + by);
  const Vec2 placed = Centre(sticker);
  EXPECT_NEAR(placed.x, start.x + by.x, 25) << "the drag threshold may keep back a little";
  EXPECT_NEAR(placed.y, start.y + by.y, 25);

  // The handle on the corner, dragged twice as far out on the same diagonal: the same turn, twice the size.
  engine::GameObject& handle = *sticker.FindInDescendants("Handle");
  const Vec2 corner = Centre(handle);
  // Doubling the vector from the sticker's centre to the handle keeps its direction and doubles
  // its length. Size and turn are thus tested in one gesture: the scale goes from 1 to 2 and the
  // angle stays at 0.
  const Vec2 out = placed + (corner - placed) * 2;
  Drag(corner, out);
  EXPECT_NEAR(sticker.transform().localScale().x, 2, 0.02);
  // The remainder folds an angle just below a full turn to a small negative one, 359.8 to -0.2, so
  // a tiny turn either way passes.
  EXPECT_NEAR(std::remainder(sticker.transform().localEulerAngles().z, 360.0f), 0, 0.5);

  Tap(Named(CameraScene::kLiveShutter));
  ASSERT_EQ(Saved(), std::vector<std::string>{kFirstShot});
  const engine::PixelImage live = SavedPicture(kFirstShot);
  ASSERT_EQ(live.width(), kScreen.x);
  // The first camera's two halves fill the screen around the sticker.
  EXPECT_TRUE(Near(At(live, {200, 1900}), SyntheticCamera::LeftColour(0)));
  // Canvas x = 200 and 1240 are pixels 50 and 310 of the 360 columns, one on each side of the
  // middle at 180.
  EXPECT_TRUE(Near(At(live, {1240, 1900}), SyntheticCamera::RightColour(0)));
  // Matching neither half's colour means that something covers the camera picture at this point.
  EXPECT_FALSE(Near(At(live, placed), SyntheticCamera::LeftColour(0)) ||
               Near(At(live, placed), SyntheticCamera::RightColour(0)))
      << "the sticker where it was left";
  // Twice the size: it covers what lay just past its lower edge before.
  const Vec2 beyond = placed + Vec2{0, -150};
  EXPECT_FALSE(Near(At(live, beyond), SyntheticCamera::LeftColour(0)) ||
               Near(At(live, beyond), SyntheticCamera::RightColour(0)));
  // The tab bar and the sticker's handle must be active again after the shot, or the player could
  // neither change tabs nor turn the sticker.
  EXPECT_TRUE(Named(CameraScene::kTabBar).activeSelf());
  EXPECT_TRUE(handle.activeSelf());
}

TEST_F(CameraTest, SwitchingCamerasMirrorsTheSecondAndSwitchingBackUnmirrors) {
  OpenCamera();
  ChooseTab(3);
  auto& capture = *Named(CameraScene::kLiveTab).GetComponent<ARCameraCapture>();
  engine::GameObject& webcam = Named(CameraScene::kLivePicture);
  Tap(Named(CameraScene::kSwitch));
  EXPECT_EQ(capture.cameraInUse(), 1);
  // The mirror is a horizontal scale of -1. The vertical scale has to stay 1, or the picture would
  // stand on its head.
  EXPECT_EQ(webcam.transform().localScale().x, -1);
  EXPECT_EQ(webcam.transform().localScale().y, 1);
  Tap(Named(CameraScene::kLiveShutter));
  const engine::PixelImage mirrored = SavedPicture(kFirstShot);
  // Checks the mirroring in the saved picture too, not just in the transform: the second camera's
  // right colour has to appear at the left sample point.
  EXPECT_TRUE(Near(At(mirrored, {200, 1900}), SyntheticCamera::RightColour(1))) << "its right half on the left";
  EXPECT_TRUE(Near(At(mirrored, {1240, 1900}), SyntheticCamera::LeftColour(1)));
  DismissNotice();

  Tap(Named(CameraScene::kSwitch));
  EXPECT_EQ(capture.cameraInUse(), 0);
  EXPECT_EQ(webcam.transform().localScale().x, 1);
  // Leaving the tab stops the stream.
  ChooseTab(1);
  EXPECT_FALSE(camera->isPlaying());
}

TEST_F(CameraTest, WithoutACameraTheLiveTabShowsTheRoomBehindTheStickersWithANoticeAndStillSaves) {
  // Installed before the popup opens, so the live tab finds no device from the start. The
  // fixture's pointer is moved along to the service now in use.
  camera = &engine::Services::Install<SyntheticCamera>(0);
  OpenCamera();
  ChooseTab(3);
  EXPECT_TRUE(Named(CameraScene::kNoCamera).activeSelf());
  EXPECT_FALSE(Named(CameraScene::kLivePicture).activeSelf());
  // With no devices there is no next camera to choose; the tap must leave the tab able to take the
  // picture that follows.
  Tap(Named(CameraScene::kSwitch));  // nothing to switch to
  Tap(Named(CameraScene::kLiveShutter));
  ASSERT_EQ(Saved(), std::vector<std::string>{kFirstShot});
  EXPECT_GT(Colours(SavedPicture(kFirstShot)), 100u) << "the room and the stickers";
  EXPECT_TRUE(Named(CameraScene::kNoCamera).activeSelf()) << "the notice is back after the picture";
}

TEST_F(CameraTest, AFramedShotHoldsTheChosenNublingFittedToTheResultAreaAndIsSavedOnlyOnSave) {
  OpenCamera({"Dustbun", "Cushimo"});
  // A green mark on Cushimo's middle, so the picture shows whose frame it is.
  Room_Nubling& cushimo = *RoomManager::instance->nublingInstances.at(DB::nubling.Get("Cushimo"));
  // The mark is a child of the Nubling, so it lies at the middle of its box wherever the room
  // places it. Its 40 canvas units are 10 pixels on this screen, wide enough for the centre pixel
  // to hit it.
  UiBuild::AddImage(UiBuild::Rect(cushimo.gameObject(), "Mark", {0.5f, 0.5f}, {0, 0}, {40, 40}), {0, 1, 0, 1});
  ChooseTab(0);
  // The extra tenth of a second carries the frames clearly past the settling time.
  StepSeconds(PerCharacterRect::kSettleSeconds + 0.1);
  engine::GameObject& frames = Named(CameraScene::kFrames);
  std::vector<engine::GameObject*> shown;
  for (size_t i = 0; i < frames.childCount(); ++i)
    if (frames.child(i)->activeSelf()) shown.push_back(frames.child(i));
  ASSERT_EQ(shown.size(), 2u) << "one frame per Nubling";
  // Picks the frame whose centre is nearest to Cushimo's, so the test does not depend on the order
  // of the frames. The size check above guarantees that there is an element to dereference.
  engine::GameObject* frame = *std::min_element(shown.begin(), shown.end(), [&](auto* a, auto* b) {
    return (Centre(*a) - Centre(cushimo.gameObject())).Length() < (Centre(*b) - Centre(cushimo.gameObject())).Length();
  });
  const Vec2 size = frame->transform().rectSize();
  EXPECT_NEAR(size.x / size.y, 4.0f / 3.0f, 1e-3);

  Tap(*frame);
  world.Step();
  EXPECT_TRUE(Saved().empty()) << "shown first, saved on request";
  auto& framed = *PerCharacterCamera::instance;
  ASSERT_TRUE(framed.capturePopup->isOpend());
  // A reference, not a copy: the comparison after the save reads the picture the popup holds at
  // that moment.
  const engine::PixelImage& picture = framed.shownPicture();
  // The expected fit is worked out from the frame's size in screen pixels. One factor, 360 / 1440
  // = 0.25, serves both axes because canvas and screen have the same proportions; the casts drop
  // fractions.
  const PerCharacterCamera::Fit fit = PerCharacterCamera::FitIntoResultArea(
      static_cast<int>(size.x * kScreen.x / 1440), static_cast<int>(size.y * kScreen.x / 1440));
  EXPECT_EQ(framed.resultImage->transform().sizeDelta().x, fit.shown.x);
  EXPECT_TRUE(Near(picture.GetPixel(picture.width() / 2, picture.height() / 2), {0, 255, 0, 255}))
      << "Cushimo in the middle";

  // Gives the result popup time to open before its button is tapped.
  StepSeconds(0.5);
  Tap(Named(CameraScene::kCaptureSave));
  ASSERT_EQ(Saved(), std::vector<std::string>{kFirstShot});
  const engine::PixelImage saved = SavedPicture(kFirstShot);
  EXPECT_EQ(saved.width(), picture.width());
  // PNG keeps every pixel, so the file must equal the shown picture exactly, without a tolerance.
  EXPECT_EQ(saved.pixels(), picture.pixels());
  EXPECT_TRUE(frames.activeSelf()) << "the frames are back after the picture";
}

TEST_F(CameraTest, AFrameDraggedFromItsCornerGrowsWithThePointerAndIgnoresDragsBeforeItSettles) {
  OpenCamera();
  ChooseTab(0);
  engine::GameObject& frames = Named(CameraScene::kFrames);
  engine::GameObject* frame = nullptr;
  // Only Dustbun was collected, so one frame is expected to be active; with several, the last
  // would be taken.
  for (size_t i = 0; i < frames.childCount(); ++i)
    if (frames.child(i)->activeSelf()) frame = frames.child(i);
  ASSERT_NE(frame, nullptr);
  world.Step();
  const Vec2 rest = frame->transform().rectSize();
  // Reads the frame's centre and corner anew on each call, so the second drag starts from where
  // the handle then is. The target doubles the distance from the centre, which doubles both sides
  // of the frame.
  auto dragCornerOut = [&] {
    const Vec2 centre = Centre(*frame), corner = Centre(*frame->FindInDescendants("Handle"));
    const Vec2 to = centre + (corner - centre) * 2;
    Drag(corner, to, 6);
  };
  dragCornerOut();
  EXPECT_EQ(frame->transform().rectSize().x, rest.x) << "before the frame has settled";
  // Waits the whole settling time again after the first drag, whose few frames are not counted on.
  StepSeconds(PerCharacterRect::kSettleSeconds);
  dragCornerOut();
  EXPECT_NEAR(frame->transform().rectSize().x, rest.x * 2, 1);
  EXPECT_NEAR(frame->transform().rectSize().y, rest.y * 2, 1);
  // The drag also ends with the pointer let go, which must not open the result as a tap on the
  // frame does.
  EXPECT_FALSE(PerCharacterCamera::instance->capturePopup->isOpend()) << "a drag is no tap";
}

TEST_F(CameraTest, ARefusedSaveTellsThePlayerInsteadOfLookingSaved) {
  // A plain file now stands where the gallery's root folder would be, so no album folder can be
  // made under it and the save has to fail.
  std::ofstream(galleryDir->path() / "blocked") << "";
  InstallGallery(galleryDir->path() / "blocked");
  OpenCamera();
  Tap(Named(CameraScene::kShotShutter));
  EXPECT_EQ(Notice(), UiBuild::Phrase(ContentNames::Layout::capturePictureNotSaved));
  // Guards against both phrases resolving to the same text, in which case the check above would
  // prove nothing.
  EXPECT_NE(Notice(), UiBuild::Phrase(ContentNames::Layout::captureSaved));
  EXPECT_TRUE(gallery->saves().empty());
}

TEST_F(CameraTest, TheAlbumButtonShowsTheNublingAlbum) {
  OpenCamera();
  Tap(Named(CameraScene::kGallery));
  // The fixture's callback records each folder the gallery is asked to show, so comparing the
  // whole list also rules out a second request.
  EXPECT_EQ(shownAlbums, std::vector<std::filesystem::path>{galleryDir->path() / "Nubling"});
}

TEST_F(CameraTest, AStickerDraggedPastTheCornerStopsWithItsWholeRectangleInside) {
  OpenCamera();
  ChooseTab(3);
  engine::GameObject& sticker = *Named(CameraScene::kStickers).child(1);
  const Vec2 start = Centre(sticker);
  // The move is larger than the 1440 × 2560 canvas on both axes, so it leads past the top right
  // corner from any starting point inside.
  Drag(start, start + Vec2{3000, 4000});
  engine::Vec2 corners[4];
  engine::WorldCorners(sticker, corners);
  // No corner may lie beyond the right or top edge; the half unit allows for rounding.
  for (const Vec2& c : corners) {
    EXPECT_LE(c.x, 1440.5f);
    EXPECT_LE(c.y, 2560.5f);
  }
  // Corner 2 is the top right one. Together with the loop this shows that the sticker stops at the
  // edges, not somewhere short of them.
  EXPECT_NEAR(corners[2].x, 1440, 1) << "held against the right edge";
  EXPECT_NEAR(corners[2].y, 2560, 1) << "and the top";
}

}  // namespace
