// The hatch screen driven by taps at its controls: the launch, milk, the carousel and the stage
// a launch plays.
#include <set>
#include <string>

#include "engine/Button.h"
#include "engine/Toggle.h"
#include "engine/Visuals.h"
#include "shell/PuzzleLaunchRules.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/ControlLook.h"
#include "ui/UI_Confirm.h"

using Global::Grade;

namespace {

class HatchScreenTest : public ScreensTest {
 protected:
  engine::GameObject& HatchButton() { return hatch->hatchButton->gameObject(); }
  engine::Toggle& MilkToggle() { return *hatch->usingMilk.get(); }
  // Brings a grade to the centre of the carousel with a tap on its egg.
  void Centre(Grade grade) {
    if (carousel().centredGrade() != grade) Tap(Egg(grade));
    StepSeconds(0.35);
    ASSERT_EQ(carousel().centredGrade(), grade);
    ASSERT_EQ(hatch->selectedEgg, grade);
  }
  // Presses, moves sideways by `dx` over a few frames and lets go.
  void Swipe(float dx, double holdSeconds = 0.1) {
    const engine::Vec2 at = ScreensTest::Centre(carousel().gameObject());
    input.PointerDown(0, at);
    const int frames = engine::SecondsToFrames(holdSeconds);
    for (int f = 1; f <= frames; ++f) {
      input.PointerMove(0, {at.x + dx * static_cast<float>(f) / static_cast<float>(frames), at.y});
      world.Step();
    }
    input.PointerUp(0, {at.x + dx, at.y});
    world.Step();
  }
};

}  // namespace

TEST_F(HatchScreenTest, TheLaunchSpendsOneEggGrantsPlayExperienceAndFadesToTheFirstStageNotCleared) {
  OpenMainScene();
  Inventory::Stage::Clear("1");
  const int exp = Inventory::breederExp();
  OpenHatchScreen();

  Tap(HatchButton());
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common), 4);
  EXPECT_EQ(Inventory::breederExp(), exp + 10) << "the play experience of the fixture tables";
  EXPECT_EQ(PuzzleManager::eggGrade, Grade::Common);
  EXPECT_EQ(PuzzleManager::stageID, 2);
  EXPECT_FALSE(PuzzleManager::useMilk);

  // Pressed again while the egg leaves: nothing more is spent or granted.
  Tap(HatchButton());
  hatch->GameStart();
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common), 4);
  EXPECT_EQ(Inventory::breederExp(), exp + 10);

  // The egg floats away (0.7 s), then the fade covers the screen and half a second later moves on.
  StepSeconds(0.6);
  EXPECT_EQ(Active(), IndexOf(ScenePaths::kMainScene));
  StepSeconds(0.7);
  EXPECT_EQ(Active(), IndexOf(ScenePaths::kLoading));
  EXPECT_EQ(SceneManager::loadingTargetScene, IndexOf(ScenePaths::kPuzzleStage));
}

TEST_F(HatchScreenTest, NoEggOfTheGradeMeansNoLaunchAndNoHatchButton) {
  OpenMainScene();
  OpenHatchScreen();
  Centre(Grade::Rare);
  EXPECT_FALSE(hatch->hatchButton->interactable);
  EXPECT_FALSE(HatchButton().GetComponent<ControlLook>()->looksAble()) << "greyed, not a button that does nothing";
  Tap(HatchButton());
  EXPECT_TRUE(hatch->noEggOfGradePop->isOpend()) << "a tap says why";
  hatch->GameStart();
  StepSeconds(1.5);
  EXPECT_EQ(Active(), IndexOf(ScenePaths::kMainScene));
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common), 5);
  EXPECT_FALSE(hatch->isLaunching());
}

// Milk makes the Nubling one grade better: it goes in only where it can, and is spent only then.
TEST_F(HatchScreenTest, MilkIsUsedAndSpentOnlyWhereItRaisesTheGrade) {
  struct Case {
    const char* name;
    Grade grade;
    int milk;
    bool useMilk;
    int milkAfter;
    bool refused, empty;
  };
  const Case cases[] = {
      {"Common with milk", Grade::Common, 2, true, 1, false, false},
      {"Rare with milk", Grade::Rare, 1, true, 0, false, false},
      {"Epic refuses it", Grade::Epic, 1, false, 1, true, false},
      {"Legend refuses it", Grade::Legend, 1, false, 1, true, false},
      {"none in stock", Grade::Common, 0, false, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    OpenMainScene();
    Inventory::AddEgg(c.grade, c.grade == Grade::Common ? 0 : 1);
    Inventory::AddItem(Global::ItemType::Milk, c.milk);
    OpenHatchScreen();
    Centre(c.grade);

    Tap(MilkToggle().gameObject());
    EXPECT_EQ(MilkToggle().isOn(), c.useMilk) << "a refused or empty milk switches back off";
    EXPECT_EQ(hatch->useMilk->enabled(), c.useMilk);
    EXPECT_EQ(hatch->milkBreakPop->isOpend(), c.refused);
    EXPECT_EQ(hatch->milkEmptyPop->isOpend(), c.empty);
    // Closed without taking the no-milk notice's way to the shop.
    for (UI_Confirm* pop : {hatch->milkBreakPop.get(), hatch->milkEmptyPop.get()})
      if (pop->isOpend()) pop->OnCancel();
    StepSeconds(0.3);

    Tap(HatchButton());
    EXPECT_EQ(PuzzleManager::useMilk, c.useMilk);
    EXPECT_EQ(Milk(), c.milkAfter) << "spent with the egg";
    EXPECT_FALSE(MilkToggle().IsInteractable()) << "the choice is locked until the scene changes";
  }
}

TEST_F(HatchScreenTest, MilkChosenForACommonEggIsDroppedWhenAnEpicEggIsCentred) {
  OpenMainScene();
  Inventory::AddEgg(Grade::Epic, 1);
  Inventory::AddItem(Global::ItemType::Milk, 1);
  OpenHatchScreen();
  Tap(MilkToggle().gameObject());
  ASSERT_TRUE(MilkToggle().isOn());

  Centre(Grade::Epic);
  EXPECT_FALSE(MilkToggle().isOn());
  EXPECT_FALSE(hatch->useMilk->enabled());
  Tap(HatchButton());
  EXPECT_FALSE(PuzzleManager::useMilk);
  EXPECT_EQ(Milk(), 1);
}

TEST_F(HatchScreenTest, TheCarouselWakesAfterTheOpeningAndStepsOncePerSwipe) {
  OpenMainScene();
  Tap(Named(MainScene::kOpenHatchButton));
  // During the first 0.3 s the grade is Common and presses do nothing.
  Swipe(-300);
  EXPECT_FALSE(carousel().isReady());
  EXPECT_EQ(hatch->selectedEgg, Grade::Common);
  StepSeconds(0.3);
  ASSERT_TRUE(carousel().isReady());
  EXPECT_EQ(carousel().centredGrade(), Grade::Common) << "the second egg of the list starts in the centre";
  EXPECT_TRUE(hatch->hatchButton->interactable);

  // A long swipe to the left brings the right-hand egg in, and only that one.
  Swipe(-500);
  StepSeconds(0.3);
  EXPECT_EQ(carousel().centredGrade(), Grade::Rare);
  EXPECT_EQ(hatch->selectedEgg, Grade::Rare);
  EXPECT_FALSE(hatch->hatchButton->interactable) << "no Rare eggs";
  EXPECT_EQ(carousel().eggName->text, "Rare x0");
  EXPECT_EQ(Egg(Grade::Rare).transform().localScale().x, 1.0f);

  Swipe(+120);
  StepSeconds(0.3);
  EXPECT_EQ(carousel().centredGrade(), Grade::Common);
}

TEST_F(HatchScreenTest, ASlowPressOrATapOnTheCentredEggChangesNothingAndATapOnASideEggCentresIt) {
  OpenMainScene();
  OpenHatchScreen();
  Swipe(-40, 0.5);  // held past the tap time, never far enough to swipe
  StepSeconds(0.3);
  EXPECT_EQ(carousel().centredGrade(), Grade::Common);
  Tap(Egg(Grade::Common));
  StepSeconds(0.3);
  EXPECT_EQ(carousel().centredGrade(), Grade::Common);

  Tap(Egg(Grade::Legend));
  StepSeconds(0.3);
  EXPECT_EQ(carousel().centredGrade(), Grade::Legend);
  EXPECT_EQ(carousel().eggName->text, "Legend x0");
  EXPECT_EQ(Egg(Grade::Legend).parent()->child(Egg(Grade::Legend).parent()->childCount() - 1), &Egg(Grade::Legend))
      << "the centred egg is drawn in front";
}

TEST_F(HatchScreenTest, WithEveryStageClearedTheReplayIsDrawnAmongTheListedStages) {
  OpenMainScene();
  for (const char* id : {"1", "2", "3"}) Inventory::Stage::Clear(id);
  std::set<int> drawn;
  for (int i = 0; i < 300; ++i) drawn.insert(PuzzleLaunchRules::ChooseStage());
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3})) << "never a stage 0, and the last stage too";
}

TEST_F(HatchScreenTest, TheMainSceneShowsTheDefaultRoomAndReopensTheHatchScreenWhenAsked) {
  RoomManager::isContinueSet = true;
  OpenMainScene();
  world.Step();
  EXPECT_EQ(Global::currentRoom->id, "Bunbear Livingroom");
  EXPECT_EQ(RoomManager::instance->roomImage->picture, "Room/Bunbear Livingroom");
  EXPECT_TRUE(hatch->isOpend());
  EXPECT_FALSE(RoomManager::isContinueSet) << "cleared once it has been answered";
}

TEST_F(HatchScreenTest, ATestBuildPlaysTheTypedStage) {
  Global::isTest = Global::isSelectableStage = true;
  OpenMainScene();
  OpenHatchScreen();
  ASSERT_TRUE(hatch->stageIdInput->gameObject().activeInHierarchy());
  hatch->stageIdInput->SetText("3");
  Tap(HatchButton());
  EXPECT_EQ(PuzzleManager::stageID, 3);
}

// Eggs refill while the screen is open: the centred egg's count and the hatch button follow them
// without the carousel being touched, and a launch stays locked whatever refills meanwhile.
TEST_F(HatchScreenTest, TheOpenScreenFollowsEggsThatRefillMeanwhile) {
  OpenMainScene();
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(Inventory::UsingEgg(Grade::Common));
  OpenHatchScreen();
  EXPECT_EQ(carousel().eggName->text, "Common x0");
  EXPECT_FALSE(hatch->hatchButton->interactable);

  // Five refill periods later (the grades are drawn; with this seed some are Common).
  engine::WallClock::Set(*engine::WallClock::ParseIso8601("2026-12-23T10:40:00Z"));
  StepSeconds(MainScene_Hatch::kEggCountRefreshSeconds + 0.1);
  const int common = Inventory::GetEggCount(Grade::Common);
  ASSERT_GT(common, 0);
  EXPECT_EQ(carousel().eggName->text, "Common x" + std::to_string(common));
  EXPECT_TRUE(hatch->hatchButton->interactable);

  Tap(HatchButton());
  StepSeconds(MainScene_Hatch::kEggCountRefreshSeconds + 0.05);
  EXPECT_EQ(Active(), IndexOf(ScenePaths::kMainScene));
  EXPECT_FALSE(hatch->hatchButton->interactable) << "a refresh does not unlock a launch under way";
}

TEST_F(HatchScreenTest, EachVisitOpensOnTheSecondEggOrTheFirstGradeThatHasOne) {
  struct Case {
    const char* name;
    int common, rare, epic;
    Grade opensOn;
  };
  const Case cases[] = {{"Common in stock", 5, 1, 0, Grade::Common},
                        {"no Common", 0, 0, 2, Grade::Epic},
                        {"none at all", 0, 0, 0, Grade::Common}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    OpenMainScene();
    while (Inventory::UsingEgg(Grade::Common)) {}
    Inventory::AddEgg(Grade::Common, c.common);
    Inventory::AddEgg(Grade::Rare, c.rare);
    Inventory::AddEgg(Grade::Epic, c.epic);
    OpenHatchScreen();
    EXPECT_EQ(carousel().centredGrade(), c.opensOn);
    EXPECT_EQ(hatch->selectedEgg, c.opensOn);
    // Another grade chosen, closed and opened again: the visit starts afresh.
    Centre(Grade::Legend);
    hatch->ClosePopup();
    StepSeconds(0.5);
    hatch->OpenPopup();
    StepSeconds(0.35);
    EXPECT_EQ(carousel().centredGrade(), c.opensOn);
  }
}

TEST_F(HatchScreenTest, TheEggWaitingBehindStaysHiddenBehindTheCentreEgg) {
  OpenMainScene();
  OpenHatchScreen();
  engine::Vec2 front[4], back[4];
  engine::WorldCorners(Egg(Grade::Common), front);
  engine::WorldCorners(Egg(Grade::Epic), back);
  for (const engine::Vec2& corner : back) {
    EXPECT_GT(corner.y, front[0].y);
    EXPECT_LT(corner.y, front[2].y) << "it does not peek out above";
    EXPECT_GT(corner.x, front[0].x);
    EXPECT_LT(corner.x, front[2].x);
  }
}
