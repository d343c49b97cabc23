// Popups driven the way a player drives them: taps at named buttons, through hit testing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "tests/ui/PointerDriver.h"
#include "ui/PublicTemplates.h"
#include "ui/TabUI.h"
#include "ui/UI_Confirm.h"
#include "ui/UiBuild.h"

using engine::GameObject;
using uitest::StepSeconds;

namespace {

// A popup from the kit's frame, built switched off as a closed popup sits in a layout, with a close
// button and optionally two tabs inside the panel.
template <class Popup>
Popup& MakePopup(GameObject& canvas, const std::string& name, bool withTabs) {
  // The panel is made without a column, so the buttons and pages stay where their anchors put them
  // and are not stacked.
  auto& popup = UiBuild::MakePopup<Popup>(canvas, name, {.size = Theme::PopupSize::Stage, .column = false});
  GameObject& panel = UiBuild::PanelOf(popup);
  uitest::PlacedButton(panel, "Close", {0.5f, 0}, {0, 100},
                      [&popup] { popup.ClosePopup(); });
  if (withTabs) {
    auto& tabs = panel.AddComponent<TabUI>();
    tabs.defaultTabIndex = 0;
    for (int i = 0; i < 2; ++i) {
      const std::string index = std::to_string(i);
      // Tab0 is centred a quarter of the way across the panel (0.25) and Tab1 three quarters (0.25
      // + 0.5), both 100 below its top edge.
      auto& button = uitest::PlacedButton(panel, "Tab" + index, {0.25f + 0.5f * i, 1}, {0, -100});
      GameObject& page = UiBuild::Rect(panel, "Page" + index, {0.5f, 0.5f}, {0, 0}, {800, 600});
      tabs.tabs.push_back({&button, nullptr, {&page}});
    }
  }
  return popup;
}

// The declaration order is part of the setup: the world comes first, then the canvas, then the
// button behind, then the popups. The button is created before the popups so that they lie over
// it, and the child popup comes after its parent for the same reason.
class PopupTest : public testing::Test {
 protected:
  engine::World world;
  uitest::PointerDriver pointer{world};
  GameObject& canvas = uitest::MakeCanvas(world);
  int behindClicks = 0;
  engine::Button& behind = uitest::PlacedButton(canvas, "Behind", {0.5f, 0.5f}, {0, -900}, [this] { ++behindClicks; });
  UI_Popup& parent = MakePopup<UI_Popup>(canvas, "Parent", true);
  UI_Popup& child = MakePopup<UI_Popup>(canvas, "Child", false);

  void SetUp() override {
    // The link to the parent must be in place before the child opens, as it is what makes the
    // child hide the parent.
    child.parentPopup = &parent;
    GameObject& panel = *world.Find("Canvas/Parent/Panel");
    uitest::PlacedButton(panel, "OpenChild", {0.5f, 0}, {0, 300},
                        [this] { child.OpenPopup(); });
    world.Step();
  }
  bool PageShown(int i) const {
    // Asks for the state in the hierarchy, so a page also counts as hidden while its popup is
    // switched off.
    return world.Find("Canvas/Parent/Panel/Page" + std::to_string(i))->activeInHierarchy();
  }
};

}  // namespace

TEST_F(PopupTest, AChildHidesItsOpenParentAtOnceAndShowsItAgainOnClosing) {
  parent.OpenPopup();
  StepSeconds(world, 0.5);
  ASSERT_FLOAT_EQ(parent.popupGroup->alpha, 1);

  // A tap runs exactly one frame, so the checks that follow see the first frame of the child's
  // opening, where a gradual change of alpha would still be part way.
  pointer.Tap("Canvas/Parent/Panel/OpenChild");
  EXPECT_TRUE(child.isOpend());
  EXPECT_FLOAT_EQ(parent.popupGroup->alpha, 0);
  // A child does not dim the screen a second time: its whole is at full alpha from the first frame.
  EXPECT_FLOAT_EQ(child.popupGroup->alpha, 1);
  // The parent is hidden by its alpha alone and still counts as open, which lets it come back
  // without being opened again.
  EXPECT_TRUE(parent.isOpend());
  StepSeconds(world, 0.5);

  pointer.Tap("Canvas/Child/Panel/Close");
  EXPECT_FALSE(child.isOpend());
  // The parent is back at full alpha in the frame of the tap, before the child has finished
  // closing.
  EXPECT_FLOAT_EQ(parent.popupGroup->alpha, 1);
  EXPECT_TRUE(parent.isOpend());
  StepSeconds(world, 0.5);
  EXPECT_FALSE(world.Find("Canvas/Child")->activeSelf()) << "a closed popup switches itself off";
}

TEST_F(PopupTest, OpeningTwicePlaysTheShowAnimationOnce) {
  parent.OpenPopup();
  // Eight frames stop the animation part way, so the second opening arrives while the first is
  // still playing.
  world.StepFrames(8);
  const float scaleMidway = parent.popupPanel->transform().localScale().x;
  parent.OpenPopup();
  world.Step();
  // A restart would put the panel back at its starting scale of 0.7.
  EXPECT_GT(parent.popupPanel->transform().localScale().x, scaleMidway);
  StepSeconds(world, 0.5);
  EXPECT_FLOAT_EQ(parent.popupPanel->transform().localScale().x, 1);
}

TEST_F(PopupTest, ClosingAClosedPopupDoesNothing) {
  std::vector<std::string> debug;
  engine::Log::debugEnabled = true;
  // The sink refers to a local list, so it has to be taken out again before the test ends. The
  // debug switch is also shared by the whole process and is put back with it.
  engine::Log::SetSink([&](engine::Log::Level, std::string_view line) { debug.emplace_back(line); });
  parent.ClosePopup();
  // Gives a closing animation that was wrongly started time to show itself in the log or on the
  // object.
  world.StepFrames(30);
  engine::Log::SetSink({});
  engine::Log::debugEnabled = false;
  // The exact list shows that the call was noticed and then left early, with nothing else logged.
  EXPECT_EQ(debug, (std::vector<std::string>{"-----ClosePopup", "-----Closed break"}));
  EXPECT_FALSE(parent.animation_HidePopup.isPlay());
  EXPECT_FALSE(world.Find("Canvas/Parent")->activeSelf());
}

TEST_F(PopupTest, AnOpenPopupCatchesTapsAndAClosedOneLetsThemThrough) {
  // The first tap shows that the button can be reached at all; without it, a miss later on could
  // not be put down to the popup.
  pointer.Tap("Canvas/Behind");
  EXPECT_EQ(behindClicks, 1);

  parent.OpenPopup();
  StepSeconds(world, 0.5);
  pointer.Tap("Canvas/Behind");
  EXPECT_EQ(behindClicks, 1) << "the backdrop takes the tap";

  // Only one frame passes before the next tap, so the popup is still fading when the button behind
  // is reached again.
  pointer.Tap("Canvas/Parent/Panel/Close");
  EXPECT_FALSE(parent.isOpend());
  // Still fading out, but already letting taps through.
  pointer.Tap("Canvas/Behind");
  EXPECT_EQ(behindClicks, 2);
}

TEST_F(PopupTest, APopupOpensOnItsDefaultTabWhicheverTabItClosedOn) {
  parent.OpenPopup();
  StepSeconds(world, 0.5);
  EXPECT_TRUE(PageShown(0));
  EXPECT_FALSE(PageShown(1));

  // Leaves the popup on the tab that is not the default, so that reopening on the first page
  // cannot be mere chance.
  pointer.Tap("Canvas/Parent/Panel/Tab1");
  EXPECT_FALSE(PageShown(0));
  EXPECT_TRUE(PageShown(1));

  pointer.Tap("Canvas/Parent/Panel/Close");
  StepSeconds(world, 0.5);
  parent.OpenPopup();
  StepSeconds(world, 0.5);
  EXPECT_TRUE(PageShown(0));
  EXPECT_FALSE(PageShown(1));
}

namespace {

class ConfirmTest : public testing::Test {
 protected:
  engine::World world;
  uitest::PointerDriver pointer{world};
  GameObject& canvas = uitest::MakeCanvas(world);
  // The kit's confirmation, as every screen makes one.
  UI_Confirm& confirm = UiBuild::MakeConfirm(canvas, "Confirm", ContentNames::Layout::popupNoEgg,
                                             ContentNames::Layout::buttonOK, ContentNames::Layout::buttonCancel);
  std::vector<std::string> calls;

  void SetUp() override { world.Step(); }
  void OpenWithCallbacks() {
    // Each callback notes whether the popup is still open when it runs, which records the order of
    // the callback and the closing as well as the call itself.
    confirm.OpenPopup([this] { calls.push_back(confirm.isOpend() ? "ok while open" : "ok after close"); },
                      [this] { calls.push_back(confirm.isOpend() ? "cancel while open" : "cancel after close"); });
    StepSeconds(world, 0.5);
  }
};

}  // namespace

TEST_F(ConfirmTest, EachButtonRunsItsCallbackThenCloses) {
  OpenWithCallbacks();
  pointer.Tap("Canvas/Confirm/Panel/Buttons/OK");
  EXPECT_EQ(calls, std::vector<std::string>{"ok while open"});
  EXPECT_FALSE(confirm.isOpend());

  // Waits for the closing to finish before the same popup is opened again.
  StepSeconds(world, 0.5);
  OpenWithCallbacks();
  pointer.Tap("Canvas/Confirm/Panel/Buttons/Cancel");
  // The list is not cleared between the two rounds, so it also shows that the second tap did not
  // run the first callback again.
  EXPECT_EQ(calls, (std::vector<std::string>{"ok while open", "cancel while open"}));
  EXPECT_FALSE(confirm.isOpend());
}

TEST_F(ConfirmTest, OpeningWithoutCallbacksNeverRunsTheLastOnes) {
  OpenWithCallbacks();
  pointer.Tap("Canvas/Confirm/Panel/Buttons/Cancel");
  StepSeconds(world, 0.5);
  // Drops the entry left by the cancel above, so anything found later must come from a callback
  // kept from the first opening.
  calls.clear();

  confirm.OpenPopup();  // another screen reuses the confirmation without actions of its own
  StepSeconds(world, 0.5);
  pointer.Tap("Canvas/Confirm/Panel/Buttons/OK");
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(confirm.isOpend());
}
