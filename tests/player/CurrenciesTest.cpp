/*
 * Checks the player's counts of gems, eggs and items, and the timed experience boosts. Tests
 * either start a new game, which holds five Common eggs, or store eggs and a refill start first so
 * that the start works out the refill. One egg comes back every 1200 seconds while the total of
 * all grades is below five. Counts, products and remaining times are held at the limits of int,
 * and refused amounts must leave both memory and disk untouched.
 */
#include <functional>
#include <limits>

#include "engine/DateTimeText.h"
#include "player/SaveScope.h"
#include "tests/player/PlayerFixture.h"

namespace {

using namespace std::chrono_literals;
using Grade = Global::Grade;

class Currencies : public PlayerTest {
 protected:
  // A save with these eggs whose refill period started `ago` before now.
  void StartWithEggs(std::map<std::string, int> eggs, std::chrono::seconds ago) {
    Stored("EggRemain", eggs);
    // A negative ago puts the refill start in the future, as a clock set back would.
    Stored("EggChargeTime", engine::FormatWholeSecondsUtc(Now() - ago));
    StartGame();
  }
};

TEST_F(Currencies, GemsAreSpentOnlyWhenThereAreEnough) {
  StartGame();
  Inventory::AddGem(5);
  EXPECT_TRUE(Inventory::IsGemEnough(5));
  EXPECT_TRUE(Inventory::UsingGem(5));
  EXPECT_EQ(Inventory::gemRemain(), 0);
  Inventory::AddGem(4);
  EXPECT_FALSE(Inventory::UsingGem(5));
  EXPECT_EQ(Inventory::gemRemain(), 4);
}

TEST_F(Currencies, RefillAddsWholePeriodsAndKeepsThePartOne) {
  // 50 minutes hold two periods of 20, so 2 + 2 = 4 eggs; the 10 minutes over are kept by setting
  // the start to 10 minutes ago, which leaves 600 seconds.
  StartWithEggs({{"Common", 2}}, 50min);
  EXPECT_EQ(Inventory::eggRemain(), 4);
  EXPECT_EQ(Inventory::eggChargeStartTime(), Now() - 10min);
  EXPECT_EQ(Inventory::eggChargeRemainTime(), 600);
}

TEST_F(Currencies, RefillStopsAtTheCapAndLosesThePeriodsPastIt) {
  // Three hours hold nine periods but only one egg is missing; the other eight are dropped by
  // moving the start to now, or the next egg used would be refilled at once.
  StartWithEggs({{"Common", 4}}, 3h);
  EXPECT_EQ(Inventory::eggRemain(), 5);
  EXPECT_EQ(Inventory::eggChargeStartTime(), Now());
}

TEST_F(Currencies, UsingTheFifthEggStartsThePeriod) {
  StartWithEggs({{"Common", 5}}, 2h);
  ASSERT_TRUE(Inventory::UsingEgg(Grade::Common));
  EXPECT_EQ(Inventory::eggRemain(), 4);
  // Going from five to four starts a full period now; the two hours spent at the cap do not count.
  EXPECT_EQ(Inventory::eggFullChargeTime(), 1200);
}

TEST_F(Currencies, AboveTheCapUsingAnEggLeavesThePeriodAlone) {
  // 7 - 1 = 6 is still above the cap, so no refill is due and the start must not move.
  StartWithEggs({{"Common", 7}}, 2h);
  const DateTime start = Inventory::eggChargeStartTime();
  ASSERT_TRUE(Inventory::UsingEgg(Grade::Common));
  EXPECT_EQ(Inventory::eggRemain(), 6);
  EXPECT_EQ(Inventory::eggChargeStartTime(), start);
  EXPECT_EQ(Inventory::eggFullChargeTime(), 0);
}

TEST_F(Currencies, FullChargeTimeCountsTheMissingEggs) {
  StartWithEggs({{"Rare", 1}}, 300s);
  // The cap counts eggs of any grade, so four are missing: 1200 - 300 = 900 seconds for the first,
  // then three full periods, 4500 in all.
  EXPECT_EQ(Inventory::eggFullChargeTime(), 900 + 3 * 1200);
}

TEST_F(Currencies, AnEggOfAGradeNotOwnedCannotBeUsed) {
  StartGame();
  // The five eggs in stock are Common and cannot stand in for another grade.
  EXPECT_FALSE(Inventory::UsingEgg(Grade::Rare));
  EXPECT_EQ(Inventory::eggRemain(), 5);
}

TEST_F(Currencies, RefilledGradesFollowTheBreederLevelRow) {
  // The chances in percent for Common, Rare, Epic and Legend.
  Stored("BreederLevel", "Master");  // 50 / 33 / 13 / 4
  StartGame();
  std::map<Grade, int> drawn;
  {
    // Held around the loop so that 4000 refills do not each write the save.
    Inventory::SaveScope oneWrite;
    for (int i = 0; i < 4000; ++i) ++drawn[Inventory::RefillEgg()];
  }
  // 50% of 4000 is 2000 and 4% is 160; the margins leave room for chance.
  EXPECT_NEAR(drawn[Grade::Common], 2000, 150);
  EXPECT_NEAR(drawn[Grade::Legend], 160, 60);
  // RefillEgg must add the same grade it returns; the five taken off are those of the new game.
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common) - 5, drawn[Grade::Common]);
}

TEST_F(Currencies, ItemsAreUsedOneAtATime) {
  StartGame();
  EXPECT_FALSE(Inventory::IsItemExist(Global::ItemType::Bomb));
  EXPECT_FALSE(Inventory::UsingItem(Global::ItemType::Bomb));
  Inventory::AddItem(Global::ItemType::Bomb, 2);
  EXPECT_TRUE(Inventory::UsingItem(Global::ItemType::Bomb));
  EXPECT_EQ(Inventory::itemRemain().at(Global::ItemType::Bomb), 1);
}

TEST_F(Currencies, ARewardBundleGrantsEachKindToItsOwnCountAndIsOnDiskAtOnce) {
  StartGame();
  const int commonBefore = Inventory::GetEggCount(Grade::Common);
  // Each amount is different, so a reward credited to the wrong kind shows up in the checks.
  Inventory::GrantRewards({.rewardGem = 1, .rewardCommonEgg = 2, .rewardRareEgg = 3, .rewardEpicEgg = 4,
                           .rewardLegendEgg = 5, .rewardMilk = 6, .rewardBomb = 7, .rewardHealthDrink = 8,
                           .rewardShoes = 9});
  EXPECT_EQ(Inventory::gemRemain(), 1);
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common), commonBefore + 2);
  EXPECT_EQ(Inventory::GetEggCount(Grade::Rare), 3);
  EXPECT_EQ(Inventory::GetEggCount(Grade::Epic), 4);
  EXPECT_EQ(Inventory::GetEggCount(Grade::Legend), 5);
  using Item = Global::ItemType;
  const std::map<Item, int> items{{Item::Milk, 6}, {Item::Bomb, 7}, {Item::HealthDrink, 8}, {Item::AddMoveCount, 9}};
  for (const auto& [item, count] : items) EXPECT_EQ(Inventory::itemRemain().at(item), count);
  // A kill right after the grant keeps it.
  EXPECT_EQ(OnDisk("GemRemain"), 1);
  // The default of -1 turns a missing grade into a failed comparison instead of an exception.
  EXPECT_EQ(OnDisk("EggRemain").value("Legend", -1), 5);
  EXPECT_EQ(OnDisk("ItemRemain_AddMoveCount"), 9);
}

TEST_F(Currencies, AGrantRefusesANegativeAmountAndStopsAtTheLargestCount) {
  StartGame();
  // One below the limit, so only 1 of the 5 gems granted next still fits.
  Inventory::AddGem(std::numeric_limits<int>::max() - 1);
  Inventory::GrantRewards({.rewardGem = 5, .rewardRareEgg = -3, .rewardMilk = 2});
  EXPECT_EQ(Inventory::gemRemain(), std::numeric_limits<int>::max()) << "no wrap into a debt";
  EXPECT_EQ(Inventory::GetEggCount(Grade::Rare), 0) << "a debt is no reward";
  EXPECT_EQ(Inventory::itemRemain().at(Global::ItemType::Milk), 2) << "the rest of the bundle still comes";
}

TEST_F(Currencies, BoostsExtendFromTheLaterOfExpiryAndNow) {
  StartGame();
  Inventory::AddBoost(2, 600);
  // The same factor extends its one entry: the first boost still runs, so its expiry moves from
  // 600 to 1200 seconds from now.
  Inventory::AddBoost(2, 600);
  EXPECT_EQ(Inventory::expBoost().size(), 1u);
  EXPECT_EQ(Inventory::expBoost().at(2), Now() + 1200s);
  Advance(2h);  // expired an hour and more ago
  EXPECT_EQ(Inventory::GetBoostRemainTime(), 0);
  // The old expiry lies in the past, so the time counts from now; adding to the expiry would give
  // a boost that is already over.
  Inventory::AddBoost(2, 600);
  EXPECT_EQ(Inventory::expBoost().at(2), Now() + 600s);
}

TEST_F(Currencies, ABoostExtendedBeyondTheClocksRangeStopsAtItsEnd) {
  StartGame();
  Inventory::SaveScope oneWrite;
  // Each step adds about 68 years, some 13,600 in all, which is more than DateTime can hold.
  for (int i = 0; i < 200; ++i) Inventory::AddBoost(2, INT32_MAX);
  EXPECT_EQ(Inventory::expBoost().at(2), DateTime::max());
  EXPECT_EQ(Inventory::GetBoostRemainTime(), INT32_MAX);
  EXPECT_EQ(Inventory::GetBoostMagnification(), 2);
}

TEST_F(Currencies, RunningBoostsMultiplyAndEndAtTheirExpiry) {
  StartGame();
  EXPECT_EQ(Inventory::GetBoostMagnification(), 1);
  Inventory::AddBoost(2, 1800);  // ends 12:30
  Inventory::AddBoost(3, 600);   // ends 12:10
  EXPECT_EQ(Inventory::GetBoostMagnification(), 6);
  EXPECT_EQ(Inventory::GetBoostMagnification(At("2026-12-23T12:29:00Z")), 2);
  // The instant of expiry still counts as boosted; a minute later the factor is gone.
  EXPECT_EQ(Inventory::GetBoostMagnification(At("2026-12-23T12:30:00Z")), 2);
  EXPECT_EQ(Inventory::GetBoostMagnification(At("2026-12-23T12:31:00Z")), 1);
  // The longest running boost decides, here the 1800 seconds of the double one.
  EXPECT_EQ(Inventory::GetBoostRemainTime(), 1800);
  EXPECT_EQ(Inventory::expBoost().size(), 2u);
}

TEST_F(Currencies, CountsAreHeldAtTheLargestIntInsteadOfWrapping) {
  StartGame();
  Inventory::AddGem(57);
  Inventory::AddGem(INT32_MAX);
  Inventory::AddGem(INT32_MAX);
  Inventory::AddEgg(Grade::Epic, INT32_MAX);
  Inventory::AddEgg(Grade::Epic, INT32_MAX);
  Inventory::AddItem(Global::ItemType::Milk, INT32_MAX);
  Inventory::AddItem(Global::ItemType::Milk, 1);
  // Together with the next boost the product is 65536 × 65537 = 4295032832, which in 32 bits would
  // wrap round to 65536.
  Inventory::AddBoost(65536, 600);
  Inventory::AddBoost(65537, 600);
  // The checks run on reloaded values, so the limits have to survive the save as well.
  Restart();
  EXPECT_EQ(Inventory::gemRemain(), INT32_MAX);
  EXPECT_EQ(Inventory::GetEggCount(Grade::Epic), INT32_MAX);
  EXPECT_EQ(Inventory::eggRemain(), INT32_MAX);  // the total of all grades too
  EXPECT_EQ(Inventory::itemRemain().at(Global::ItemType::Milk), INT32_MAX);
  EXPECT_EQ(Inventory::GetBoostMagnification(), INT32_MAX);
  EXPECT_TRUE(Inventory::UsingGem(INT32_MAX));
  EXPECT_EQ(Inventory::gemRemain(), 0);
}

TEST_F(Currencies, NegativeAmountsAreRefusedAndNothingChangesOrIsWritten) {
  StartGame();
  struct Case {
    const char* name;
    std::function<bool()> refused;  // true when the call reported (or left) no change
  };
  // Calls without a result return true by hand; for them the checks after the loop decide.
  const Case cases[] = {
      {"AddGem -100", [] { Inventory::AddGem(-100); return true; }},
      {"UsingGem -100", [] { return !Inventory::UsingGem(-100); }},
      {"UsingGem INT_MIN", [] { return !Inventory::UsingGem(INT32_MIN); }},
      {"AddEgg -1", [] { Inventory::AddEgg(Grade::Common, -1); return true; }},
      {"AddItem -3", [] { Inventory::AddItem(Global::ItemType::Milk, -3); return true; }},
      {"AddBoost time -600", [] { Inventory::AddBoost(2, -600); return true; }},
      {"AddBoost factor -2", [] { Inventory::AddBoost(-2, 600); return true; }},
      {"AddBreederExp -40", [] { Inventory::AddBreederExp(-40); return true; }},
      // Zero changes nothing either, so nothing is written.
      {"AddGem 0", [] { Inventory::AddGem(0); return true; }},
      {"UsingGem 0", [] { return Inventory::UsingGem(0); }},
      {"AddItem 0", [] { Inventory::AddItem(Global::ItemType::Bomb, 0); return true; }},
  };
  for (const Case& c : cases) EXPECT_TRUE(c.refused()) << c.name;
  EXPECT_EQ(Inventory::gemRemain(), 0);
  EXPECT_EQ(Inventory::eggRemain(), 5);
  EXPECT_EQ(Inventory::itemRemain().at(Global::ItemType::Milk), 0);
  EXPECT_TRUE(Inventory::expBoost().empty());
  EXPECT_EQ(Inventory::breederExp(), 0);
  // A new game writes none of these documents, so finding one would mean a refused call had saved.
  for (const char* document : {"GemRemain", "EggRemain", "ItemRemain_Milk", "Exp Boost", "BreederExp"})
    EXPECT_FALSE(Store().Exists(document)) << document;
}

TEST_F(Currencies, EggTimersFarFromTheRefillStartAreHeldInRange) {
  // Full eggs leave the period where it was, however long the player stays away.
  StartGame();
  // 70 years are 2207520000 seconds, so the remaining time would fall below INT32_MIN if it were
  // not held there.
  Advance(std::chrono::hours(24 * 365 * 70));
  EXPECT_EQ(Inventory::eggChargeRemainTime(), INT32_MIN);
  EXPECT_EQ(Inventory::eggFullChargeTime(), 0);
}

TEST_F(Currencies, ARefillStartFarInTheFutureLeavesTheNextEggFarOff) {
  // The clock set back by a century, below the cap.
  StartWithEggs({{"Common", 1}}, -std::chrono::hours(24 * 365 * 100));
  EXPECT_EQ(Inventory::eggRemain(), 1);
  // A century is 3153600000 seconds, past INT32_MAX. The negative time since the start must not
  // take eggs away either.
  EXPECT_EQ(Inventory::eggChargeRemainTime(), INT32_MAX);
  EXPECT_EQ(Inventory::eggFullChargeTime(), INT32_MAX);
}

}  // namespace
