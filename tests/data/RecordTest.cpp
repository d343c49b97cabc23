/*
 * Exercises the rules that records apply to live game state: room opening, grade bands, care and
 * gift timers, picture paths and reward sums. The tests write record fields directly, so the
 * fixture reloads the tables before each one. It also sets the shared clock to a fixed instant and
 * seeds the shared random generator, which makes time limits exact and gift draws repeatable. The
 * reward sums need neither tables nor clock and stand outside the fixture.
 */
#include <gtest/gtest.h>

#include <limits>

#include "data/DB.h"
#include "engine/Random.h"
#include "tests/data/FixtureTables.h"

namespace {

using std::chrono::hours;
using std::chrono::seconds;

class Records : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fixtures::LoadTables()) << DB::loadError;
    engine::WallClock::Set(*engine::WallClock::ParseIso8601("2026-12-23T12:00:00Z"));
    engine::Random::Shared().Seed(7);
  }
  void TearDown() override {
    // Tests install lambdas that capture a local counter by reference; one left in place would
    // write to a dead variable.
    DB::Nubling::onGiftChanceDrawn = nullptr;
    engine::WallClock::FollowRealTime();
    DB::Clear();
  }
  // The id must exist in the loaded tables, because the result is dereferenced unchecked. Each
  // call looks the record up anew, so it follows a reload made inside a test.
  static DB::Nubling& N(const char* id) { return *DB::nubling.Get(id); }
  static DB::Room& R(const char* id) { return *DB::room.Get(id); }
  static DateTime Now() { return engine::WallClock::NowUtc(); }
};

TEST_F(Records, CollectRateCountsCollectedNublingsAndOpensTheFollower) {
  DB::Room& livingroom = R("Bunbear Livingroom");
  DB::Room& kitchen = R("Bunbear Kitchen");  // needs 50 % of the living room's 5
  EXPECT_FLOAT_EQ(livingroom.collectRate(), 0);
  EXPECT_TRUE(livingroom.isOpen());
  EXPECT_FALSE(kitchen.isOpen());
  N("Dustbun").isCollected = true;
  N("Pebbly").isCollected = true;
  // 2 of 5 is 0.4, short of the 0.5 the kitchen asks for; the third nubling makes 0.6 and opens
  // it.
  EXPECT_FLOAT_EQ(livingroom.collectRate(), 0.4f);
  EXPECT_FALSE(kitchen.isOpen());
  N("Cushimo").isCollected = true;
  EXPECT_TRUE(kitchen.isOpen());
  kitchen.forceOpen = false;
  EXPECT_EQ(livingroom.possessedNublingCount(), 3);
}

TEST_F(Records, RoomWithoutNublingsHasRateZeroAndOpensOnlyARateZeroFollower) {
  // The other tables are cut down to their header so that no row names a room this replacement
  // lacks.
  ASSERT_TRUE(fixtures::LoadTables({{"DB/Room", "id,town,pred,rate\nBunbear Livingroom,Bunbear Village\n"
                                                "Empty,Cloudy Hill\nAfterZero,Cloudy Hill,Empty,0\nAfterSome,Cloudy Hill,Empty,1\n"},
                                    {"DB/Nubling", "h\n"}, {"DB/Furniture", "h\n"}, {"DB/Care", "h\n"},
                                    {"DB/Character", "h\n"}}))
      << DB::loadError;
  // With no nublings the rate is 0 rather than a division by zero. That meets a demand of 0 % but
  // not one of 1 %.
  EXPECT_FLOAT_EQ(R("Empty").collectRate(), 0);
  EXPECT_TRUE(R("AfterZero").isOpen());
  EXPECT_FALSE(R("AfterSome").isOpen());
}

TEST_F(Records, IndexersGiveNoneForUnknownIds) {
  EXPECT_EQ(R("Bunbear Livingroom")["Crumb"], nullptr);
  EXPECT_EQ(R("Bunbear Livingroom")["Dustbun"], &N("Dustbun"));
  // The kitchen is a loaded room, but the indexer looks only among the town's own rooms.
  EXPECT_EQ((*DB::town.Get("Cloudy Hill"))["Bunbear Kitchen"], nullptr);
  EXPECT_EQ((*DB::stage.Get("1"))["1"], nullptr);
}

// The bands stack from the rarest grade: Legend below 1, Epic below 1 + 9 = 10, Rare below 10 + 30
// = 40, Common from there on. An upper bound belongs to the next band, so 40 is already Common.
TEST_F(Records, GradeDrawFollowsTheCumulativeBands) {
  DB::GradeChances chances;
  chances.legendProbability = 1;
  chances.epicProbability = 9;
  chances.rareProbability = 30;
  chances.commonProbability = 999;  // never consulted
  EXPECT_EQ(chances.GradeAt(0.5f), Global::Grade::Legend);
  EXPECT_EQ(chances.GradeAt(5), Global::Grade::Epic);
  EXPECT_EQ(chances.GradeAt(39.9f), Global::Grade::Rare);
  EXPECT_EQ(chances.GradeAt(40), Global::Grade::Common);
  EXPECT_EQ(chances.GradeAt(100), Global::Grade::Common);
}

TEST_F(Records, CareAndFullAffection) {
  DB::Nubling& n = N("Dustbun");
  n.UpdateNeglectTime(Now() - seconds(300));
  EXPECT_FALSE(n.isCareable());  // exactly 300 s is not more than 300 s
  n.UpdateNeglectTime(Now() - seconds(301));
  EXPECT_TRUE(n.isCareable());
  n.affectionLevel = 2;  // the next row's demand is 100
  n.affectionExp = 99;
  EXPECT_FALSE(n.isFullAffection());
  n.affectionExp = 100;
  EXPECT_TRUE(n.isFullAffection());
  n.affectionLevel = 5;  // the top level has no next row
  EXPECT_FALSE(n.isFullAffection());
}

// isGiftable is not a plain query. Once a day has passed it draws a chance: a win sets giftReady
// and leaves lastGiftTime alone, a loss moves lastGiftTime to now.
TEST_F(Records, WonGiftChanceStaysUntilTaken) {
  DB::Nubling& n = N("Dustbun");
  int draws = 0;
  DB::Nubling::onGiftChanceDrawn = [&](DB::Nubling&) { ++draws; };
  n.UpdateGiftTime(Now() - hours(23));
  EXPECT_FALSE(n.isGiftable());
  EXPECT_EQ(draws, 0);
  // Find a day whose draw is won; every lost draw restarts the day.
  for (int day = 0; day < 50 && !n.giftReady; ++day) {
    // 25 hours exceed the one-day wait even after a loss has just restarted it, so each pass makes
    // a draw.
    engine::WallClock::Advance(hours(25));
    // Saved first, because isGiftable may overwrite lastGiftTime.
    const DateTime before = n.lastGiftTime;
    const bool won = n.isGiftable();
    EXPECT_EQ(won, n.giftReady);
    EXPECT_EQ(n.lastGiftTime, won ? before : Now());
  }
  ASSERT_TRUE(n.giftReady);
  const int drawsSoFar = draws;
  for (int poll = 0; poll < 100; ++poll) EXPECT_TRUE(n.isGiftable());
  EXPECT_EQ(draws, drawsSoFar);
}

TEST_F(Records, CareableFirstNublingEndsTheEventSearchWithoutAGiftDraw) {
  DB::Nubling& first = N("Dustbun");
  DB::Nubling& second = N("Pebbly");
  first.isCollected = second.isCollected = true;
  // The first nubling is due for care and the second for a gift. The search stops at the first, so
  // the second's chance is not used up.
  first.neglectStartTime = Now() - hours(1);
  second.lastGiftTime = Now() - hours(48);
  second.neglectStartTime = Now();
  int draws = 0;
  DB::Nubling::onGiftChanceDrawn = [&](DB::Nubling&) { ++draws; };
  EXPECT_TRUE(R("Bunbear Livingroom").hasEvent());
  EXPECT_EQ(draws, 0);
  first.neglectStartTime = Now();
  first.lastGiftTime = Now();
  // The result is ignored because the draw may win or lose; only the single draw counts.
  R("Bunbear Livingroom").hasEvent();
  EXPECT_EQ(draws, 1);
}

TEST_F(Records, PicturePaths) {
  // The diary index starts at 0 but the picture number at 1. Webtoon pages are padded to two
  // digits.
  EXPECT_EQ(N("Dustbun").GetDiarySprite(0), "Nubling/Diary/Dustbun 1");
  EXPECT_EQ(N("Dustbun").GetNublingSprite(), "Nubling/Dustbun");
  EXPECT_EQ(N("Dustbun").GetNublingSprite_Room(), "Room/Nubling/Dustbun");
  EXPECT_EQ(DB::furniture.Get("Honey Rug")->GetFurnitureSprite_Room(), "Room/Furniture/Honey Rug");
  EXPECT_EQ(DB::GetGiftSprite(Global::NublingGift::Egg), "");
  EXPECT_EQ(DB::GetGiftSprite(Global::NublingGift::Furniture), "Gift/Milk");
  EXPECT_EQ(DB::GetGiftSprite(Global::NublingGift::Shoes), "Gift/Shoes");
  EXPECT_EQ(DB::GetGiftEggSprite(Global::Grade::Common), "Gift/Common");
  EXPECT_EQ(DB::GetEggSprite(Global::Grade::Legend), "Egg/Legend");
  EXPECT_EQ(DB::Webtoon::GetWebtoonSprite("01", 9), "Webtoon/01/09");
  EXPECT_EQ(DB::Webtoon::GetWebtoonSprite("01", 10), "Webtoon/01/10");
  EXPECT_EQ(DB::Webtoon::GetLimitPage("01"), 21);
  EXPECT_EQ(DB::Webtoon::GetLimitPage("02"), 0);
}

}  // namespace

TEST(RewardBundle, SumsAddKindByKindAndSaturate) {
  DB::RewardBundle sum{.rewardGem = 1, .rewardRareEgg = 2, .rewardShoes = 3};
  sum += DB::RewardBundle{.rewardGem = 1, .rewardLegendEgg = 1, .rewardShoes = 4};
  EXPECT_EQ(sum, (DB::RewardBundle{.rewardGem = 2, .rewardRareEgg = 2, .rewardLegendEgg = 1, .rewardShoes = 7}));

  // Two huge rewards never wrap round into a debt.
  DB::RewardBundle huge{.rewardGem = std::numeric_limits<int>::max() - 5, .rewardMilk = std::numeric_limits<int>::max()};
  // The gem sum would pass the int maximum by 5 and the milk sum by 1. Both stop at the maximum;
  // plain int addition would overflow, which C++ leaves undefined.
  huge += DB::RewardBundle{.rewardGem = 10, .rewardMilk = 1};
  EXPECT_EQ(huge.rewardGem, std::numeric_limits<int>::max());
  EXPECT_EQ(huge.rewardMilk, std::numeric_limits<int>::max());
}
