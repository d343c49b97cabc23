/*
 * Runs one scenario for a table of operations: start the game, run the operation, throw memory
 * away and load from disk, then ask whether the gain is there. No scenario calls Inventory::Save,
 * so each operation has to write its own result. A new operation needs only another Op entry,
 * whose survived check must look everything up afresh, because Restart loads the tables again.
 */
#include "tests/player/PlayerFixture.h"

namespace {

using namespace std::chrono_literals;

// Nothing gained is lost to a crash: after each operation the process "dies" (memory thrown away,
// no background save) and the game starts again from disk.
struct Operation {
  const char* name;
  std::function<void()> run;
  std::function<bool()> survived;
};

// Test listings name the operation instead of dumping its bytes.
void PrintTo(const Operation& operation, std::ostream* out) { *out << operation.name; }

class SaveOnChange : public PlayerTest, public ::testing::WithParamInterface<Operation> {};

TEST_P(SaveOnChange, TheGainSurvivesACrashRightAfterIt) {
  StartGame();
  GetParam().run();
  Restart();
  EXPECT_TRUE(GetParam().survived()) << GetParam().name;
}

Operation Op(const char* name, std::function<void()> run, std::function<bool()> survived) {
  return {name, std::move(run), std::move(survived)};
}

// Looks the row up on each call, so that no reference is held across the reloading of the tables.
DB::Nubling& Dustbun() { return *DB::nubling.Get("Dustbun"); }

INSTANTIATE_TEST_SUITE_P(
    Operations, SaveOnChange,
    ::testing::Values(
        Op("AddEgg", [] { Inventory::AddEgg(Global::Grade::Epic, 2); },
           [] { return Inventory::GetEggCount(Global::Grade::Epic) == 2; }),
        Op("AddItem", [] { Inventory::AddItem(Global::ItemType::Milk, 3); },
           [] { return Inventory::itemRemain().at(Global::ItemType::Milk) == 3; }),
        Op("AddBoost", [] { Inventory::AddBoost(2, 600); }, [] { return Inventory::GetBoostMagnification() == 2; }),
        Op("AddBreederExp", [] { Inventory::AddBreederExp(40); }, [] { return Inventory::breederExp() == 40; }),
        Op("LevelUp rewards",
           [] {
             // Reaching Junior brings a Rare egg and a Milk, and these must be on disk along with
             // the level.
             Inventory::AddBreederExp(100);
             Inventory::LevelUp();
           },
           [] {
             return Inventory::breederLevel() == Global::BreederLevel::Junior &&
                    Inventory::GetEggCount(Global::Grade::Rare) == 1 &&
                    Inventory::itemRemain().at(Global::ItemType::Milk) == 1;
           }),
        Op("egg refill",
           [] {
             // An egg takes 1200 seconds. After 1300, one has been added and 100 seconds already
             // count towards the next, which leaves 1100. Merely asking for eggRemain applies the
             // refill and saves it. The new egg's grade is drawn, hence the sum over three grades:
             // 4 left + 1 = 5.
             Inventory::UsingEgg(Global::Grade::Common);
             engine::WallClock::Advance(1300s);
             Inventory::eggRemain();
           },
           [] { return Inventory::eggRemainByGrade().at(Global::Grade::Common) + Inventory::GetEggCount(Global::Grade::Rare) +
                           Inventory::GetEggCount(Global::Grade::Epic) == 5 &&
                       Inventory::eggChargeRemainTime() == 1100; }),
        Op("hatch redraw affection",
           [] {
             Inventory::Nubling::Collect("Dustbun");
             Inventory::Nubling::AddAffection(Dustbun(), 7, true);
           },
           [] { return Dustbun().affectionExp == 7; }),
        Op("gift",
           [] {
             Inventory::Nubling::Collect("Dustbun");
             engine::WallClock::Advance(25h);
             Inventory::Nubling::GetGift("Dustbun", 1, false);
           },
           [] { return Dustbun().lastGiftTime == engine::WallClock::NowUtc() && Inventory::breederExp() == 5; }),
        Op("won gift chance",
           [] {
             Inventory::Nubling::Collect("Dustbun");
             // Asking isGiftable rolls the day's chance and saves a win, so the loop asks once per
             // 25 hours until it wins. The limit of 60 days ends the loop if no win comes, and the
             // check then fails.
             for (int day = 0; day < 60 && !Dustbun().giftReady; ++day) {
               engine::WallClock::Advance(25h);
               Dustbun().isGiftable();
             }
           },
           [] { return Dustbun().giftReady; }),
        Op("unlock played", [] { Inventory::Room::Unlock(*DB::room.Get("Bunbear Kitchen")); },
           [] { return !DB::room.Get("Bunbear Kitchen")->isPlayedUnlock; /* saved rooms are open ones only */ }),
        Op("episode", [] { Inventory::Webtoon::Add("01"); }, [] { return Inventory::Webtoon::IsExistEpisode(); }),
        Op("neglect",
           [] {
             // Eight days hold one full week of neglect, which takes 20 from a starting affection
             // of 0.
             Inventory::Nubling::Collect("Dustbun");
             engine::WallClock::Advance(8 * 24h);
             Inventory::Nubling::UpdateNeglect();
           },
           [] { return Dustbun().affectionExp == -20; })),
    [](const ::testing::TestParamInfo<Operation>& param) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "LevelUp
      // rewards" becomes "LevelUp_rewards". Names must still differ after the replacement.
      std::string name = param.param.name;
      for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
