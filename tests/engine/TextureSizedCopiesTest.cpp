// Pictures drawn at the same size frame after frame are drawn from copies made at that size; the
// frame must not change by it, and copies no longer drawn must be let go.
#include <gtest/gtest.h>

#include "engine/HeadlessBackend.h"
#include "engine/TextureSizedCopies.h"
#include "tests/support/Quads.h"

using namespace engine;
using testsupport::Box;

namespace {

// Opaque, clear and half-seen pixels, each column and row its own colour.
SurfacePtr TestPicture() {
  // The colour steps fit a byte at this size: the largest are 23 * 10 = 230 and 11 * 20 = 220.
  SurfacePtr picture = CreateRgbaSurface(24, 12);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 24; ++x) {
      auto* p = static_cast<uint8_t*>(picture->pixels) + y * picture->pitch + 4 * x;
      p[0] = static_cast<uint8_t>(x * 10), p[1] = static_cast<uint8_t>(y * 20), p[2] = 77;
      // Columns 0 to 5 are opaque, 6 to 9 clear and 10 to 15 opaque again, which gives hard edges.
      // From 16 on the alpha varies by pixel: at (16, 0) it is 464 % 256 = 208.
      p[3] = static_cast<uint8_t>(x < 6 ? 255 : x < 10 ? 0 : x < 16 ? 255 : (x * 29 + y * 13) % 256);
    }
  return picture;
}

// Both frames must have the same size, since b is read with a's width and height. Rows are
// compared one by one because each surface has its own pitch, and bytes past the last pixel do not
// count.
bool SameFrames(SDL_Surface& a, SDL_Surface& b) {
  for (int y = 0; y < a.h; ++y)
    if (SDL_memcmp(static_cast<uint8_t*>(a.pixels) + y * a.pitch, static_cast<uint8_t*>(b.pixels) + y * b.pitch,
                   static_cast<size_t>(a.w) * 4) != 0)
      return false;
  return true;
}

}  // namespace

TEST(TextureSizedCopies, AFrameDrawnFromCopiesIsTheFrameDrawnByScaling) {
  HeadlessBackend backend(120, 80);
  Renderer& r = backend.renderer();
  auto texture = r.CreateTexture(*TestPicture());
  ASSERT_TRUE(texture);
  auto draw = [&] {
    r.Clear({0.3f, 0.5f, 0.2f, 1});
    r.DrawTexture(*texture, {}, Quad::Upright(2, 2, 26, 14), {1, 1, 1, 1});                    // its own size
    r.DrawTexture(*texture, {}, Quad::Upright(30, 2, 79, 29), {1, 1, 1, 1});                   // enlarged
    r.DrawTexture(*texture, {}, Quad::Upright(82, 2, 95, 9), {0.5f, 1, 0.8f, 0.6f});           // shrunk, tinted
    r.DrawTexture(*texture, {0.25f, 0, 0.75f, 1}, Quad::Upright(2, 40, 40, 70), {1, 1, 1, 1});  // a part
    r.DrawTexture(*texture, {}, Quad::Upright(100, 50, 150, 100), {1, 1, 1, 1});               // half off the frame
    SDL_Rect clip{50, 40, 20, 20};
    r.SetClip(&clip);
    r.DrawTexture(*texture, {}, Quad::Upright(45, 35, 85, 75), {1, 1, 1, 0.8f});  // clipped
    r.SetClip(nullptr);
    SurfacePtr frame = r.ReadPixels();
    // Ending the frame makes the next draw a later one. Without it the sizes would stay ones seen
    // in a single frame, and the comparison would never reach a copy.
    r.EndFrame();
    return frame;
  };
  // No size has been seen in an earlier frame yet, so this first frame is drawn by scaling and
  // serves as the reference.
  SurfacePtr scaled = draw();
  for (int frame = 1; frame < 4; ++frame) {
    SurfacePtr fromCopies = draw();
    ASSERT_TRUE(SameFrames(*scaled, *fromCopies)) << "frame " << frame;
  }
}

TEST(TextureSizedCopies, ASizeIsCopiedWhenItIsDrawnAgainAndLetGoWhenItIsNoLonger) {
  HeadlessBackend backend(8, 8);
  auto texture = backend.renderer().CreateTexture(*TestPicture());
  ASSERT_TRUE(texture);
  // The budget of 1 MiB is far above the 4608 bytes of a 48 by 24 copy, so here only age can
  // remove it.
  TextureSizedCopies copies{1u << 20};
  const SDL_Rect whole{0, 0, 24, 12};
  EXPECT_EQ(copies.Find(*texture, whole, 48, 24), nullptr) << "a size seen once is drawn scaled";
  EXPECT_EQ(copies.Find(*texture, whole, 48, 24), nullptr)
      << "however many parts of the frame draw it: a scale animation's passing size is not copied";
  copies.EndFrame();
  const SurfaceRuns* copy = copies.Find(*texture, whole, 48, 24);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->width(), 48);
  EXPECT_EQ(copies.Find(*texture, whole, 48, 24), copy) << "and kept";
  // This part is seen for the first time, so it yields no copy although its target size already
  // has one.
  EXPECT_EQ(copies.Find(*texture, {0, 0, 12, 12}, 48, 24), nullptr) << "another part is another copy";
  EXPECT_GT(copies.bytes(), 48u * 24u * 4u - 1);

  // One frame short of the limit the copy is still there, and the Find after this loop counts as a
  // draw, so its age starts again from zero.
  for (int64_t frame = 0; frame < TextureSizedCopies::kKeepFrames - 1; ++frame) copies.EndFrame();
  EXPECT_EQ(copies.Find(*texture, whole, 48, 24), copy) << "still drawn now and then: kept";
  for (int64_t frame = 0; frame < TextureSizedCopies::kKeepFrames + 30; ++frame) copies.EndFrame();
  EXPECT_EQ(copies.size(), 0u);
  EXPECT_EQ(copies.bytes(), 0u);
}

TEST(TextureSizedCopies, ACopyStillShownButNotDrawnAgainIsKept) {
  HeadlessBackend backend(8, 8);
  auto texture = backend.renderer().CreateTexture(*TestPicture());
  ASSERT_TRUE(texture);
  TextureSizedCopies copies{1u << 20};
  const SDL_Rect whole{0, 0, 24, 12};
  // Keep only prolongs what Find has already noted; it neither makes a copy nor starts the count
  // towards one.
  copies.Keep(*texture, whole, 30, 30);
  EXPECT_EQ(copies.size(), 0u) << "a size never drawn is not noted";
  copies.Find(*texture, whole, 48, 24);
  copies.EndFrame();
  const SurfaceRuns* copy = copies.Find(*texture, whole, 48, 24);
  ASSERT_NE(copy, nullptr);
  // A backdrop snapshot shows it for longer than a drawn copy is kept.
  for (int64_t frame = 0; frame < 3 * TextureSizedCopies::kKeepFrames; ++frame) {
    // Keep has to come before the frame ends, in step with the frames, as nothing else renews the
    // copy during this loop.
    copies.Keep(*texture, whole, 48, 24);
    copies.EndFrame();
  }
  // The same pointer shows that the copy lived through the loop and was not made anew.
  EXPECT_EQ(copies.Find(*texture, whole, 48, 24), copy);
}

TEST(TextureSizedCopies, PastTheBudgetOnlyTheCopiesOfTheFrameStay) {
  HeadlessBackend backend(8, 8);
  SurfacePtr big = CreateRgbaSurface(1024, 1024);
  auto texture = backend.renderer().CreateTexture(*big);
  ASSERT_TRUE(texture);
  constexpr size_t kBudget = 64u << 20;
  TextureSizedCopies copies{kBudget};
  const SDL_Rect whole{0, 0, 1024, 1024};
  // Each copy takes 16 MiB or more; a few frames of new sizes go past the budget.
  for (int size = 2000; size < 2012; ++size) {
    // The first Find only notes the size, so it takes a second frame to get the copy asserted
    // below.
    copies.Find(*texture, whole, size, 2048);
    copies.EndFrame();
    ASSERT_NE(copies.Find(*texture, whole, size, 2048), nullptr);
    copies.EndFrame();
    // A copy drawn in the current frame stays even past the budget, so the bound leaves room for
    // one more: 2011 by 2048 at 4 bytes a pixel is about 16.5 million bytes, under the extra 20
    // MiB.
    EXPECT_LE(copies.bytes(), kBudget + 20u * 1024 * 1024);
  }
}

TEST(TextureSizedCopies, PastTheBudgetTheCopiesOnlyKeptGoDrawnLongestAgoFirst) {
  HeadlessBackend backend(8, 8);
  auto texture = backend.renderer().CreateTexture(*CreateRgbaSurface(256, 256));
  ASSERT_TRUE(texture);
  const SDL_Rect whole{0, 0, 256, 256};
  // The shifts run left to right: 5 MiB halved is 2621440 bytes. Copies of 512 and 513 squared
  // take about 2.1 million bytes together and fit; one of 514 squared brings them to about 3.16
  // million and does not.
  TextureSizedCopies copies{5u << 20 >> 1};  // room for two copies of about 1 MiB
  // Draws a size in two successive frames and returns its copy. The second frame is left open, so
  // the caller decides what else happens in it.
  auto make = [&](int size) {
    copies.Find(*texture, whole, size, size);
    copies.EndFrame();
    return copies.Find(*texture, whole, size, size);
  };
  // Counting frames from 0, size 512 is last drawn in frame 1 and 513 in frame 2. That one frame
  // between them decides which goes first.
  const SurfaceRuns* first = make(512);
  const SurfaceRuns* second = make(513);
  ASSERT_TRUE(first && second);
  copies.EndFrame();
  // Both still shown, under a backdrop; a third size comes.
  copies.Keep(*texture, whole, 512, 512);
  copies.Keep(*texture, whole, 513, 513);
  const SurfaceRuns* third = make(514);
  ASSERT_NE(third, nullptr);
  // Making the third size ended a frame, so both are kept again in the new one. Keeping is not
  // drawing: 512 remains the one drawn longest ago, though both were kept equally lately.
  copies.Keep(*texture, whole, 512, 512);
  copies.Keep(*texture, whole, 513, 513);
  copies.EndFrame();
  EXPECT_LE(copies.bytes(), 5u << 20 >> 1);
  EXPECT_EQ(copies.Find(*texture, whole, 514, 514), third) << "drawn in the frame past the budget";
  EXPECT_EQ(copies.Find(*texture, whole, 513, 513), second) << "drawn more lately of the two only kept";
  EXPECT_EQ(copies.Find(*texture, whole, 512, 512), nullptr) << "drawn longest ago: let go";
}

