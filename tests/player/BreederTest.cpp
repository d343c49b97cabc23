/*
 * Checks how breeder experience and level grow: gains stop at the current level's demand, a
 * level-up spends the experience and grants rewards, and Master ends growth. The fixture
 * subscribes to Inventory::onExpChanged before a test starts its game, so the changes announced
 * during the test collect in events. StartAt stores the level and experience first because the
 * start reads them from the save. The last test changes the handler list from several threads at
 * once.
 */
#include <thread>
#include <vector>

#include "tests/player/PlayerFixture.h"

namespace {

using Level = Global::BreederLevel;

struct ExpEvent {
  Level level;
  int exp, demand;
  bool operator==(const ExpEvent&) const = default;
};

class Breeder : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    subscription = Inventory::onExpChanged.Subscribe([this](Level l, int e, int d) { events.push_back({l, e, d}); });
  }
  void TearDown() override {
    // The handler captures this, and onExpChanged outlives the fixture, so it has to be removed
    // before the fixture is destroyed.
    Inventory::onExpChanged.Unsubscribe(subscription);
    PlayerTest::TearDown();
  }
  void StartAt(const char* level, int exp) {
    Stored("BreederLevel", level);
    Stored("BreederExp", exp);
    StartGame();
  }
  std::vector<ExpEvent> events;
  Inventory::OnExpChanged::Id subscription = 0;
};

TEST_F(Breeder, ExperienceIsCappedAtTheNextDemand) {
  StartAt("Beginner", 90);
  Inventory::AddBreederExp(30);
  EXPECT_EQ(Inventory::breederExp(), 100);
  // A single entry also shows that loading the save at 90 announced nothing; 90 + 30 = 120 is cut
  // to 100.
  EXPECT_EQ(events, (std::vector<ExpEvent>{{Level::Beginner, 100, 100}}));
  EXPECT_TRUE(Inventory::isPossibleLevelup());
  Inventory::AddBreederExp(5);  // capped again, still announced
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(Breeder, AHugeGainStillStopsAtTheDemand) {
  StartAt("Beginner", 50);
  // 50 + INT32_MAX does not fit an int, so the cap has to hold without a wrapped sum.
  Inventory::AddBreederExp(INT32_MAX);
  EXPECT_EQ(Inventory::breederExp(), 100);
}

TEST_F(Breeder, AGainThatChangesNothingWritesNothing) {
  StartAt("Beginner", 100);
  std::filesystem::remove(Store().DocumentPath("BreederExp"));  // so a new write shows
  Inventory::AddBreederExp(30);
  EXPECT_FALSE(Store().Exists("BreederExp"));
  EXPECT_EQ(Inventory::breederExp(), 100);
}

TEST_F(Breeder, LevelUpNeedsTheWholeDemand) {
  StartAt("Beginner", 99);
  const DB::LevelData* row = nullptr;
  // LevelUp answers 1 when experience is short of the demand, 0 on success and 2 when no level is
  // left.
  EXPECT_EQ(Inventory::LevelUp(row), 1);
  EXPECT_EQ(row, nullptr);
  EXPECT_EQ(Inventory::breederLevel(), Level::Beginner);
  EXPECT_EQ(Inventory::breederExp(), 99);
}

TEST_F(Breeder, LevelUpGrantsTheNewRowsRewards) {
  StartAt("Beginner", 100);
  const DB::LevelData* row = nullptr;
  ASSERT_EQ(Inventory::LevelUp(row), 0);
  EXPECT_EQ(row, DB::levelTable.Get(Level::Junior));
  EXPECT_EQ(Inventory::breederLevel(), Level::Junior);
  EXPECT_EQ(Inventory::breederExp(), 0);
  EXPECT_EQ(events, (std::vector<ExpEvent>{{Level::Junior, 0, 300}}));
  EXPECT_EQ(Inventory::gemRemain(), 10);
  // Five of these are the eggs a new game starts with, so the row adds two.
  EXPECT_EQ(Inventory::GetEggCount(Global::Grade::Common), 7);
  EXPECT_EQ(Inventory::GetEggCount(Global::Grade::Rare), 1);
  for (auto item : {Global::ItemType::Milk, Global::ItemType::Bomb, Global::ItemType::HealthDrink,
                    Global::ItemType::AddMoveCount})
    EXPECT_EQ(Inventory::itemRemain().at(item), 1);
}

TEST_F(Breeder, ReachingMasterStopsGrowth) {
  StartAt("Professional", 1500);
  ASSERT_EQ(Inventory::LevelUp(), 0);
  EXPECT_EQ(Inventory::breederLevel(), Level::Master);
  EXPECT_EQ(events.back(), (ExpEvent{Level::Master, 0, 0}));
  EXPECT_EQ(Inventory::itemRemain().at(Global::ItemType::AddMoveCount), 3);  // rewardShoes 3
  EXPECT_TRUE(Inventory::IsBreederGrowthLimit());
  events.clear();
  Inventory::AddBreederExp(50);
  EXPECT_EQ(Inventory::breederExp(), 0);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Inventory::demandBreederExp(), 0);
  // At Master 0 experience meets a demand of 0, so this stays true; the growth limit or LevelUp's
  // 2 tells that no level follows.
  EXPECT_TRUE(Inventory::isPossibleLevelup());
  const int gems = Inventory::gemRemain();
  // Starts non-null to show that a refused LevelUp clears the pointer.
  const DB::LevelData* row = DB::levelTable.Get(Level::Master);
  EXPECT_EQ(Inventory::LevelUp(row), 2);
  EXPECT_EQ(row, nullptr);
  EXPECT_EQ(Inventory::gemRemain(), gems);
}

TEST_F(Breeder, HandlersMayComeAndGoFromOtherThreads) {
  StartGame();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([] {
      for (int i = 0; i < 200; ++i) Inventory::onExpChanged.Unsubscribe(Inventory::onExpChanged.Subscribe([](Level, int, int) {}));
    });
  for (auto& thread : threads) thread.join();
  Inventory::AddBreederExp(1);
  EXPECT_EQ(events.size(), 1u);  // only this test's own handler is left
}

}  // namespace
