// The launch of a stage on record: a kill between spending the egg and reaching the stage never
// loses the egg, and a stage that had started keeps it spent.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "data/DB.h"
#include "data/Nubling.h"
#include "player/Inventory.h"
#include "player/InventoryLaunch.h"
#include "player/InventoryNubling.h"
#include "player/SaveIdentifiers.h"
#include "tests/player/PlayerFixture.h"

namespace {

using Global::Grade;
using Global::ItemType;

// Shared start for the launch tests: five Common eggs, two milk, and the log kept as text so that
// a test can tell what Recover settled, or that it found nothing to settle.
class LaunchRecord : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    engine::Log::SetSink([this](engine::Log::Level, std::string_view line) { log += std::string(line) + "\n"; });
    StartGame();  // five Common eggs
    Inventory::AddItem(ItemType::Milk, 2);
  }
  void TearDown() override {
    // The sink captures this, so it has to be replaced before the fixture goes away.
    engine::Log::SetSink({});
    PlayerTest::TearDown();
  }
  // The next run's start-up: the save loads, then the launch left behind is settled.
  void RestartAndRecover() {
    Restart();
    // Drops what the restart itself logged, so that log holds only the lines from Recover.
    log.clear();
    Inventory::Launch::Recover();
  }
  static int Milk() { return Inventory::itemRemain().at(ItemType::Milk); }

  std::string log;
};

// Where the kill falls: the record is written first, then the egg's spend, then the milk's; the stage
// starts later.
struct KillPoint {
  const char* name;
  // Listed in the order of the writes: in the cases below a later flag is set only when those
  // before it are.
  bool eggSaved, milkSaved, stageStarted;
  int eggsAfterRestart, milkAfterRestart;
  // Part of the expected line, searched for anywhere in the log.
  const char* logged;
};

// GoogleTest finds this by argument type and names the case in its messages instead of printing
// the bytes of the struct.
void PrintTo(const KillPoint& point, std::ostream* out) { *out << point.name; }

class LaunchKilled : public LaunchRecord, public ::testing::WithParamInterface<KillPoint> {};

TEST_P(LaunchKilled, TheNextStartGivesBackOnlyWhatWasSpentOnAStageThatNeverStarted) {
  const KillPoint& point = GetParam();
  Inventory::Launch::Record record;
  record.stageID = 7;
  record.eggGrade = Grade::Common;
  record.useMilk = true;
  record.started = point.stageStarted;
  // The stock as it will be once the spends are done. The cases that never started store this same
  // record and differ only in stock, so the stock is what tells Recover whether the egg and the
  // milk were taken.
  record.eggsLeft = 4;
  record.milkLeft = 1;
  // The record goes to disk before the spends below, so leaving out the later ones leaves the save
  // as a kill at that moment would.
  Stored(Inventory::ids::launch, record.ToJson());
  if (point.eggSaved) {
    ASSERT_TRUE(Inventory::UsingEgg(Grade::Common));
  }
  if (point.milkSaved) {
    ASSERT_TRUE(Inventory::UsingItem(ItemType::Milk));
  }

  RestartAndRecover();
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common), point.eggsAfterRestart);
  EXPECT_EQ(Milk(), point.milkAfterRestart);
  EXPECT_NE(log.find(point.logged), std::string::npos) << log;
  // This holds for the started case too: its record was made by hand without a seed, and it is
  // closed here, while those written by Spend in LaunchInPlay are kept to be resumed.
  EXPECT_FALSE(Inventory::Launch::Current()) << "settled once";

  // What was given back is saved: a second kill and start change nothing.
  RestartAndRecover();
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common), point.eggsAfterRestart);
  EXPECT_EQ(Milk(), point.milkAfterRestart);
  // An empty log shows that the second start found no record, so nothing could be given back
  // twice.
  EXPECT_EQ(log, "");
}

// In the second case the egg went from 5 to 4 and comes back to 5, while the milk stays at 2
// because its spend was not saved. In the last the stage had started, so 4 eggs and 1 milk remain.
INSTANTIATE_TEST_SUITE_P(
    Kills, LaunchKilled,
    ::testing::Values(
        KillPoint{"before any spend was saved", false, false, false, 5, 2,
                  "launch: stage 7 (a Common egg with milk) never started; its egg had not been spent"},
        KillPoint{"between the egg and the milk", true, false, false, 5, 2,
                  "never started; gave back its egg (its milk had not been spent)"},
        KillPoint{"during the egg's way to the stage", true, true, false, 5, 2,
                  "never started; gave back its egg and its milk"},
        KillPoint{"in the stage", true, true, true, 4, 1,
                  "launch: stage 7 (a Common egg with milk) was in play when the game stopped; its egg stays spent"}),
    [](const ::testing::TestParamInfo<KillPoint>& kill) {
      std::string name = kill.param.name;
      // GoogleTest allows only letters, digits and underscores in a test name, so "the egg's way"
      // becomes the_egg_s_way.
      for (char& c : name)
        if (c == ' ' || c == '\'') c = '_';
      return name;
    });

TEST_F(LaunchRecord, ALaunchIsRecordedFromTheSpendUntilItsStageEnds) {
  ASSERT_TRUE(Inventory::Launch::Spend(12, Grade::Common, true, 99));
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common), 4);
  EXPECT_EQ(Milk(), 1);
  std::optional<Inventory::Launch::Record> record = Inventory::Launch::Current();
  ASSERT_TRUE(record);
  // eggsLeft and milkLeft are the counts after the spend, 5 - 1 and 2 - 1. The other three items
  // are listed with their stock at the launch; milk has its own field.
  EXPECT_EQ(OnDisk(Inventory::ids::launch), (nlohmann::json{{"stageID", 12},
                                                            {"eggGrade", "Common"},
                                                            {"useMilk", true},
                                                            {"started", false},
                                                            {"eggsLeft", 4},
                                                            {"milkLeft", 1},
                                                            {"stageSeed", 99},
                                                            {"items",
                                                             {{"Bomb", 0}, {"HealthDrink", 0}, {"AddMoveCount", 0}}},
                                                            {"actions", nlohmann::json::array()}}));

  // From here on GiveBack refuses, since the egg is being used by the stage.
  Inventory::Launch::MarkStarted();
  ASSERT_TRUE(Inventory::Launch::Current());
  EXPECT_TRUE(Inventory::Launch::Current()->started);
  EXPECT_FALSE(Inventory::Launch::GiveBack()) << "the egg of a started stage is in play";
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common), 4);

  // Removes the record, so the next start has nothing to settle and the egg stays spent.
  Inventory::Launch::End();
  EXPECT_FALSE(Inventory::Launch::Current());
  RestartAndRecover();
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common), 4);
  EXPECT_EQ(log, "") << "nothing to settle";
}

TEST_F(LaunchRecord, AStageThatDidNotLoadGetsItsEggAndMilkBack) {
  ASSERT_TRUE(Inventory::Launch::Spend(12, Grade::Common, true, 99));
  // Returns both and drops the record in one call, which is why the second call finds nothing to
  // give back.
  EXPECT_TRUE(Inventory::Launch::GiveBack());
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common), 5);
  EXPECT_EQ(Milk(), 2);
  EXPECT_FALSE(Inventory::Launch::GiveBack()) << "given back once";
  Restart();
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common), 5);
  EXPECT_EQ(Milk(), 2);
}

TEST_F(LaunchRecord, WithoutTheEggOrTheMilkNothingIsSpentOrRecorded) {
  // Fails for want of a Rare egg, though Common ones are in stock.
  EXPECT_FALSE(Inventory::Launch::Spend(3, Grade::Rare, false, 99));
  ASSERT_TRUE(Inventory::UsingItem(ItemType::Milk) && Inventory::UsingItem(ItemType::Milk));  // the two in stock
  // The egg is there but the milk is gone; the egg count of 5 below shows that Spend takes neither
  // unless it can take both.
  EXPECT_FALSE(Inventory::Launch::Spend(3, Grade::Common, true, 99));
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common), 5);
  EXPECT_FALSE(Store().Exists(Inventory::ids::launch));
}

// A later version may add fields (the stage's seed, its moves); this one reads what it knows.
TEST_F(LaunchRecord, FieldsItDoesNotKnowAreIgnoredAndADamagedRecordIsSetAside) {
  // This record also lacks fields that Spend writes, such as useMilk and eggsLeft, and must still
  // be readable.
  Stored(Inventory::ids::launch, {{"stageID", 3},
                                  {"eggGrade", "Rare"},
                                  {"started", true},
                                  {"seed", 99},
                                  {"actions", nlohmann::json::array({"1,2,Right"})}});
  std::optional<Inventory::Launch::Record> record = Inventory::Launch::Current();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->stageID, 3);
  EXPECT_EQ(record->eggGrade, Grade::Rare);
  EXPECT_TRUE(record->started);

  // A stage ID that is text cannot be read as a record, so the document is moved to quarantine and
  // the egg count is left as it was.
  Stored(Inventory::ids::launch, {{"stageID", "three"}});
  RestartAndRecover();
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common), 5);
  EXPECT_TRUE(std::filesystem::exists(Store().QuarantinePath(Inventory::ids::launch)));
}

// A stage that was in play when the game stopped, with its record: whether the next start keeps it
// to be resumed depends only on whether its egg had hatched.
struct InPlay {
  const char* name;
  bool hatching;     // the won stage was about to hatch its egg
  // Only meaningful together with hatching, since BeforeHatch has to be on record before the
  // Nubling is collected.
  bool hatchSaved;   // and the hatch reached the save
  bool resumable;
  const char* logged;
};

void PrintTo(const InPlay& c, std::ostream* out) { *out << c.name; }

class LaunchInPlay : public LaunchRecord, public ::testing::WithParamInterface<InPlay> {};

TEST_P(LaunchInPlay, TheNextStartKeepsItToResumeUnlessItsEggHadHatched) {
  const InPlay& c = GetParam();
  ASSERT_TRUE(Inventory::Launch::Spend(7, Grade::Common, false, 99));
  Inventory::Launch::MarkStarted();
  // An action is a pair of a number and a text; both must come back unchanged after the restart.
  Inventory::Launch::Append(40, "1,2,Right");
  // This alone does not end the stage: killed here, before the Nubling is collected, it can still
  // be resumed.
  if (c.hatching) Inventory::Launch::BeforeHatch();
  // Stands for the hatch reaching the save. With BeforeHatch on record, the new Nubling tells
  // Recover that the egg was used up, and replaying the stage would hatch it a second time.
  if (c.hatchSaved) Inventory::Nubling::Collect(DB::nubling.begin()->second->id);

  RestartAndRecover();
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common), 4) << "the egg stays spent";
  EXPECT_NE(log.find(c.logged), std::string::npos) << log;
  const std::optional<Inventory::Launch::Record> record = Inventory::Launch::Resumable();
  // Fatal on a mismatch, because the checks after it read the record.
  ASSERT_EQ(record.has_value(), c.resumable);
  if (!record) return;
  EXPECT_EQ(record->stageSeed, 99u);
  EXPECT_EQ(record->actions, (std::vector<Inventory::Launch::Action>{{40, "1,2,Right"}}));
  EXPECT_EQ(record->items.at(ItemType::Bomb), 0);
}

// The names already use underscores, so they serve as test names unchanged.
INSTANTIATE_TEST_SUITE_P(
    Kills, LaunchInPlay,
    ::testing::Values(InPlay{"in_the_middle", false, false, true,
                             "was in play when the game stopped; it can be resumed"},
                      InPlay{"before_the_hatch_was_saved", true, false, true, "it can be resumed"},
                      InPlay{"after_the_hatch_was_saved", true, true, false, "was won and its egg had hatched"}),
    [](const ::testing::TestParamInfo<InPlay>& c) { return std::string(c.param.name); });

TEST_F(LaunchRecord, ARecordThatCannotBeReplayedIsSetAsideAndGivesItsEggAndMilkBackOnce) {
  ASSERT_TRUE(Inventory::Launch::Spend(7, Grade::Common, true, 99));
  Inventory::Launch::MarkStarted();
  // Unlike GiveBack, this returns the egg and milk even though the stage had started, because it
  // can no longer be played.
  Inventory::Launch::SetAside("its stage does not load");
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common), 5);
  EXPECT_EQ(Milk(), 2);
  EXPECT_FALSE(Inventory::Launch::Current());
  // The document is moved, not deleted; once out of its usual place, the next start does not
  // settle it again.
  EXPECT_TRUE(std::filesystem::exists(Store().QuarantinePath(Inventory::ids::launch)));
  RestartAndRecover();
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common), 5);
  EXPECT_EQ(Milk(), 2);
}

TEST_F(LaunchRecord, AResumedStageLeavesTheItemStockAsItsReplayDid) {
  Inventory::AddItem(ItemType::Bomb, 2);
  Inventory::AddItem(ItemType::HealthDrink, 1);
  // A bomb whose spend was saved before its action, and an advert's drink whose grant was not.
  Inventory::Launch::MatchItemStock({{ItemType::Bomb, 1}, {ItemType::HealthDrink, 2}, {ItemType::AddMoveCount, 0}});
  // The matched stock must be in the save, not only in memory.
  Restart();
  EXPECT_EQ(Inventory::itemRemain().at(ItemType::Bomb), 1);
  EXPECT_EQ(Inventory::itemRemain().at(ItemType::HealthDrink), 2);
}

TEST_F(LaunchRecord, DecliningToResumeEndsTheStageAndKeepsTheEggSpent) {
  ASSERT_TRUE(Inventory::Launch::Spend(7, Grade::Common, false, 99));
  Inventory::Launch::MarkStarted();
  // Closes the record without returning anything: the stage had started, so the count stays at 5 -
  // 1 = 4, also after the next start.
  Inventory::Launch::Decline();
  EXPECT_FALSE(Inventory::Launch::Current());
  RestartAndRecover();
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common), 4);
}

}  // namespace
