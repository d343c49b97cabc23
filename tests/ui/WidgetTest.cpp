// Tabs, the sliding switch and the UI animations, driven by taps at named objects where a player
// would touch them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Material.h"
#include "engine/AnimationSet.h"
#include "engine/Animator.h"
#include "engine/PictureCache.h"
#include "engine/Toggle.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "tests/ui/PointerDriver.h"
#include "ui/AxisScaler.h"
#include "ui/TabUI.h"
#include "ui/ToggleSlider.h"
#include "ui/UIAnimation_DecreaseEffect.h"
#include "ui/UI_PopupBehaviour.h"
#include "ui/UiBuild.h"

using engine::GameObject;
using uitest::StepSeconds;

namespace {

// Three tabs chosen by buttons or by toggles of one group, each with one panel; laid out while
// switched off, as a layout loads.
class TabsTest : public testing::Test {
 protected:
  // Members initialize in declaration order, so the world must come first: the pointer, the canvas
  // and the bar are built from it, and the bar needs the canvas.
  engine::World world;
  uitest::PointerDriver pointer{world};
  GameObject& canvas = uitest::MakeCanvas(world);
  GameObject& bar = UiBuild::Rect(canvas, "Bar", {0.5f, 0.5f}, {0, 0}, {1200, 800});
  TabUI* tabs = nullptr;
  int tabEvents = 0;
  int eventsOnEnabling = 0;

  // The bar is off while its parts are added, so the switcher first comes alive at
  // SetActive(true), when its list of tabs, default index and listener are already in place.
  // Events up to the end of the first frame go to eventsOnEnabling. The counter then starts again
  // at zero, so each test counts only what it causes itself.
  void Build(bool withToggles, int defaultIndex = 0) {
    bar.SetActive(false);
    tabs = &bar.AddComponent<TabUI>();
    tabs->defaultTabIndex = defaultIndex;
    auto& group = bar.AddComponent<engine::ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      const std::string index = std::to_string(i);
      GameObject& page = UiBuild::Rect(bar, "Page" + index, {0.5f, 0}, {0, 200}, {1000, 300});
      if (withToggles) {
        // The anchors 0.2, 0.5 and 0.8 of the 1200 wide bar lie 360 apart, so boxes 300 wide do
        // not overlap and a tap lands on one tab.
        GameObject& box = UiBuild::Rect(bar, "Tab" + index, {0.2f + 0.3f * i, 1}, {0, -100}, {300, 130});
        UiBuild::AddImage(box, Theme::kSky);
        auto& toggle = box.AddComponent<engine::Toggle>();
        toggle.SetGroup(&group);
        // An entry holds either a button or a toggle and leaves the other null, which decides
        // whether ButtonOf or ToggleOf may be used afterwards.
        tabs->tabs.push_back({nullptr, &toggle, {&page}});
      } else {
        auto& button = uitest::PlacedButton(bar, "Tab" + index, {0.2f + 0.3f * i, 1}, {0, -100});
        tabs->tabs.push_back({&button, nullptr, {&page}});
      }
    }
    tabs->onTab.AddListener([this] { ++tabEvents; });
    bar.SetActive(true);
    world.Step();
    eventsOnEnabling = tabEvents;
    tabEvents = 0;
  }
  // Reads each panel's own switch rather than its state in the hierarchy, so a switched-off parent
  // would not change the answer. Find has to return switched-off panels too, since its result is
  // dereferenced unchecked.
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (int i = 0; i < 3; ++i) shown.push_back(world.Find("Canvas/Bar/Page" + std::to_string(i))->activeSelf());
    return shown;
  }
  // Usable only after Build(false); after Build(true) the entry has no button and ToggleOf applies
  // instead.
  engine::Button& ButtonOf(int i) const { return *tabs->tabs[static_cast<size_t>(i)].button.get(); }
  engine::Toggle& ToggleOf(int i) const { return *tabs->tabs[static_cast<size_t>(i)].toggle.get(); }
};

}  // namespace

TEST_F(TabsTest, ATappedTabShowsItsPanelsAndItsButtonCannotBePressedAgain) {
  Build(false);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(eventsOnEnabling, 1) << "enabling selects the default tab";

  pointer.Tap("Canvas/Bar/Tab2");
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(ButtonOf(0).interactable);
  EXPECT_FALSE(ButtonOf(2).interactable);
  EXPECT_EQ(tabEvents, 1);

  pointer.Tap("Canvas/Bar/Tab2");  // the selected tab's button is off
  EXPECT_EQ(tabEvents, 1);
}

TEST_F(TabsTest, SwitchingToTheSelectedTabKeepsItAndRaisesTheEventAgain) {
  Build(false);
  // Called directly because a tap could not get here: the selected tab's button is not
  // interactable. Build has already selected tab 0, so both calls choose the current tab, and the
  // count of 2 shows that neither is dropped.
  tabs->OnTabSwitching(&ButtonOf(0));
  tabs->OnTabSwitching(&ButtonOf(0));
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(tabEvents, 2);
}

TEST_F(TabsTest, ToggleTabsAreSetOnOpeningAndTheToggleSwitchingOffChoosesNothing) {
  Build(true, 1);
  EXPECT_TRUE(ToggleOf(1).isOn());
  EXPECT_FALSE(ToggleOf(0).isOn());
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));

  // One tap changes two toggles, since the group switches toggle 1 off as toggle 0 comes on. The
  // tab must follow only the one that came on.
  pointer.Tap("Canvas/Bar/Tab0");
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(ToggleOf(1).isOn());
  EXPECT_EQ(tabEvents, 1) << "only the toggle that came on chose a tab";

  // Shown again (a popup reopening), the switcher returns to its default tab and its toggle.
  bar.SetActive(false);
  bar.SetActive(true);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(ToggleOf(1).isOn());
  EXPECT_FALSE(ToggleOf(0).isOn());
}

TEST_F(TabsTest, AHiddenSwitcherIgnoresTabsAndABadDefaultSelectsNothing) {
  // With three tabs the valid indices are 0 to 2, so 7 selects nothing, and the panels stay as
  // they were built, all switched on.
  Build(false, 7);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(eventsOnEnabling, 0);

  // Switching off the canvas hides the bar through its parent while the bar's own switch stays on.
  // As the default is out of range, reopening has nothing to select, so a changed panel or count
  // could come only from the call made while hidden.
  canvas.SetActive(false);
  tabs->OnTabSwitching(&ButtonOf(1));
  canvas.SetActive(true);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(tabEvents, 0);
}

namespace {

class ToggleSliderTest : public testing::Test {
 protected:
  engine::World world;
  uitest::PointerDriver pointer{world};
  GameObject& canvas = uitest::MakeCanvas(world);
  GameObject& back = UiBuild::Rect(canvas, "Switch", {0.5f, 0.5f}, {0, 0}, {260, 120});
  engine::Image& graphic = UiBuild::AddImage(back, Theme::kCocoa);
  ToggleSlider& slider = back.AddComponent<ToggleSlider>();
  std::vector<bool> changes;

  void SetUp() override {
    slider.targetGraphic = &graphic;
    // With a linear curve over 12 frames the knob moves 1/12, about 0.083, a frame, which the
    // bounds in the tests rely on.
    slider.transitionCurve = engine::Curve::Linear();
    slider.transitionDuration = 0.2f;  // 12 frames
    slider.onValueChanged.AddListener([this](bool on) { changes.push_back(on); });
  }
  // The fallback of -1 lies outside the knob's range of 0 to 1, so a missing property cannot pass
  // for the off position. The tests step the world before reading, so that the material exists.
  float Knob() const { return slider.material()->GetFloat("_Value", -1); }
};

}  // namespace

TEST_F(ToggleSliderTest, StartsWhereInitPutItAndATapSlidesTheKnobAcross) {
  // Init sets the state without telling listeners, hence no recorded change, and the knob stands
  // at 1 without sliding there.
  slider.Init(true);
  world.Step();
  ASSERT_NE(slider.material(), nullptr);
  EXPECT_EQ(slider.material()->shader, engine::Material::kToggleSliderShader);
  EXPECT_FLOAT_EQ(Knob(), 1);
  EXPECT_TRUE(changes.empty());

  pointer.Tap("Canvas/Switch");
  EXPECT_FALSE(slider.isOn());
  EXPECT_EQ(changes, std::vector<bool>{false});
  EXPECT_GT(Knob(), 0);
  EXPECT_LT(Knob(), 1);
  // 0.25 s is 15 frames, more than the 12 a slide takes.
  StepSeconds(world, 0.25);
  EXPECT_FLOAT_EQ(Knob(), 0);
}

TEST_F(ToggleSliderTest, ASecondQuickTapTurnsTheKnobBackFromWhereItIs) {
  world.Step();
  pointer.Tap("Canvas/Switch");
  // Four frames move the knob by about 0.33, besides what it moved during the tap. The bounds
  // below make sure that it is caught in mid-slide.
  world.StepFrames(4);
  const float midway = Knob();
  ASSERT_GT(midway, 0.2f);
  ASSERT_LT(midway, 0.8f);

  pointer.Tap("Canvas/Switch");
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  EXPECT_LT(Knob(), midway);
  // 0.2 allows two frames of travel at 1/12 each, about 0.167, but not a restart from a distant
  // position.
  EXPECT_GT(Knob(), midway - 0.2f) << "no jump";
  StepSeconds(world, 0.25);
  EXPECT_FLOAT_EQ(Knob(), 0);
}

TEST_F(ToggleSliderTest, ADisabledSwitchIgnoresTapsAndWritesButInitStillSets) {
  slider.interactable = false;
  world.Step();
  pointer.Tap("Canvas/Switch");
  slider.SetIsOn(true);
  StepSeconds(world, 0.25);
  EXPECT_FALSE(slider.isOn());
  EXPECT_FLOAT_EQ(Knob(), 0);
  EXPECT_TRUE(changes.empty());

  // Init works regardless of interactable, unlike SetIsOn above.
  slider.Init(true);
  EXPECT_TRUE(slider.isOn());
}

TEST(DecreaseEffect, EveryPlayStartsFromTheRestPoseOfTheFirst) {
  engine::World world;
  GameObject& canvas = uitest::MakeCanvas(world);
  GameObject& counter = UiBuild::Rect(canvas, "Counter", {0.5f, 0.5f}, {100, 200}, {200, 100});
  auto& group = counter.AddComponent<engine::Group>();
  auto& owner = canvas.AddComponent<UI_Popup>();
  UIAnimation_DecreaseEffect effect;
  effect.targetObject = &owner;
  effect.target = &group;
  effect.duration = 0.5f;
  effect.positionOffset = {0, 120, 0};
  effect.scaleOffset = {0.5f, 0.5f, 0};
  // Copied before the first play, because the effect moves the object itself.
  const engine::Vec3 rest = counter.transform().localPosition();

  effect.Play(0);
  world.StepFrames(15);  // halfway: moved up and grown
  EXPECT_GT(counter.transform().localPosition().y, rest.y + 30);
  // Played again in mid-flight: taking the current pose as the new start would add the first
  // play's offset to the second's.
  effect.Play(0);
  world.Step();
  // At most two frames into the new play, whatever the first play had reached.
  EXPECT_LE(counter.transform().localPosition().y, rest.y + 120.0f * 2 / 30 + 0.01f);
  // The play lasts 30 frames, so two of them grow the scale by at most 0.5 * 2 / 30, about 0.033.
  EXPECT_LE(counter.transform().localScale().x, 1 + 0.5f * 2 / 30 + 0.001f);
  StepSeconds(world, 1);
  // The offset counts once from the rest pose, and the object stays at the end pose, faded out,
  // after the 0.5 s are over.
  EXPECT_FLOAT_EQ(counter.transform().localPosition().y, rest.y + 120);
  EXPECT_FLOAT_EQ(group.alpha, 0);
}

TEST(AxisScaler, AFigureTakesTheSizeOfThePictureItsAnimatorShows) {
  engine::World world;
  GameObject& canvas = uitest::MakeCanvas(world);
  // A room figure's image names no picture of its own: its animator switches the pictures.
  GameObject& figure = UiBuild::Rect(canvas, "Character", {0.5f, 0.5f}, {0, 0}, {10, 10});
  UiBuild::AddImage(figure, {1, 1, 1, 1});
  auto& animator = figure.AddComponent<engine::Animator>();
  engine::AnimationSet poses;
  engine::AnimationState nap{.name = "Nap", .duration = 2, .loop = true};
  // The picture changes at 1 s of the 2 s loop, so the samples at 0.1 s and 1.1 s each fall just
  // after a key.
  nap.tracks.frames = {{0, "Egg/Common"}, {1, "Nubling/Dustbun"}};
  poses.states.push_back(nap);
  animator.SetAnimationSet(poses);
  animator.Play("Nap");
  figure.AddComponent<AxisScaler>();
  for (const auto& [seconds, picture] : {std::pair{0.1, "Egg/Common"}, std::pair{1.1, "Nubling/Dustbun"}}) {
    // The world keeps its time between passes and StepSeconds takes a duration, so the second pass
    // steps 1.1 - 0.1 = 1.0 s.
    StepSeconds(world, seconds - (seconds > 1 ? 0.1 : 0.0));
    const engine::Vec2 size = engine::PictureCache::NaturalSize(picture);
    // A picture that failed to load could otherwise let a zero size match a zero size.
    ASSERT_GT(size.x, 0);
    EXPECT_NEAR(figure.transform().sizeDelta().x, size.x, 0.01f) << picture;
    EXPECT_NEAR(figure.transform().sizeDelta().y, size.y, 0.01f) << picture;
  }
}

TEST(AxisScaler, APictureGrowsTheLowerItStands) {
  engine::World world;
  GameObject& canvas = uitest::MakeCanvas(world);
  // The scales fit 1 - 0.3 * y / 1280: y = -640 gives 1.15 and y = 640 gives 0.85. At y = 0 the
  // scale is 1, which is why the figure in the test above has exactly its picture's size.
  struct Case {
    float y;
    float scale;
  } cases[] = {{-1280, 1.3f}, {-640, 1.15f}, {640, 0.85f}};
  const engine::Vec2 sprite = engine::PictureCache::NaturalSize("Egg/Common");
  ASSERT_GT(sprite.x, 0);
  for (const Case& c : cases) {
    // The pictures share a name and stay in the world together, so each is checked through its own
    // reference and not looked up by name.
    GameObject& picture = UiBuild::Rect(canvas, "Nubling", {0.5f, 0.5f}, {0, c.y}, {10, 10});
    UiBuild::AddImage(picture, {1, 1, 1, 1}, "Egg/Common");
    picture.AddComponent<AxisScaler>();
    world.Step();
    EXPECT_NEAR(picture.transform().sizeDelta().x, sprite.x * c.scale, 0.01f) << c.y;
    EXPECT_NEAR(picture.transform().sizeDelta().y, sprite.y * c.scale, 0.01f) << c.y;
  }
}
