// The main scene's controls and its back press, driven as a player does: taps on the controls and
// the back button.
#include <array>

#include "engine/Application.h"
#include "engine/Button.h"
#include "screens/MainSceneControls.h"
#include "screens/rewards/BreederExpSliderLayout.h"
#include "screens/rewards/RewardPopup.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/ControlLook.h"
#include "ui/Theme.h"
#include "ui/UI_Confirm.h"
#include "ui/UiBuild.h"

namespace {

// Two tests share these lookups, which find objects by scene path on each call, so the canvas or
// scene has to be built before they are used. One test builds the controls alone on a bare canvas
// and follows each from hidden, through bound and enabled, to disabled. The other opens the whole
// main scene, stacks two popups and presses back until only the room is left, then answers the
// quit prompt both ways.
class MainSceneTest : public ScreensTest {
 protected:
  engine::GameObject& Control(MainSceneControl c) { return Named(MainScene::ControlPath(c).c_str()); }
  UI_Confirm& QuitPrompt() { return *Named("Canvas/QuitPop").GetComponent<UI_Confirm>(); }
  UI_PopupBehaviour& Licence() { return *Named(BreederExpBar::kLicencePath).GetComponent<UI_PopupBehaviour>(); }
  void Back() {
    engine::Application::Back();
    world.Step();
  }
  static engine::Color IconTint(const engine::GameObject& control) {
    return control.Find("Content/Icon")->GetComponent<engine::Image>()->tint;
  }
};

constexpr std::array<MainSceneControl, kMainSceneControlCount> kControls{
    MainSceneControl::Rooms,  MainSceneControl::Collection, MainSceneControl::Shop,
    MainSceneControl::Camera, MainSceneControl::Settings,   MainSceneControl::Coupon};

}  // namespace

TEST_F(MainSceneTest, EachControlStaysHiddenInItsPlaceUntilBoundThenOpensItsScreenOrSaysWhyNot) {
  // On a canvas of their own: in the main scene the screens that exist have bound theirs already.
  MainSceneControls& controls = BuildMainSceneControls(UiBuild::CanvasRoot(world, "Canvas"));
  world.Step();
  for (MainSceneControl c : kControls) EXPECT_FALSE(Control(c).activeInHierarchy()) << "no screen yet";

  std::array<int, kMainSceneControlCount> opened{}, refused{};
  // The parent is measured, not the control, and while every control is still hidden, so a later
  // difference means that showing the controls shifted the row.
  const engine::Vec2 shopPlace = Centre(*Control(MainSceneControl::Shop).parent());
  for (MainSceneControl c : kControls) {
    const auto i = static_cast<size_t>(c);
    // The index is captured by value because it belongs to one pass of the loop, while the
    // counters are captured by reference so the later taps can be read from them.
    controls.Bind(c, [&opened, i] { ++opened[i]; });
    Control(c).GetComponent<ControlLook>()->whyNot = [&refused, i] { ++refused[i]; };
  }
  EXPECT_EQ(Centre(*Control(MainSceneControl::Shop).parent()).y, shopPlace.y) << "showing others moves none";
  world.Step();

  for (MainSceneControl c : kControls) {
    const auto i = static_cast<size_t>(c);
    SCOPED_TRACE(static_cast<int>(c));
    ASSERT_TRUE(Control(c).activeInHierarchy());
    EXPECT_EQ(IconTint(Control(c)), Theme::kWhite) << "the enabled look";
    Tap(Control(c));
    EXPECT_EQ(opened[i], 1);

    controls.button(c).interactable = false;
    world.Step();
    EXPECT_EQ(IconTint(Control(c)), Theme::kDisabledTint) << "the disabled look";
    Tap(Control(c));
    EXPECT_EQ(opened[i], 1) << "a control that cannot act does not";
    // One refusal after two taps also proves that the first tap, made while the control was
    // enabled, was not counted as a refusal.
    EXPECT_EQ(refused[i], 1) << "and says why";
  }
}

TEST_F(MainSceneTest, BackClosesTheFrontMostPopupFirstAndOnTheBareRoomAsksBeforeQuitting) {
  OpenMainScene();
  Tap(Named(BreederExpBar::kPath));
  StepSeconds(1);
  ASSERT_TRUE(Licence().isOpend());
  // Opened while the licence is still up, so two popups are open and the order of closing can be
  // seen.
  RewardPopup& gift = *RoomManager::instance->rewardPop;
  gift.OpenRewardPopup(RewardGift::Of(RewardKind::Gem, 1));
  StepSeconds(1.5);

  Back();
  EXPECT_FALSE(gift.isOpend()) << "the popup opened last closes first";
  EXPECT_TRUE(Licence().isOpend());
  StepSeconds(1);
  Back();
  EXPECT_FALSE(Licence().isOpend());
  EXPECT_FALSE(QuitPrompt().isOpend()) << "one press, one popup";
  StepSeconds(1);

  Back();
  EXPECT_TRUE(QuitPrompt().isOpend()) << "the bare room asks";
  StepSeconds(1);
  Back();
  EXPECT_FALSE(QuitPrompt().isOpend()) << "a second press answers no";
  EXPECT_FALSE(engine::Application::quitRequested());
  StepSeconds(1);

  // The previous press closed the prompt, so it has to be asked for again before yes can be
  // tapped.
  Back();
  StepSeconds(1);
  Tap(*QuitPrompt().gameObject().FindInDescendants("OK"));
  EXPECT_TRUE(engine::Application::quitRequested()) << "yes leaves the game";
}
