#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/HeadlessBackend.h"
#include "engine/PictureCache.h"

namespace {

using engine::PictureCache;

constexpr const char* kPicture = "Egg/Common";
constexpr int kScene = 3;

// Two pictures are the same when every pixel is.
bool SamePixels(const engine::Texture& a, const engine::Texture& b) {
  if (a.width() != b.width() || a.height() != b.height() || !a.pixels() || !b.pixels()) return false;
  for (int y = 0; y < a.height(); ++y)
    if (!std::equal(a.pixels()->row(y), a.pixels()->row(y) + a.width(), b.pixels()->row(y))) return false;
  return true;
}

class PicturePreparation : public ::testing::Test {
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

}  // namespace
