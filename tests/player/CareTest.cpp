/*
 * Checks the care service, which looks after collected Nublings while the player is away and logs
 * what it gave. SetUp collects one Nubling and buys an hour of service; each test then moves the
 * wall clock and calls UpdateCare, or restarts the game, which catches up by itself. Cares fall on
 * five-minute intervals counted from the purchase, each worth 5 affection and 2 breeder experience
 * before boosts. Gifts go to separate logs: counts by kind, eggs by grade, and a list of
 * furniture.
 */
#include "tests/player/PlayerFixture.h"

namespace {

using namespace std::chrono_literals;
using Gift = Global::NublingGift;

// A Nubling last cared for at 11:00 and a 3600-second service bought at 12:00.
class Care : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    StartGame();
    dustbun = &N("Dustbun");
    Inventory::Nubling::Collect(*dustbun);
    dustbun->affectionLevel = 3;  // next demand 150: room for many cares
    dustbun->neglectStartTime = At("2026-12-23T11:00:00Z");
    Inventory::SetCare("Nanny Owl", 3600);
  }
  DB::Nubling* dustbun = nullptr;
};

TEST_F(Care, EachWholeIntervalSinceThePurchaseIsOneCare) {
  // Counting begins at the purchase, not at the neglect start: 12:00 to 12:10:01 holds two
  // intervals, while 11:00 would give fourteen.
  engine::WallClock::Set(At("2026-12-23T12:10:01Z"));
  Inventory::UpdateCare();
  EXPECT_EQ(dustbun->affectionExp, 10);  // two cares of 5
  // Moves to the end of the last counted interval, not to now, so the odd second still counts
  // towards the next care.
  EXPECT_EQ(dustbun->neglectStartTime, At("2026-12-23T12:10:00Z"));
  EXPECT_EQ(Inventory::careNubling().at("Dustbun"), 10);
  EXPECT_EQ(Inventory::breederExp(), 4);
}

TEST_F(Care, NoCareFallsInAnIntervalThatEndsAtTheExpiry) {
  // Intervals end at 12:05, 12:10 and so on to 12:55, which makes eleven; the twelfth would end at
  // 13:00, the expiry itself, and is not counted even later.
  engine::WallClock::Set(At("2026-12-23T12:59:59Z"));
  Inventory::UpdateCare();
  EXPECT_EQ(dustbun->affectionExp, 55);  // 11 cares
  engine::WallClock::Set(At("2026-12-23T14:00:00Z"));
  Inventory::UpdateCare();
  EXPECT_EQ(dustbun->affectionExp, 55);
  EXPECT_EQ(Inventory::careRemainTime(), 0);
  // Expiry alone does not remove the service; it stays on record until SetCare is given no
  // character.
  EXPECT_TRUE(Inventory::careExist());
}

TEST_F(Care, ANublingAtFullAffectionIsLeftAlone) {
  // 150 is the whole demand at level 3, so no care is logged and the neglect time stands still.
  dustbun->affectionExp = 150;
  engine::WallClock::Set(At("2026-12-23T12:30:00Z"));
  Inventory::UpdateCare();
  EXPECT_FALSE(Inventory::careNubling().contains("Dustbun"));
  EXPECT_EQ(dustbun->neglectStartTime, At("2026-12-23T11:00:00Z"));
}

TEST_F(Care, TheBoostCountsAtTheStartOfEachInterval) {
  Inventory::AddBoost(2, 1800);  // ends 12:30:00
  // An interval counts once its end has passed: at exactly 12:45:00 the one from 12:40 is still
  // open, which leaves eight.
  engine::WallClock::Set(At("2026-12-23T12:45:00Z"));
  Inventory::UpdateCare();
  // Intervals from 12:00 to 12:30 start inside the boost (7 × 10), 12:35 and later do not (1 × 5).
  EXPECT_EQ(dustbun->affectionExp, 75);
  // The boost doubles breeder experience as well as affection, 28 + 2 = 30.
  EXPECT_EQ(Inventory::breederExp(), 7 * 4 + 1 * 2);
}

TEST_F(Care, TheTimeAwayIsCaredForAtTheNextStart) {
  engine::WallClock::Set(At("2026-12-23T12:20:30Z"));
  Restart();
  // Four whole intervals fit before 12:20:30, 4 × 5 = 20. The entry is looked up again because
  // dustbun was taken before the restart.
  EXPECT_EQ(N("Dustbun").affectionExp, 20);
  EXPECT_EQ(Inventory::careNubling().at("Dustbun"), 20);
  // Saved with the care: a crash now and another start do not care for the same time twice.
  Restart();
  EXPECT_EQ(N("Dustbun").affectionExp, 20);
  EXPECT_EQ(Inventory::careNubling().at("Dustbun"), 20);
}

TEST_F(Care, EndingTheServiceClearsItsLog) {
  engine::WallClock::Set(At("2026-12-23T12:20:30Z"));
  Inventory::UpdateCare();
  Inventory::AddCareGift(Gift::Bomb);
  Inventory::SetCare(std::nullopt, 0);
  EXPECT_FALSE(Inventory::careExist());
  EXPECT_TRUE(Inventory::careNubling().empty());
  EXPECT_TRUE(Inventory::careGift().empty());
  EXPECT_EQ(Inventory::careRemainTime(), 0);
  // Shows that the end of the service reached the save and not just memory.
  Restart();
  EXPECT_FALSE(Inventory::careCharacterID().has_value());
}

TEST_F(Care, PossibleOnlyInsideTheService) {
  EXPECT_FALSE(Inventory::IsCarePossible());  // starts at this very moment
  EXPECT_TRUE(Inventory::IsCarePossible(At("2026-12-23T12:30:00Z")));
  // Both ends are excluded: neither 12:00:00 nor 13:00:00 is inside the service.
  EXPECT_FALSE(Inventory::IsCarePossible(At("2026-12-23T13:00:00Z")));
}

TEST_F(Care, GiftsAreCountedPerBandAndFurnitureListedOnce) {
  Inventory::AddCareGift(Gift::Bomb);
  Inventory::AddCareGift(Gift::Bomb);
  // AddCareGift takes only the kind, so the piece of furniture it lists comes from here and must
  // be set before the call.
  Inventory::Nubling::recentGiftFurniture = DB::furniture.Get("Honey Rug");
  Inventory::AddCareGift(Gift::Furniture);
  Inventory::AddCareGift(Gift::Furniture);
  EXPECT_EQ(Inventory::careGift().at(Gift::Bomb), 2);
  // Furniture has no count in this map; it is kept only in its own list, where the second rug is
  // dropped as a duplicate.
  EXPECT_FALSE(Inventory::careGift().contains(Gift::Furniture));
  ASSERT_EQ(Inventory::careGiftFurniture().size(), 1u);
  Restart();
  ASSERT_EQ(Inventory::careGiftFurniture().size(), 1u);
  EXPECT_EQ(Inventory::careGiftFurniture()[0], DB::furniture.Get("Honey Rug"));
  EXPECT_EQ(OnDisk("Care Gift"), nlohmann::json({{"Bomb", 2}}));
}

TEST_F(Care, TheServiceDrawsEachNublingsGiftChanceOnceADayAndLogsEggsByGrade) {
  for (const char* id : {"Pebbly", "Cushimo", "Tockle", "Hearthling"}) Inventory::Nubling::Collect(id);
  // Replaces the hour's service. Thirty steps of a day and one second come to 30 days and 30
  // seconds, inside these 31 days.
  Inventory::SetCare("Nanny Owl", 31 * 86400);
  // Five eggs is already the refill cap, so the time that passes adds none and any growth comes
  // from gifts.
  const int eggsBefore = Inventory::eggRemain();
  int gifts = 0;
  for (int day = 1; day <= 30; ++day) {
    // The extra second carries each step past a full day since the last chance.
    Advance(std::chrono::hours(24) + 1s);
    Inventory::UpdateCare();
    for (const char* id : {"Dustbun", "Pebbly", "Cushimo", "Tockle", "Hearthling"}) {
      SCOPED_TRACE(id);
      // Won or lost, the chance of this day is spent: the next one comes a day later.
      EXPECT_EQ(N(id).lastGiftTime, engine::WallClock::NowUtc());
      // A gift won during the service is taken at once, so none is left waiting for the player.
      EXPECT_FALSE(N(id).giftReady);
    }
  }
  int eggs = 0;
  for (const auto& [grade, count] : Inventory::careGiftEgg()) eggs += count;
  for (const auto& [kind, count] : Inventory::careGift()) gifts += count;
  gifts += eggs + static_cast<int>(Inventory::careGiftFurniture().size());
  EXPECT_GT(gifts, 0);
  // Five Nublings with one chance a day for 30 days can win at most 150.
  EXPECT_LE(gifts, 5 * 30);
  EXPECT_GT(eggs, 0) << "the seed gives some eggs";
  EXPECT_FALSE(Inventory::careGift().contains(Gift::Egg)) << "eggs are logged with their grade";
  EXPECT_EQ(Inventory::eggRemain(), eggsBefore + eggs);
  // A copy, so the restart cannot change the value it is compared with.
  const auto logged = Inventory::careGiftEgg();
  Restart();
  EXPECT_EQ(Inventory::careGiftEgg(), logged);
}

TEST_F(Care, AnEndedServiceMakesNoMoreGifts) {
  engine::WallClock::Set(At("2026-12-25T12:00:00Z"));  // two days on, an hour's service long over
  // Set by hand as a gift already won; only a running service may take it.
  dustbun->giftReady = true;
  Inventory::UpdateCare();
  EXPECT_TRUE(dustbun->giftReady) << "the won gift waits for the player";
  EXPECT_TRUE(Inventory::careGift().empty());
}

TEST_F(Care, AnOlderSavesEggGiftsWithoutGradeStayReadable) {
  Stored("Care Gift", {{"Egg", 2}, {"Gem", 1}});
  Restart();
  // The grade of these eggs is unknown, so they stay in the count by kind and are not moved to
  // careGiftEgg.
  EXPECT_EQ(Inventory::careGift().at(Gift::Egg), 2);
  EXPECT_EQ(Inventory::careGift().at(Gift::Gem), 1);
  EXPECT_TRUE(Inventory::careGiftEgg().empty());
}

TEST_F(Care, ASaveWithAnAbsurdServiceCannotHangTheStart) {
  Stored("Care Buy", "1700-01-01T00:00:00Z");
  Stored("Care Expire", "2260-12-31T00:00:00Z");
  dustbun->neglectStartTime = At("1700-01-01T00:00:00Z");
  // The neglect time was changed in memory only; without this save the Reset below would lose it.
  Inventory::Nubling::Save();
  ASSERT_TRUE(fixtures::LoadTables({{"DB/Obtain Affection Table", "k,v\nCareNubling,0\n"}}));
  Inventory::Reset();
  Inventory::Load();  // bounded: returns at once, and the next tick goes on
  // One update moves the neglect time on by 30 days at most: Load does the first such step and
  // UpdateCare the second, to 60 days.
  EXPECT_EQ(N("Dustbun").neglectStartTime, At("1700-01-01T00:00:00Z") + std::chrono::days(30));
  Inventory::UpdateCare();
  EXPECT_EQ(N("Dustbun").neglectStartTime, At("1700-01-01T00:00:00Z") + std::chrono::days(60));
}

}  // namespace
