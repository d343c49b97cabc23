/*
 * Exercises the life of a Nubling: drawing it from the open rooms, raising its affection, opening
 * its diary pages and characteristics, receiving its gifts and paying for neglect. Each test
 * starts from a fresh save and often sets a Nubling's level, experience or flags directly, to
 * stand just beside a limit before making the call under test. Time moves only through Advance,
 * which the gift, neglect and new-badge rules depend on. Draws and gifts are random, so their
 * tests repeat the call or arrange tables that leave a single outcome.
 */
#include <set>

#include "player/SaveScope.h"
#include "tests/player/PlayerFixture.h"

namespace {

using namespace std::chrono_literals;
using Grade = Global::Grade;
using Gift = Global::NublingGift;
namespace Nub = Inventory::Nubling;

class Nublings : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    StartGame();
  }
};

TEST_F(Nublings, HatchingWithOnlyTheDefaultRoomOpenDrawsFromIt) {
  std::set<std::string> rooms;
  for (int i = 0; i < 200; ++i) {
    DB::Room* room = nullptr;
    // The draw reports the room through its second argument. Asserting on the result first keeps
    // the next line from reading the id through a null room.
    ASSERT_NE(Nub::DrawNublingTest(Grade::Common, room), nullptr);
    rooms.insert(room->id);
  }
  EXPECT_EQ(rooms, (std::set<std::string>{"Bunbear Livingroom"}));
  EXPECT_EQ(Inventory::breederExp(), 0);  // the test draw gives nothing
}

TEST_F(Nublings, ANewNublingIsCollectedWithBirthExperience) {
  const Nub::Hatch hatch = Nub::DrawNubling(Grade::Common);
  DB::Nubling* drawn = hatch.nubling;
  ASSERT_NE(drawn, nullptr);
  EXPECT_FALSE(hatch.metAgain);
  EXPECT_EQ(hatch.affectionGained, 0);
  EXPECT_TRUE(drawn->isCollected);
  EXPECT_EQ(drawn->collectTime, Now());
  EXPECT_EQ(Inventory::breederExp(), 30);
}

TEST_F(Nublings, ARedrawGivesBoostedAffectionAndNoExperience) {
  // Only Mistle (Common) and Breezy (Rare) live in the loft; open only it.
  R("Bunbear Livingroom").forceOpen = false;
  R("Bunbear Kitchen").forceOpen = false;
  Inventory::Room::Open("Cloud Loft");
  R("Bunbear Livingroom").precedRoom = &R("Cloud Loft");
  // Both of the loft's Nublings are collected next, which is all its predecessor share can ever
  // be, and the living room must still stay shut. Were it open, the draw could meet an uncollected
  // Nubling and metAgain would be false.
  R("Bunbear Livingroom").precedCollectRate = 2;  // never opens
  Nub::Collect("Mistle");
  Nub::Collect("Breezy");
  Inventory::AddBoost(2, 600);
  // An hour outlasts the 600 seconds of the first boost, so only the second one can double the
  // award; the expected 20 also shows that the expired boost adds nothing.
  Advance(1h);  // the boost has run out; start another
  Inventory::AddBoost(2, 600);
  const int expBefore = Inventory::breederExp();
  const Nub::Hatch hatch = Nub::DrawNubling(Grade::Common);
  DB::Nubling* drawn = hatch.nubling;
  ASSERT_NE(drawn, nullptr);
  EXPECT_TRUE(hatch.metAgain);
  EXPECT_EQ(hatch.affectionGained, 20);  // 10 × 2
  EXPECT_EQ(drawn->affectionExp, 20);
  EXPECT_EQ(drawn->neglectStartTime, Now());
  EXPECT_EQ(Inventory::breederExp(), expBefore);
  // Short of the level's demand by less than the award, either gains only what fills it.
  for (const char* id : {"Mistle", "Breezy"}) {
    DB::Nubling& owned = *DB::nubling.Get(id);
    owned.affectionExp = DB::NextAffectionRow(owned.affectionLevel)->demandExp - 5;
  }
  const Nub::Hatch capped = Nub::DrawNubling(Grade::Common);
  ASSERT_NE(capped.nubling, nullptr);
  EXPECT_EQ(capped.affectionGained, 5);
  EXPECT_EQ(capped.nubling->affectionExp, DB::NextAffectionRow(capped.nubling->affectionLevel)->demandExp);
}

TEST_F(Nublings, AMissingGradeFallsToTheNearestLowerOneElseTheNearestHigher) {
  // A room of Rare and Epic Nublings only: Common draws Rare (nothing lower); Legend draws Epic.
  ASSERT_TRUE(fixtures::LoadTables({{"DB/Nubling", "id,room,grade\nR1,Bunbear Livingroom,Rare\nE1,Bunbear Livingroom,Epic\n"},
                                    {"DB/Nubling Probability", "g,c,r,e,l\nCommon,100,0,0,0\nLegend,0,0,0,100\n"}}))
      << DB::loadError;
  // SetUp has already started the game on the standard tables, so the state is reset and loaded
  // again on the new ones.
  Inventory::Reset();
  StartGame();
  EXPECT_EQ(Nub::DrawNubling(Grade::Common).nubling->id, "R1");
  EXPECT_EQ(Nub::DrawNubling(Grade::Legend).nubling->id, "E1");
}

TEST_F(Nublings, NoOpenRoomWithNublingsHatchesNothing) {
  // The open room has no Nublings, and the only Nubling sits behind a room that needs 50 % of that
  // empty room; having nothing to collect doesn't count as reaching the rate. The last three
  // tables are cut to a header, so no row in them can name a room or Nubling absent here.
  ASSERT_TRUE(fixtures::LoadTables({{"DB/Room", "id,town,p,r\nBunbear Livingroom,Bunbear Village\nLocked,Cloudy Hill,Bunbear Livingroom,50\n"},
                                    {"DB/Nubling", "id,room,grade\nOnly,Locked,Common\n"},
                                    {"DB/Furniture", "h\n"}, {"DB/Care", "h\n"}, {"DB/Character", "h\n"}}))
      << DB::loadError;
  Inventory::Reset();
  StartGame();
  EXPECT_EQ(Nub::DrawNubling(Grade::Common).nubling, nullptr);
  // Starts as a real room, so the null check shows that a failed draw clears the argument instead
  // of leaving it alone.
  DB::Room* room = &R("Locked");
  EXPECT_EQ(Nub::DrawNublingTest(Grade::Common, room), nullptr);
  EXPECT_EQ(room, nullptr);
}

TEST_F(Nublings, AffectionIsCappedAtFullAndResetAtTheTop) {
  DB::Nubling& n = N("Dustbun");
  Nub::Collect(n);
  n.affectionLevel = 2;  // next demand 100
  n.affectionExp = 90;
  // 90 + 30 would be 120 and is held at the demand of 100. Level 5 is the top, with no next demand
  // to fill, so there the experience goes to 0 instead of 33.
  Nub::AddAffection(n, 30, false);
  EXPECT_EQ(n.affectionExp, 100);
  EXPECT_TRUE(n.isFullAffection());
  n.affectionLevel = 5;
  n.affectionExp = 3;
  Nub::AddAffection(n, 30, true);
  EXPECT_EQ(n.affectionExp, 0);
  Nub::AddAffection("Nobody", 5, true);  // an unknown id changes nothing
}

TEST_F(Nublings, AffectionLossesAndGainsAreHeldAtTheEndsOfAnInt) {
  DB::Nubling& n = N("Dustbun");
  Nub::Collect(n);
  n.affectionLevel = 2;  // next demand 100
  n.affectionExp = 10;
  Nub::AddAffection(n, INT32_MAX, false);
  EXPECT_EQ(n.affectionExp, 100);
  // The first loss gives 100 - 2147483648 = -2147483548, which still fits an int. The second would
  // pass the lower end and is held there.
  Nub::AddAffection(n, INT32_MIN, false);
  Nub::AddAffection(n, INT32_MIN, false);
  EXPECT_EQ(n.affectionExp, INT32_MIN);  // losses have no floor, but never wrap into a gain
}

TEST_F(Nublings, AffectionThatChangesNothingWritesNothing) {
  DB::Nubling& n = N("Dustbun");
  Nub::Collect(n);
  n.affectionLevel = 2;
  n.affectionExp = 100;  // full
  // Collect has already written this document.
  std::filesystem::remove(Store().DocumentPath("Inventory_Nubling"));  // so a new write shows
  Nub::AddAffection(n, 30, false);
  EXPECT_FALSE(Store().Exists("Inventory_Nubling"));
  Nub::AddAffection(n, 0, true);  // attention restarts the neglect clock, which is saved
  EXPECT_TRUE(Store().Exists("Inventory_Nubling"));
}

TEST_F(Nublings, AffectionLevelUpNeedsFullAffection) {
  DB::Nubling& n = N("Dustbun");
  Nub::Collect(n);
  n.affectionLevel = 2;  // the current row asks 60, the next row (what fills level 2) 100
  n.affectionExp = 70;
  // The result is 1 when affection isn't full, 0 when the level went up and 2 at the top level. 70
  // lies between the two demands, so it would pass if the current row's 60 were used by mistake.
  EXPECT_EQ(Nub::AffectionLevelUp(n), 1);
  n.affectionExp = 100;
  // Preset from the table, so the null check is about what a successful call leaves in the
  // argument.
  const DB::LevelData* row = DB::affectionTable.Get(0);
  EXPECT_EQ(Nub::AffectionLevelUp(n, row), 0);
  EXPECT_EQ(row, nullptr);
  EXPECT_EQ(n.affectionLevel, 3);
  EXPECT_EQ(n.affectionExp, 0);
  n.affectionLevel = 5;
  EXPECT_EQ(Nub::AffectionLevelUp(n), 2);
}

TEST_F(Nublings, DiaryPagesOpenAtHalfTheFill) {
  DB::Nubling& n = N("Dustbun");
  Nub::Collect(n);
  n.affectionLevel = 2;  // demand 100
  n.affectionExp = 49;
  // At level 2, pages 0 and 1 are open whatever the experience, page 2 opens at half of 100, and
  // page 3 has to wait for the next level.
  EXPECT_TRUE(Nub::IsCollect_Diary(n, 0));
  EXPECT_TRUE(Nub::IsCollect_Diary(n, 1));
  EXPECT_FALSE(Nub::IsCollect_Diary(n, 2));
  EXPECT_FALSE(Nub::IsCollect_Diary(n, 3));
  n.affectionExp = 50;
  EXPECT_TRUE(Nub::IsCollect_Diary(n, 2));
  EXPECT_TRUE(Nub::IsCollect_Characteristic(n, 1));
  EXPECT_FALSE(Nub::IsCollect_Characteristic(n, 2));
  EXPECT_TRUE(Nub::IsExistOpenableDiary());
  // Time passes first, so that a neglect clock equal to now can only come from marking the page.
  Advance(1h);
  Nub::Animate_Diary(n, 2);
  EXPECT_TRUE(Nub::IsAnimated_Diary(n, 2));
  EXPECT_EQ(n.neglectStartTime, Now());
  // Pages 0 and 1 were never marked as seen, yet nothing is openable: pages below the current
  // level don't count.
  EXPECT_FALSE(Nub::IsExistOpenableDiary());
  EXPECT_TRUE(Nub::IsExistOpenableCaracteristic());
  Nub::Animate_Characteristic(n, 0);
  Nub::Animate_Characteristic(n, 1);
  EXPECT_FALSE(Nub::IsExistOpenableCaracteristic());
}

TEST_F(Nublings, PastTheLastDiaryPageNothingIsOpenable) {
  DB::Nubling& n = N("Dustbun");
  Nub::Collect(n);
  n.affectionLevel = 4;  // there is no page 4; its bit would be heart 0's
  n.affectionExp = 150;
  EXPECT_FALSE(Nub::IsExistOpenableDiary());
}

TEST_F(Nublings, SeenMarksUseTheirOwnBits) {
  DB::Nubling& n = N("Dustbun");
  Nub::Collect(n);
  Nub::Animated_Affection(n, 4);
  Nub::Animate_Characteristic(n, 3);
  // One integer holds the seen marks. Characteristic 3 takes bit 3 and heart 4 takes bit 12, so
  // hearts start at bit 8; changing an offset would misread flags already saved.
  EXPECT_EQ(n.collectFlag, (1 << 12) | (1 << 3));
  EXPECT_TRUE(Nub::IsAnimated_Affection(n, 4));
  EXPECT_FALSE(Nub::IsAnimated_Affection(n, 0));
}

TEST_F(Nublings, NewBadgeClearsAfterADay) {
  DB::Nubling& n = N("Dustbun");
  Nub::Collect(n);
  Advance(1h);
  EXPECT_TRUE(Nub::IsNewCollect(n));
  Nub::CollectMarking(n);
  EXPECT_FALSE(Nub::IsNewCollect(n));
  DB::Nubling& old = N("Pebbly");
  Nub::Collect(old);
  Advance(25h);
  // After a day the question itself sets the flag and saves it, which is why the mark is still
  // there after Restart without any explicit save.
  EXPECT_FALSE(Nub::IsNewCollect(old));
  EXPECT_EQ(old.collectFlag, Nub::kNotNewFlag);
  Restart();
  EXPECT_EQ(N("Pebbly").collectFlag, Nub::kNotNewFlag);
}

TEST_F(Nublings, GiftBandsFollowTheCumulativeThresholds) {
  struct Case {
    float roll;
    std::optional<Gift> band;
  };
  // Each band includes its lower end and excludes its upper one: 1 is already Egg, 9.99 still Egg,
  // and 10 Furniture. A roll of exactly 100 is past the last band and gives nothing.
  for (const Case& c : {Case{0, Gift::Gem}, Case{0.5f, Gift::Gem}, Case{1, Gift::Egg}, Case{9.99f, Gift::Egg},
                        Case{10, Gift::Furniture}, Case{69.99f, Gift::Furniture}, Case{70, Gift::Bomb},
                        Case{80, Gift::Drink}, Case{90, Gift::Shoes}, Case{99.99f, Gift::Shoes},
                        Case{100, std::nullopt}})
    EXPECT_EQ(Nub::GiftBandAt(c.roll), c.band) << c.roll;
}

TEST_F(Nublings, AGiftComesOnceADay) {
  DB::Nubling& n = N("Dustbun");
  Nub::Collect(n);
  Advance(23h);
  // Collecting starts the wait for the first gift, so 23 hours later it is still too early.
  EXPECT_FALSE(Nub::GetGift(n, 1, false));
  Advance(2h);
  // Set by hand so that the test doesn't depend on winning the gift chance; taking the gift uses
  // it up.
  n.giftReady = true;
  const int exp = Inventory::breederExp();
  EXPECT_TRUE(Nub::GetGift(n, 1, false));
  EXPECT_EQ(n.lastGiftTime, Now());
  EXPECT_FALSE(n.giftReady);
  EXPECT_EQ(Inventory::breederExp(), exp + 5);
  EXPECT_FALSE(Nub::GetGift(n, 1, false));
}

TEST_F(Nublings, GiftsGiveWhatTheirBandSays) {
  DB::Nubling& n = N("Dustbun");
  Nub::Collect(n);
  std::map<std::optional<Gift>, int> seen;
  Inventory::SaveScope oneWrite;
  for (int i = 0; i < 600; ++i) {
    // Counts are taken anew in each round because gifts pile up, and each one is checked as a step
    // of one.
    const int gems = Inventory::gemRemain();
    const auto items = Inventory::itemRemain();
    const auto given = Nub::MakeGift(n, false);
    ++seen[given];
    ASSERT_TRUE(given.has_value());  // the living room has furniture, and 100 exactly is rare
    // The popup is told the kind made, the piece of a furniture gift with it.
    ASSERT_TRUE(Nub::recentGift.has_value());
    EXPECT_EQ(Nub::recentGift->kind, *given);
    EXPECT_EQ(Nub::recentGift->furniture, *given == Gift::Furniture ? Nub::recentGiftFurniture : nullptr);
    switch (*given) {
      case Gift::Gem: EXPECT_EQ(Inventory::gemRemain(), gems + 1); break;
      case Gift::Egg: break;
      case Gift::Furniture:
        ASSERT_NE(Nub::recentGiftFurniture, nullptr);
        EXPECT_EQ(Nub::recentGiftFurniture->parent, n.parent);
        EXPECT_TRUE(Nub::recentGiftFurniture->isCollected);
        break;
      case Gift::Bomb: EXPECT_EQ(Inventory::itemRemain().at(Global::ItemType::Bomb), items.at(Global::ItemType::Bomb) + 1); break;
      case Gift::Drink: EXPECT_EQ(Inventory::itemRemain().at(Global::ItemType::HealthDrink), items.at(Global::ItemType::HealthDrink) + 1); break;
      case Gift::Shoes: EXPECT_EQ(Inventory::itemRemain().at(Global::ItemType::AddMoveCount), items.at(Global::ItemType::AddMoveCount) + 1); break;
    }
  }
  // Furniture covers 60 of 100 and Egg 9, so about 360 and 54 of 600 are expected; the bounds
  // leave room for chance.
  EXPECT_GT(seen[Gift::Furniture], 300);
  EXPECT_GT(seen[Gift::Egg], 20);
}

TEST_F(Nublings, FurnitureGiftsRepeatOnceTheRoomIsCompleteAndAreNothingWithoutFurniture) {
  DB::Nubling& dustbun = N("Dustbun");
  DB::Nubling& mistle = N("Mistle");  // the loft has no furniture
  Inventory::SaveScope oneWrite;
  std::set<const DB::Furniture*> pieces;
  for (int i = 0; i < 300; ++i) {
    if (Nub::MakeGift(dustbun, false) == Gift::Furniture) pieces.insert(Nub::recentGiftFurniture);
  }
  EXPECT_EQ(pieces.size(), 2u);  // both of the room's pieces, then repeats
  for (int i = 0; i < 100; ++i) {
    // Preset to a gift, so that a round which makes none has to clear it rather than leave the
    // previous one showing.
    Nub::recentGift = Nub::MadeGift{Gift::Gem};
    const auto given = Nub::MakeGift(mistle, false);
    EXPECT_NE(given, Gift::Furniture);
    if (!given) {
      EXPECT_FALSE(Nub::recentGift.has_value());
    }
  }
}

TEST_F(Nublings, NeglectCostsAffectionOncePerWeek) {
  DB::Nubling& n = N("Dustbun");
  Nub::Collect(n);
  n.affectionLevel = 1;
  n.affectionExp = 25;
  Advance(8 * 24h);
  Nub::UpdateNeglect();
  // 25 - 20 = 5. The clock restarts at now, not at the end of the first week, so the eighth day
  // isn't carried over: six days later nothing is due, and one second past seven days costs 20
  // again.
  EXPECT_EQ(n.affectionExp, 5);
  EXPECT_EQ(n.neglectStartTime, Now());
  Advance(6 * 24h);
  Nub::UpdateNeglect();
  EXPECT_EQ(n.affectionExp, 5);
  Advance(24h + 1s);
  Nub::UpdateNeglect();
  EXPECT_EQ(n.affectionExp, -15);  // not bounded below
}

TEST_F(Nublings, DebugDrawsCollectEverything) {
  Nub::DrawAllNublingTest();
  Nub::DrawAllFurnitureTest();
  for (const auto& [id, n] : DB::nubling) EXPECT_TRUE(n->isCollected) << id;
  for (const auto& [id, f] : DB::furniture) EXPECT_TRUE(f->isCollected) << id;
}

}  // namespace
