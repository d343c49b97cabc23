/*
 * Draws small worlds through a headless backend and reads single pixels back, to check what
 * animators, published pictures and partly filled bars look like on screen. A test builds its
 * scene in a Stage, steps the world where an animator has to run, then probes canvas points. A
 * probe draws the world anew, so it shows changes made since the last one. Published pictures live
 * in a registry outside the Stage, which is why the tests remove theirs by name.
 */
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/GeneratedPictures.h"
#include "engine/HeadlessBackend.h"
#include "engine/SceneRenderer.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "tests/support/CanvasSquares.h"

using namespace engine;

namespace {

// A 144 × 256 output: one output pixel is ten canvas units.
struct Stage {
  // The order of these members matters: the renderer is built on the backend and the canvas is
  // created by the world, so both must follow what they use.
  HeadlessBackend backend{144, 256};
  SceneRenderer renderer{backend};
  World world;
  GameObject& canvas = world.CreateObject("Canvas");

  Stage() {
    testsupport::MakeCanvas(canvas);
  }
  GameObject& Square(const std::string& name, Vec2 centre, Vec2 size, Color colour, GameObject* parent = nullptr) {
    return testsupport::AddSquare(parent ? *parent : canvas, name, centre, size, colour);
  }
  // The pixel under a canvas point (y up).
  SDL_Color At(Vec2 canvasPoint) {
    renderer.Draw(world);
    SurfacePtr frame = backend.renderer().ReadPixels();
    // Surface rows run downwards, hence the subtraction: point (1000, 400) reads pixel (100, 216).
    // A point needs y above 0, because y = 0 would give row 256, one past the last.
    return ReadSurfacePixel(*frame, static_cast<int>(canvasPoint.x / 10), static_cast<int>((2560 - canvasPoint.y) / 10));
  }
};

// Constant curves make the pose the same at any moment of the state, so the probes don't depend on
// how many frames have run.
AnimationState Pose(Vec2 offset, float scale, float alpha) {
  AnimationState state{.name = "Pose", .duration = 1, .loop = true};
  state.tracks.positionX = Curve::Constant(offset.x);
  state.tracks.positionY = Curve::Constant(offset.y);
  state.tracks.scaleX = state.tracks.scaleY = Curve::Constant(scale);
  state.tracks.alpha = Curve::Constant(alpha);
  return state;
}

}  // namespace

TEST(AnimatedDrawing, AnAnimatorsPoseMovesScalesAndFadesItsWholeSubtreeWithoutTouchingTheTransform) {
  Stage s;
  GameObject& body = s.Square("Body", {400, 400}, {200, 200}, {1, 0, 0, 1});
  GameObject& badge = s.Square("Badge", {200, 200}, {100, 100}, {0, 0, 1, 1}, &body);  // body's top-right corner
  Animator& animator = body.AddComponent<Animator>();
  animator.AddState(Pose({600, 0}, 2, 1));
  // The animator enters its default state in a step; without one there would be no pose to draw.
  s.world.Step();

  EXPECT_EQ(body.transform().position().x, 400) << "the rules still read the resting place";
  SDL_Color posed = s.At({1000, 400});
  EXPECT_EQ(posed.r, 255) << "drawn 600 units to the right";
  EXPECT_EQ(s.At({400, 400}).r, 0x4A) << "not at rest";
  // The doubled body covers x 800 to 1200 and y 200 to 600. At its own size it would begin at x
  // 900, and this point would miss it.
  EXPECT_EQ(s.At({820, 220}).r, 255) << "twice as large about its pivot: 200 units out";
  // The child follows the pose: its centre (body's corner) moves out with the doubled scale.
  EXPECT_EQ(s.At({1200, 600}).b, 255);
  (void)badge;

  // Both states are named "Pose", so the old set is emptied before the second one is added and
  // played.
  animator.SetAnimationSet({});
  animator.AddState(Pose({}, 1, 0.5f));
  animator.Play("Pose");
  s.world.Step();
  // Halfway between 0x4A (74) and 255 is about 164; the tolerance of 3 absorbs rounding in the
  // blend.
  EXPECT_NEAR(s.At({400, 400}).r, 0x4A + (255 - 0x4A) / 2, 3) << "half transparent over the letterbox plum";
}

TEST(AnimatedDrawing, FramesOfAStateReplaceTheImagesPicture) {
  Stage s;
  PixelImage green(4, 4), yellow(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      green.SetPixel(x, y, {0, 255, 0, 255});
      yellow.SetPixel(x, y, {255, 255, 0, 255});
    }
  GeneratedPictures::Publish("Test/Green", green);
  GeneratedPictures::Publish("Test/Yellow", yellow);
  GameObject& belt = s.Square("Belt", {400, 400}, {200, 200}, {1, 1, 1, 1});
  belt.GetComponent<Image>()->picture = "Test/Green";
  AnimationState scroll{.name = "Scroll", .duration = 1, .loop = true};
  // The red channel alone tells the two frames apart: 0 in green, 255 in yellow.
  scroll.tracks.frames = {{0, "Test/Green"}, {0.5f, "Test/Yellow"}};
  belt.AddComponent<Animator>().AddState(scroll);
  s.world.Step();
  EXPECT_EQ(s.At({400, 400}).r, 0);
  // The state began on the first step, so 31 more bring it to 0.517 s, just past the key at 0.5 s.
  s.world.StepFrames(31);
  EXPECT_EQ(s.At({400, 400}).r, 255) << "the second frame shows";
  GeneratedPictures::Remove("Test/Green");
  GeneratedPictures::Remove("Test/Yellow");
}

TEST(PaintedPictures, ShowBottomRowFirstAndARepublicationReplacesThem) {
  Stage s;
  PixelImage picture(2, 2);
  picture.SetPixel(0, 0, {255, 0, 0, 255});  // bottom-left
  picture.SetPixel(1, 1, {0, 0, 255, 255});  // top-right
  picture.SetPixel(7, 7, {0, 255, 0, 255});  // outside: dropped
  EXPECT_EQ(picture.GetPixel(7, 7), Rgba8{});
  GeneratedPictures::Publish("Test/Painted", picture);
  GameObject& shown = s.Square("Shown", {400, 400}, {400, 400}, {1, 1, 1, 1});
  shown.GetComponent<Image>()->picture = "Test/Painted";

  // The square spans 200 to 600 on both axes, so each picture pixel covers 200 units and the
  // probes sit in the middle of their quarters.
  EXPECT_EQ(s.At({300, 300}).r, 255) << "the bottom-left pixel at the bottom-left";
  EXPECT_EQ(s.At({500, 500}).b, 255) << "the top-right pixel at the top-right";
  EXPECT_EQ(s.At({300, 500}).r, 0x4A) << "a transparent pixel lets the background through";

  PixelImage repainted(2, 2);
  repainted.SetPixel(0, 0, {0, 255, 0, 255});
  // The Image keeps the same name and is not touched, so the renderer itself has to notice the new
  // content.
  GeneratedPictures::Publish("Test/Painted", repainted);
  EXPECT_EQ(s.At({300, 300}).g, 255) << "the new picture shows at once";
  GeneratedPictures::Remove("Test/Painted");
  EXPECT_EQ(GeneratedPictures::Find("Test/Painted"), nullptr);
}

TEST(GaugeDrawing, APlainColourBarShowsOnlyItsFilledShareFromItsStartSide) {
  struct Case {
    Image::FillMethod method;
    Vec2 filled, empty;  // canvas points inside the bar's first and last quarters
  } cases[] = {{Image::FillMethod::Horizontal, {250, 1000}, {550, 1000}},
               {Image::FillMethod::Vertical, {400, 850}, {400, 1150}}};
  for (const Case& c : cases) {
    Stage s;
    Image& bar = *s.Square("Bar", {400, 1000}, {400, 400}, {0, 1, 0, 1}).GetComponent<Image>();
    bar.fillMethod = c.method;
    // The bar is 400 units long, so a quarter is 100: x 200 to 300 when horizontal, y 800 to 900
    // when vertical.
    bar.SetFillAmount(0.25f);
    EXPECT_EQ(s.At(c.filled).g, 255) << static_cast<int>(c.method);
    EXPECT_LT(s.At(c.empty).g, 128) << static_cast<int>(c.method) << ": the empty part of the bar is not drawn";
  }
}
