#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "engine/GeneratedPictures.h"
#include "engine/HeadlessBackend.h"
#include "engine/PictureCache.h"
#include "engine/ScenePreparation.h"
#include "engine/SceneList.h"
#include "tests/support/TempDir.h"

namespace {

using engine::PictureCache;

constexpr const char* kPicture = "Egg/Common";
constexpr int kScene = 2;

ino_t InodeOf(const std::filesystem::path& file) {
  struct stat status {};
  return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

// Two pictures are the same when every pixel is.
bool SamePixels(const engine::Texture& a, const engine::Texture& b) {
  if (a.width() != b.width() || a.height() != b.height() || !a.pixels() || !b.pixels()) return false;
  for (int y = 0; y < a.height(); ++y)
    if (!std::equal(a.pixels()->row(y), a.pixels()->row(y) + a.width(), b.pixels()->row(y))) return false;
  return true;
}

// Scenes are told apart by their paths in the scene list.
class WithScenes : public ::testing::Test {
 protected:
  void SetUp() override {
    kept_ = engine::SceneList::paths();
    engine::SceneList::Set({"Scenes/A", "Scenes/B", "Scenes/C", "Scenes/D", "Scenes/E"});
  }
  void TearDown() override { engine::SceneList::Set(kept_); }

 private:
  std::vector<std::string> kept_;
};

class PicturePreparation : public WithScenes {
 protected:
  engine::HeadlessBackend backend{64, 64};
  PictureCache cache{backend.renderer()};
  PictureCache reference{backend.renderer()};

  // A visit to the scene that draws the picture on its first frame, then a visit elsewhere.
  void VisitDrawing(engine::Vec2 size) {
    cache.BeginFrame(kScene);
    ASSERT_TRUE(cache.Get(kPicture, size));
    cache.BeginFrame(kScene + 1);
    cache.Clear();  // as if it had been let go since
  }
};

TEST_F(PicturePreparation, AScenesFirstPicturesAreMadeOnTheWorkersAsTheyWereDrawn) {
  VisitDrawing({96, 110});
  cache.PrepareScene(kScene);
  EXPECT_EQ(cache.preparing(), 1u);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (cache.preparing() > 0 && std::chrono::steady_clock::now() < deadline) {
    cache.AdoptPrepared(4);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(cache.preparing(), 0u);
  const size_t made = cache.rasterCount();
  auto prepared = cache.Get(kPicture, {96, 110});
  EXPECT_EQ(cache.rasterCount(), made) << "the scene's frame found it made";
  ASSERT_TRUE(prepared);
  EXPECT_TRUE(SamePixels(*prepared, *reference.Get(kPicture, {96, 110})));
  // Another scene, or the same picture at another size, has nothing prepared.
  cache.PrepareScene(kScene + 7);
  EXPECT_EQ(cache.preparing(), 0u);
}

// A scene that foresees the large picture it opens on has it made before it was ever shown, at its
// canvas size in output pixels; a picture made already is kept over those drawn longer ago.
TEST_F(PicturePreparation, AScenesForeseenPicturesAreMadeBeforeItWasEverShown) {
  engine::ScenePreparation::Foresee("Scenes/C", [] {
    return std::vector<engine::ScenePreparation::ForeseenPicture>{{kPicture, {48, 55}}};
  });
  cache.SetCanvasScale(2);
  cache.PrepareScene(kScene);
  EXPECT_EQ(cache.preparing(), 1u);
  auto prepared = cache.Get(kPicture, {96, 110});
  EXPECT_EQ(cache.rasterCount(), 1u) << "made once, on the workers";
  EXPECT_EQ(cache.preparing(), 0u);
  ASSERT_TRUE(prepared);
  EXPECT_TRUE(SamePixels(*prepared, *reference.Get(kPicture, {96, 110})));

  cache.BeginFrame(kScene + 1);
  ASSERT_TRUE(cache.Get("Egg/Rare", {96, 110}));
  cache.BeginFrame(kScene + 1);
  cache.PrepareScene(kScene);  // the scene is next: its picture is wanted again
  cache.EndFrame(cache.bytes() / 2);
  const size_t made = cache.rasterCount();
  EXPECT_EQ(cache.Get(kPicture, {96, 110}), prepared);
  EXPECT_EQ(cache.rasterCount(), made);
  engine::ScenePreparation::Foresee("Scenes/C", {});
}

// A popup scaling in asks for its picture at a new size every frame, each drawn from the first
// raster: only that first size is made ahead, so the sizes passed do not crowd out the scene's
// other pictures. A size too far from it to stand in is made ahead as well.
TEST_F(PicturePreparation, OnlyTheFirstOfTheSizesAPictureScalesThroughIsMadeAhead) {
  for (float side : {192.0f, 224.0f, 256.0f, 288.0f, 448.0f}) {
    cache.BeginFrame(kScene);
    ASSERT_TRUE(cache.Get(kPicture, {side, side}));
  }
  cache.BeginFrame(kScene + 1);
  cache.Clear();
  cache.PrepareScene(kScene);
  EXPECT_EQ(cache.preparing(), 2u);
  cache.BeginFrame(kScene);
  EXPECT_TRUE(cache.Get(kPicture, {192, 192}));
  EXPECT_TRUE(cache.Get(kPicture, {448, 448}));
  EXPECT_EQ(cache.preparing(), 0u) << "the two drawn were the two made ahead";
}

TEST_F(PicturePreparation, APictureNeededBeforeItsWorkerIsDoneIsWaitedFor) {
  VisitDrawing({200, 230});
  cache.PrepareScene(kScene);
  auto now = cache.Get(kPicture, {200, 230});
  EXPECT_EQ(cache.preparing(), 0u);
  ASSERT_TRUE(now);
  EXPECT_TRUE(SamePixels(*now, *reference.Get(kPicture, {200, 230})));
}

TEST_F(PicturePreparation, AScenesPicturesAreNotedAfreshAtEachVisit) {
  VisitDrawing({96, 110});
  cache.BeginFrame(kScene);  // the next visit draws something else
  ASSERT_TRUE(cache.Get("Egg/Rare", {64, 64}));
  cache.BeginFrame(kScene + 1);
  cache.Clear();
  cache.PrepareScene(kScene);
  EXPECT_EQ(cache.preparing(), 1u);
  EXPECT_TRUE(cache.Get("Egg/Rare", {64, 64}));
  EXPECT_EQ(cache.preparing(), 0u);
}

}  // namespace

namespace {

// What the next run of the game finds: the first pictures noted in a file, used at the same output
// size only, and the file written only when they change.
TEST_F(PicturePreparation, AScenesFirstPicturesAreKeptForTheNextRun) {
  testsupport::TempDir dir;
  const auto file = dir / "first-pictures.cache";
  cache.RememberFirstPicturesIn(file, 64, 64);
  VisitDrawing({96, 110});
  ASSERT_TRUE(std::filesystem::exists(file));
  const ino_t written = InodeOf(file);  // each write renames a new file into place

  PictureCache nextRun{backend.renderer()};
  nextRun.RememberFirstPicturesIn(file, 64, 64);
  nextRun.PrepareScene(kScene);
  EXPECT_EQ(nextRun.preparing(), 1u);
  PictureCache otherSize{backend.renderer()};
  otherSize.RememberFirstPicturesIn(file, 128, 64);
  otherSize.PrepareScene(kScene);
  EXPECT_EQ(otherSize.preparing(), 0u);

  nextRun.BeginFrame(kScene);  // the same visit again: nothing to write
  ASSERT_TRUE(nextRun.Get(kPicture, {96, 110}));
  nextRun.BeginFrame(kScene + 1);
  EXPECT_EQ(InodeOf(file), written);
}

TEST(PictureCacheBudget, PastItThePicturesDrawnLongestAgoGoNeverOneOfThisFrame) {
  engine::HeadlessBackend backend{64, 64};
  PictureCache cache{backend.renderer()};
  const char* pictures[] = {"Egg/Common", "Egg/Rare", "Egg/Epic"};
  for (const char* picture : pictures) {
    cache.BeginFrame(0);
    ASSERT_TRUE(cache.Get(picture, {128, 128}));
  }
  const size_t one = cache.bytes() / 3;  // the three rasters are the same size
  const size_t made = cache.rasterCount();
  cache.EndFrame(2 * one);
  EXPECT_EQ(cache.bytes(), 2 * one);
  cache.Get("Egg/Rare", {128, 128});
  cache.Get("Egg/Epic", {128, 128});
  EXPECT_EQ(cache.rasterCount(), made) << "the two drawn last are kept";
  cache.Get("Egg/Common", {128, 128});
  EXPECT_EQ(cache.rasterCount(), made + 1) << "the one drawn first was let go and is made again";

  cache.EndFrame(0);  // all three were drawn this frame: none goes
  EXPECT_EQ(cache.bytes(), 3 * one);
}

// A picture whose size changes from frame to frame (a popup scaling in) is drawn from a raster of it
// near that size, and only a size kept for two frames gets its own, the same number of frames later
// however fast the workers are.
TEST(PictureCacheStandIn, AChangingSizeIsDrawnFromANearRasterUntilItSettles) {
  engine::HeadlessBackend backend{64, 64};
  PictureCache cache{backend.renderer()};
  PictureCache reference{backend.renderer()};
  const auto at = [](float side) { return engine::Vec2{side, side}; };
  cache.BeginFrame(0);
  ASSERT_TRUE(cache.Get(kPicture, at(96)));
  const auto nearer = cache.Get(kPicture, at(160));
  ASSERT_TRUE(nearer);
  EXPECT_EQ(nearer->width(), 160) << "in the frame it was made, a raster stands in for nothing";
  const size_t made = cache.rasterCount();

  cache.BeginFrame(0);
  EXPECT_EQ(cache.Get(kPicture, at(190)), nearer) << "a near size is drawn from the nearest raster drawn before";
  for (int64_t frame = 0; frame < PictureCache::kSettleFrames; ++frame) {
    cache.BeginFrame(0);
    EXPECT_EQ(cache.Get(kPicture, at(190)), nearer) << "settling, frame " << frame;
  }
  EXPECT_EQ(cache.rasterCount(), made);
  cache.BeginFrame(0);
  const auto settled = cache.Get(kPicture, at(190));
  ASSERT_TRUE(settled);
  EXPECT_NE(settled, nearer);
  EXPECT_TRUE(SamePixels(*settled, *reference.Get(kPicture, at(190))));

  cache.BeginFrame(0);
  const auto far = cache.Get(kPicture, at(400));
  ASSERT_TRUE(far);
  EXPECT_EQ(far->width(), PictureCache::RoundUpToStep(400)) << "no raster drawn before is near enough";
}

// A painted picture made ready to draw on a worker is the texture the frame that draws it would
// make, and that frame takes it instead of making its own; a copy of another size is not drawn.
TEST(PictureCacheDrawnCopy, IsWhatTheFrameWouldMakeAndIsTakenOnlyAtItsOwnSize) {
  engine::HeadlessBackend backend{64, 64};
  const uint32_t format = backend.renderer().softwarePixelFormat();
  ASSERT_NE(format, 0u);
  // A fill with a see-through band and a clear corner, in two colours: every kind of mean.
  const auto paint = [](engine::Rgba8 colour) {
    engine::PixelImage picture(90, 70);
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 90; ++x)
        picture.SetPixel(x, y, x % 7 < 3 ? engine::Rgba8{colour.r, colour.g, colour.b, 96} : colour);
    return picture;
  };
  const engine::PixelImage picture = paint({200, 40, 90, 255}), other = paint({10, 220, 30, 255});
  const engine::Vec2 drawnAt{40, 30};
  const auto copyOf = [&](const engine::PixelImage& painted, engine::Vec2 size) {
    std::optional<engine::SurfaceRuns> copy = PictureCache::DrawnCopy(painted, size, format);
    EXPECT_TRUE(copy);
    return engine::GeneratedPictures::DrawnCopy{std::move(*copy), format};
  };
  constexpr const char* kPainted = "Test/PaintedAhead";

  engine::GeneratedPictures::Publish(kPainted, picture);
  const auto onTheFrame = PictureCache(backend.renderer()).Get(kPainted, drawnAt);
  ASSERT_TRUE(onTheFrame);
  engine::GeneratedPictures::DrawnCopy ahead = copyOf(picture, drawnAt);
  EXPECT_TRUE(SamePixels(*backend.renderer().CreateTexture(std::move(ahead.pixels)), *onTheFrame));

  // Published with the other picture's copy, the frame shows that copy: it was taken, not made.
  engine::GeneratedPictures::Publish(kPainted, picture, copyOf(other, drawnAt));
  const auto taken = PictureCache(backend.renderer()).Get(kPainted, drawnAt);
  engine::GeneratedPictures::Publish(kPainted, other);
  ASSERT_TRUE(taken);
  EXPECT_TRUE(SamePixels(*taken, *PictureCache(backend.renderer()).Get(kPainted, drawnAt)));

  engine::GeneratedPictures::Publish(kPainted, picture, copyOf(other, {80, 60}));
  const auto ownMade = PictureCache(backend.renderer()).Get(kPainted, drawnAt);
  ASSERT_TRUE(ownMade);
  EXPECT_TRUE(SamePixels(*ownMade, *onTheFrame)) << "a copy of another size is not drawn";
  engine::GeneratedPictures::Remove(kPainted);
}

}  // namespace
