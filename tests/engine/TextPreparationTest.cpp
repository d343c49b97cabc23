// Texts made ahead of the frames that draw them: what a popup's first frames find made, and how long
// the cache keeps what was made for a frame that has not come yet.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/HeadlessBackend.h"
#include "engine/SceneRenderer.h"
#include "engine/TextCache.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "tests/support/CanvasSquares.h"

using namespace engine;

namespace {

// A 360 × 640 output: one output pixel is four canvas units.
struct Stage {
  HeadlessBackend backend{360, 640};
  SceneRenderer renderer{backend};
  World world;
  GameObject& canvas = world.CreateObject("Canvas");

  Stage() {
    testsupport::MakeCanvas(canvas);
  }
  // A label in a panel drawn `scale` times its size, as a popup's is on a frame of its opening.
  Label& ScaledLabel(const std::string& text, Vec2 box, float scale) {
    GameObject& panel = canvas.CreateChild("Panel");
    panel.transform().MakeRect();
    panel.transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    panel.transform().SetSizeDelta(box);
    panel.transform().SetLocalScale({scale, scale, 1});
    GameObject& o = panel.CreateChild("Text");
    o.transform().MakeRect();
    o.transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    o.transform().SetSizeDelta(box);
    Label& label = o.AddComponent<Label>();
    label.text = text;
    label.color = {0.2f, 0.1f, 0.3f, 1};
    label.fontSize = 64;
    return label;
  }
  SurfacePtr Drawn() {
    world.Step();
    renderer.Draw(world);
    return backend.renderer().ReadPixels();
  }
};

bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
  if (a.w != b.w || a.h != b.h) return false;
  for (int y = 0; y < a.h; ++y)
    if (std::memcmp(static_cast<const uint8_t*>(a.pixels) + static_cast<ptrdiff_t>(y) * a.pitch,
                    static_cast<const uint8_t*>(b.pixels) + static_cast<ptrdiff_t>(y) * b.pitch,
                    static_cast<size_t>(a.w) * 4) != 0)
      return false;
  return true;
}

}  // namespace

// Wrapped over lines and in two sizes, the label's every run was made ahead at the size its scaled
// panel draws it at: drawing it renders nothing more, and draws what it draws made on the spot.
TEST(TextPreparation, ALabelMadeAheadAtItsScaleDrawsTheSameAndRendersNothingMore) {
  const std::string text = "너블링 도감 첫 방의 이름은 길어서 줄을 바꾼다 3/7 <size=40>(43%)</size>";
  const Vec2 box{600, 400};
  for (const float scale : {0.74f, 1.0f, 1.06f}) {
    Stage ahead, onTheSpot;
    ahead.ScaledLabel(text, box, scale);
    const Label& label = onTheSpot.ScaledLabel(text, box, scale);
    ahead.renderer.PrepareTexts({{text, label.fontSize, label.bold, label.richText, box, scale}});
    const size_t made = ahead.renderer.texts().size();
    ASSERT_GT(made, 2u) << "lines and sizes are runs of their own";
    const SurfacePtr drawnAhead = ahead.Drawn();
    EXPECT_EQ(ahead.renderer.texts().size(), made) << "at " << scale;
    EXPECT_TRUE(SamePixels(*drawnAhead, *onTheSpot.Drawn())) << "at " << scale;
  }
}

TEST(TextPreparation, ARunMadeAheadIsKeptUntilItIsDrawnThenLetGoLikeAnyOther) {
  HeadlessBackend backend(64, 64);
  TextCache texts(backend.renderer());
  auto frames = [&texts](int n) {
    for (int i = 0; i < n; ++i) texts.EndFrame();
  };
  texts.Prepare("도감", 30, true);
  texts.Prepare("열기", 30, true);
  frames(TextCache::kKeepFrames * 3);
  EXPECT_EQ(texts.size(), 2u) << "a popup may open long after its texts were made";
  EXPECT_NE(texts.Get("도감", 30, true), nullptr);
  frames(TextCache::kKeepFrames + 1);
  EXPECT_EQ(texts.size(), 1u) << "drawn once and no more, it goes as a run made for a frame does";
  frames(TextCache::kKeepPreparedFrames);
  EXPECT_EQ(texts.size(), 0u) << "never drawn, it goes at last";
}
