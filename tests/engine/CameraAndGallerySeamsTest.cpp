// The camera, the gallery and the frame capture: the platform seams the game's camera stands on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/FolderGallery.h"
#include "engine/FrameCapture.h"
#include "engine/GameObject.h"
#include "engine/PngBytes.h"
#include "engine/SyntheticCamera.h"
#include "engine/V4l2Camera.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "tests/support/TempDir.h"

using namespace engine;

// The expected sizes show that orientation does not count: 720x1280 gives 1280x720, which has the
// same number of pixels, although 640x480 differs less side by side (80 + 800 against 560 + 560).
// Requests below or above the whole range get the smallest or the largest offer.
TEST(CameraService, OpensAtTheOfferedSizeNearestTheOneAskedFor) {
  const std::vector<CameraService::Size> offered{{320, 240}, {640, 480}, {1280, 720}};
  struct Case {
    int width, height, expectedWidth, expectedHeight;
  };
  for (const Case& c : {Case{640, 480, 640, 480}, Case{720, 1280, 1280, 720}, Case{1, 1, 320, 240},
                        Case{700, 500, 640, 480}, Case{4000, 3000, 1280, 720}}) {
    const CameraService::Size nearest = CameraService::NearestSize(offered, c.width, c.height);
    EXPECT_EQ(nearest.width, c.expectedWidth) << c.width << "x" << c.height;
    EXPECT_EQ(nearest.height, c.expectedHeight) << c.width << "x" << c.height;
  }
  // With an empty list there is no nearest size, and a width of 0 tells the caller so.
  EXPECT_EQ(CameraService::NearestSize({}, 640, 480).width, 0) << "nothing offered";
}

TEST(SyntheticCamera, HasTheDevicesAskedForAndStreamsAMovingPictureOnlyWhilePlaying) {
  for (int count : {0, 1, 2}) EXPECT_EQ(SyntheticCamera(count).Devices().size(), static_cast<size_t>(count));
  SyntheticCamera none(0);
  // Index 0 is already out of range when there are no devices, and Start must then fail too, since
  // nothing was opened.
  EXPECT_FALSE(none.Open(0, 640, 480)) << "no device to open";
  EXPECT_FALSE(none.Start());

  SyntheticCamera camera(2);
  EXPECT_EQ(camera.Devices()[0].facing, CameraService::Facing::Front);
  EXPECT_EQ(camera.Devices()[1].facing, CameraService::Facing::Back);
  // The request for 600x500 is met with the nearest size, so the frames below are 640x480.
  ASSERT_TRUE(camera.Open(1, 600, 500));
  EXPECT_FALSE(camera.Poll()) << "not started";
  ASSERT_TRUE(camera.Start());
  ASSERT_TRUE(camera.Poll());
  // This has to be a copy: the next Poll replaces the latest frame, and the comparison below needs
  // the old pixels.
  const PixelImage first = camera.latestFrame();
  ASSERT_EQ(first.width(), 640);
  ASSERT_EQ(first.height(), 480);
  // The picture is 640 wide, so x = 100 and x = 500 lie on either side of its middle at 320. The
  // colours are asked for by device index, which shows that device 1 was opened and not device 0.
  EXPECT_EQ(first.GetPixel(100, 300), SyntheticCamera::LeftColour(1));
  EXPECT_EQ(first.GetPixel(500, 300), SyntheticCamera::RightColour(1));
  ASSERT_TRUE(camera.Poll());
  EXPECT_NE(camera.latestFrame().pixels(), first.pixels()) << "the bar has moved on";
  camera.Stop();
  // Stopping ends the stream even though the device was opened and a frame is still held from
  // before.
  EXPECT_FALSE(camera.Poll());
}

// The camera is pointed at a temporary folder instead of the system's device folder, so the result
// does not depend on the machine running the test. Open, Start and Poll must each fail quietly,
// and openDevice stays -1.
TEST(V4l2Camera, FindsNoDeviceWhereThereIsNoneAndFailsToOpen) {
  testsupport::TempDir empty;
  // A file named like a device node is no capture device either.
  std::ofstream(empty / "video0") << "not a device";
  V4l2Camera camera(empty.path().string());
  EXPECT_TRUE(camera.Devices().empty());
  EXPECT_FALSE(camera.Open(0, 640, 480));
  EXPECT_FALSE(camera.Start());
  EXPECT_FALSE(camera.Poll());
  EXPECT_EQ(camera.openDevice(), -1);
}

// The {0} in the name is where the number goes, starting at 1. The gallery picks it by what the
// album already holds, so the same pattern gives 1 and then 2 in one album and 1 again in another.
TEST(PictureGallery, GivesEachPictureTheFirstFreeNumber) {
  RecordedGallery gallery;
  const std::string name = "Nubling_Capture{0}_2021-05-03_14-22-07.png";
  EXPECT_EQ(gallery.Save("a", "Nubling", name), "Nubling_Capture1_2021-05-03_14-22-07.png");
  EXPECT_EQ(gallery.Save("b", "Nubling", name), "Nubling_Capture2_2021-05-03_14-22-07.png");
  EXPECT_EQ(gallery.Save("c", "Other", name), "Nubling_Capture1_2021-05-03_14-22-07.png") << "numbered per album";
  gallery.refusesSaves = true;
  EXPECT_FALSE(gallery.Save("d", "Nubling", name));
  // The refused save is not recorded, so the count stays at the three that succeeded.
  EXPECT_EQ(gallery.saves().size(), 3u);
}

// The shot1.png written by hand is unknown to the gallery object, so getting shot2.png proves that
// free numbers are looked up on disk and not only among its own saves.
TEST(FolderGallery, WritesIntoTheAlbumFolderSkippingTakenNumbersAndRefusesWhereItCannotWrite) {
  testsupport::TempDir root;
  std::filesystem::create_directories(root / "Nubling");
  std::ofstream(root / "Nubling" / "shot1.png") << "taken before";
  std::vector<std::filesystem::path> shown;
  // The viewer is a callback, so the test can record which folder would be opened without starting
  // a program.
  FolderGallery gallery(root.path(), [&](const std::filesystem::path& folder) {
    shown.push_back(folder);
    return true;
  });
  ASSERT_EQ(gallery.Save("png bytes", "Nubling", "shot{0}.png"), "shot2.png");
  std::ifstream saved(root / "Nubling" / "shot2.png");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), "png bytes");
  EXPECT_TRUE(gallery.OpenAlbum("Nubling"));
  EXPECT_EQ(shown, std::vector<std::filesystem::path>{root / "Nubling"});

  // A pictures folder that is a file: nothing can go under it.
  std::ofstream(root / "blocked") << "";
  // The empty function stands for a desktop without a viewer, which makes OpenAlbum return false.
  FolderGallery refused(root / "blocked", {});
  EXPECT_FALSE(refused.Save("png bytes", "Nubling", "shot{0}.png"));
  EXPECT_TRUE(refused.saves().empty());
  EXPECT_FALSE(refused.OpenAlbum("Nubling")) << "no viewer";
}

// Pixel row 0 is the bottom one, while a PNG stores its top row first, so encoding and decoding
// must agree on the flip. Two different pixels in opposite corners of a 3x2 picture expose a
// swapped row or column, and the alpha of 128 shows that transparency survives.
TEST(PngBytes, KeepEveryPixelAndItsRowOrder) {
  PixelImage image(3, 2);
  image.SetPixel(0, 0, {255, 0, 0, 255});  // bottom-left
  image.SetPixel(2, 1, {0, 0, 255, 128});  // top-right
  const std::optional<std::string> png = EncodePng(image);
  ASSERT_TRUE(png);
  // A PNG starts with one non-text byte, and the letters follow from index 1.
  EXPECT_EQ(png->substr(1, 3), "PNG");
  const std::optional<PixelImage> back = DecodePng(*png);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixels(), image.pixels());
  EXPECT_FALSE(EncodePng(PixelImage{}));
  EXPECT_FALSE(DecodePng("not a picture"));
}

// A red canvas has a blue cover over its lower half. The request only queues the capture; the
// picture is drawn when the frame ends, so the cover hidden in between must not appear in it.
TEST(FrameCapture, DrawsTheFrameAsItEndsAfterEverythingChangedAndHandsThePictureOver) {
  World world;
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.transform().MakeRect();
  canvas.transform().SetPivot({0, 0});
  canvas.transform().SetSizeDelta({1440, 2560});
  canvas.AddComponent<Image>().color = {1, 0, 0, 1};
  GameObject& cover = world.CreateObject("Cover", &canvas);
  cover.transform().MakeRect();
  cover.transform().SetAnchors({0, 0}, {1, 0.5f});
  cover.transform().SetSizeDelta({0, 0});
  cover.AddComponent<Image>().color = {0, 0, 1, 1};
  world.Step();

  std::optional<PixelImage> picture;
  FrameCapture::Request(world, 90, 160, [&](PixelImage p) { picture = std::move(p); });
  cover.SetActive(false);  // changed after the request, within the same frame
  EXPECT_FALSE(picture) << "nothing is drawn before the frame ends";
  world.Step();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 90);
  EXPECT_EQ(picture->height(), 160);
  // At 90x160 one pixel stands for 16 canvas units, so (45, 20) is canvas point (720, 320), inside
  // the lower half the cover took up to 1280. It would be blue had the frame been drawn at the
  // request.
  EXPECT_EQ(picture->GetPixel(45, 20), (Rgba8{255, 0, 0, 255})) << "the cover was hidden when the frame ended";
  EXPECT_FALSE(FrameCapture::HasRequests(world));
  FrameCapture::Forget();
}
