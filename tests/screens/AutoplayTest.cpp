// The game playing itself on the main scene: it hatches what it has, and waits when it has nothing;
// now and then it puts milk on the egg, from its stock or from an advert.
#include "screens/Autoplay.h"

#include <string>
#include <vector>

#include "shell/AdServiceHelper.h"
#include "tests/screens/ScreensFixture.h"

using Global::Grade;

namespace {

// Runs Autoplay from the world's input hook, so stepping the world is all a test does to let it
// play. The tests set up the stock of eggs or milk, step some seconds and look at the scene
// reached and the gestures made.
class AutoplayTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    world.onInput = [this] { autoplay.RunFrame(world); };
    autoplay.onMoment = [this](const std::string& moment) { moments.push_back(moment); };
  }
  void SpendAllEggs() {
    // UsingEgg takes one egg per call and ends the loop by returning false when the grade has none
    // left. Emptying the stock first lets a test decide which grades have eggs.
    for (Grade grade : {Grade::Common, Grade::Rare, Grade::Epic, Grade::Legend})
      while (Inventory::UsingEgg(grade)) {}
  }

  // Takes the input object inherited from the fixture, which is built before this member.
  Autoplay autoplay{input};
  std::vector<std::string> moments;
};

}  // namespace

TEST_F(AutoplayTest, ItOpensTheHatchScreenCentresTheFirstGradeWithEggsAndHatchesIt) {
  OpenMainScene();
  SpendAllEggs();
  Inventory::AddEgg(Grade::Epic, 1);
  Inventory::AddEgg(Grade::Legend, 2);
  // Common and Rare are empty, so Epic comes first. Its single egg is spent and both Legend eggs
  // must remain.
  StepSeconds(4);
  EXPECT_EQ(Active(), IndexOf(ScenePaths::kLoading));
  EXPECT_EQ(SceneManager::loadingTargetScene, IndexOf(ScenePaths::kPuzzleStage));
  EXPECT_EQ(PuzzleManager::eggGrade, Grade::Epic);
  EXPECT_EQ(Inventory::GetEggCount(Grade::Epic), 0);
  EXPECT_EQ(Inventory::GetEggCount(Grade::Legend), 2);
  EXPECT_EQ(autoplay.gestures(), 2) << "open, hatch: the carousel opens on the first grade that has an egg";
  EXPECT_EQ(moments, std::vector<std::string>{"hatch-screen"});
}

TEST_F(AutoplayTest, WithoutEggsItWaitsInTheRoomUntilOneIsRefilled) {
  OpenMainScene();
  SpendAllEggs();
  StepSeconds(3);
  EXPECT_EQ(autoplay.gestures(), 0);
  EXPECT_FALSE(hatch->isOpend());

  // Twenty minutes later the refill brings an egg.
  engine::WallClock::Advance(std::chrono::seconds(Inventory::EGG_CHARGETIME));
  StepSeconds(4);
  EXPECT_EQ(Active(), IndexOf(ScenePaths::kLoading));
  // The refilled egg is already used up by the hatching, so none remains.
  EXPECT_EQ(Inventory::eggRemain(), 0);
}

TEST_F(AutoplayTest, WhenItsHabitsComeItPutsMilkOnTheEggAndWatchesAnAdvertForMilk) {
  struct Case {
    const char* name;
    int milkInStock;
    Autoplay::Habits habits;
  };
  Autoplay::Habits milk = Autoplay::Habits::None(), advertThenMilk = Autoplay::Habits::None();
  // Both cases turn on the milk habit; only the second adds the advert, because it starts without
  // milk.
  milk.milk = advertThenMilk.milk = advertThenMilk.milkAdvert = 1;
  for (const Case& c : {Case{"milk in stock", 1, milk}, Case{"milk from an advert", 0, advertThenMilk}}) {
    SCOPED_TRACE(c.name);
    Restart();
    engine::Services::Install<engine::ScriptedAdService>();  // every advert watched to the end
    // Lives for one pass of the loop while the input hook holds a reference to it. The hook is
    // therefore pointed back at the fixture's autoplay at the end of the pass; otherwise the next
    // step could call a destroyed object.
    Autoplay withHabits(input, 1, c.habits);
    world.onInput = [&] { withHabits.RunFrame(world); };
    OpenMainScene();
    world.CreateObject("AdServiceHelper").AddComponent<AdServiceHelper>();
    Inventory::AddItem(Global::ItemType::Milk, c.milkInStock);
    StepSeconds(8);
    EXPECT_EQ(SceneManager::loadingTargetScene, IndexOf(ScenePaths::kPuzzleStage));
    EXPECT_TRUE(PuzzleManager::useMilk) << "the Common egg hatches with milk";
    // Zero in both cases: the one in stock, or the one earned by the advert, went on the egg.
    EXPECT_EQ(Milk(), 0);
    world.onInput = [this] { autoplay.RunFrame(world); };
  }
}
