/*
 * Checks what a player's state becomes across a stop and a start: the defaults a missing document
 * yields, how stored text maps to enums, dates and table rows, and what happens to damaged
 * documents. Tests either seed documents and then call StartGame, or change state in memory and
 * call Restart, so that what they read back can only come from disk. VeteranSave does this with a
 * folder of saved documents, copied in before loading.
 */
#include <filesystem>

#include "engine/DateTimeText.h"
#include "tests/player/PlayerFixture.h"

namespace {

using namespace std::chrono_literals;
using Grade = Global::Grade;

class LoadSave : public PlayerTest {};

TEST_F(LoadSave, FirstRunStartsWithFiveCommonEggsAndTheDefaultRoomOpen) {
  StartGame();
  EXPECT_EQ(Inventory::gemRemain(), 0);
  EXPECT_EQ(Inventory::eggRemainByGrade(),
            (std::map<Grade, int>{{Grade::Common, 5}, {Grade::Rare, 0}, {Grade::Epic, 0}, {Grade::Legend, 0}}));
  EXPECT_EQ(Inventory::breederLevel(), Global::BreederLevel::Beginner);
  EXPECT_EQ(Inventory::itemRemain().size(), 6u);
  EXPECT_TRUE(R("Bunbear Livingroom").forceOpen);
  EXPECT_TRUE(R("Bunbear Livingroom").isPlayedUnlock);
  // The first run fixes the registration date, in local time.
  const auto stored = engine::ParseRoundTrip(OnDisk("Registration Date").get<std::string>());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->kind, engine::DateTimeKind::Local);
  EXPECT_EQ(stored->time, engine::WallClock::NowLocal());
  // Load runs again two days later, so a start that stamped the date each time would give a
  // different value here.
  Advance(48h);
  Restart();
  EXPECT_EQ(Inventory::registrationDate(), stored->time);
}

TEST_F(LoadSave, EmptiedEggsAreNotReseeded) {
  // Zero counts in a stored document differ from having no document, which yields five Common
  // eggs. The charge time is the current moment, so no waiting time has built up that could refill
  // an egg.
  Stored("EggRemain", {{"Common", 0}, {"Rare", 0}, {"Epic", 0}, {"Legend", 0}});
  Stored("EggChargeTime", engine::FormatWholeSecondsUtc(Now()));
  StartGame();
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common), 0);
}

TEST_F(LoadSave, TopLevelLoadsWithNoExperience) {
  Stored("BreederLevel", "Master");
  Stored("BreederExp", 70);
  StartGame();
  EXPECT_EQ(Inventory::breederLevel(), Global::BreederLevel::Master);
  EXPECT_EQ(Inventory::breederExp(), 0);
}

TEST_F(LoadSave, EnumsReadBackByNameOrByValue) {
  // Numbers and keys made of digits are accepted for enums: 2 loads as Senior and the key "1" as
  // Rare, next to "Legend" by name.
  Stored("BreederLevel", 2);
  Stored("EggRemain", {{"1", 4}, {"Legend", 1}});
  StartGame();
  EXPECT_EQ(Inventory::breederLevel(), Global::BreederLevel::Senior);
  EXPECT_EQ(Inventory::GetEggCount(Grade::Rare), 4);
  EXPECT_EQ(Inventory::GetEggCount(Grade::Legend), 1);
}

TEST_F(LoadSave, AStoredRoomListWithoutTheDefaultRoomDoesNotOpenIt) {
  Stored("Inventory_Room", {{{"id", "Cloud Loft"}, {"forceOpen", true}, {"isPlayedUnlock", false}}});
  StartGame();
  EXPECT_FALSE(R("Bunbear Livingroom").forceOpen);
  EXPECT_TRUE(R("Cloud Loft").forceOpen);
}

TEST_F(LoadSave, IdsNoLongerInTheTablesAreSkipped) {
  // In each list the unknown id comes first, so the checks on the later entries also show that
  // skipping one doesn't end the loading of the rest.
  Stored("Inventory_Nubling", {{{"id", "Gone"}, {"affectionLevel", 3}},
                               {{"id", "Dustbun"}, {"affectionLevel", 2}, {"affectionExp", 7}, {"collectFlag", 5}}});
  Stored("Inventory_Stage", {"99", "2"});
  Stored("Inventory_Town", {"Atlantis", "Cloudy Hill"});
  Stored("Inventory_Furniture", {"Ghost Chair", "Honey Rug"});
  StartGame();
  EXPECT_TRUE(N("Dustbun").isCollected);
  EXPECT_EQ(N("Dustbun").affectionLevel, 2);
  EXPECT_EQ(N("Dustbun").collectFlag, 5);
  EXPECT_FALSE(N("Dustbun").giftReady);  // written before the field existed
  EXPECT_TRUE(DB::stage.Get("2")->isClear);
  EXPECT_TRUE(DB::town.Get("Cloudy Hill")->isOpen);
  EXPECT_TRUE(DB::furniture.Get("Honey Rug")->isCollected);
}

TEST_F(LoadSave, UnreadableDocumentsLoadAsDefaultsAndAreKeptAside) {
  StartGame();
  Inventory::AddGem(12);
  Inventory::AddItem(Global::ItemType::Bomb, 3);
  Inventory::Nubling::Collect("Dustbun");
  // Writes straight to the document's path, since the text must reach the disk malformed. The
  // stream is a temporary, closed at the end of the statement, so the file is complete before
  // Restart reads it.
  const auto write = [&](const std::string& identifier, const std::string& text) {
    std::ofstream(Store().DocumentPath(identifier), std::ios::binary | std::ios::trunc) << text;
  };
  write("GemRemain", "");                                             // empty
  write("Inventory_Nubling", R"({"id":"Inventory_Nubling","value":[{"id":"Dus)");  // cut off
  write("BreederExp", "not json at all");
  write("ItemRemain_Milk", R"({"id":"ItemRemain_Milk","value":"three"})");  // wrong kind of value
  write("EggRemain", R"({"id":"GemRemain","value":{"Common":1}})");          // another document
  Restart();
  EXPECT_EQ(Inventory::gemRemain(), 0);
  EXPECT_FALSE(N("Dustbun").isCollected);
  // Five is the first-run count, not the 1 in the mismatched document: the id inside has to agree
  // with the document it is read as.
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common), 5);
  EXPECT_EQ(Inventory::itemRemain().at(Global::ItemType::Milk), 0);
  EXPECT_EQ(Inventory::itemRemain().at(Global::ItemType::Bomb), 3);  // the rest loads on
  for (const char* id : {"GemRemain", "Inventory_Nubling", "BreederExp", "ItemRemain_Milk", "EggRemain"})
    EXPECT_TRUE(std::filesystem::exists(Store().QuarantinePath(id))) << id;
}

TEST_F(LoadSave, EggChargeTimeIsCultureFreeTextAndUnreadableTextCountsAsNow) {
  StartGame();
  Inventory::UsingEgg(Grade::Common);
  EXPECT_EQ(OnDisk("EggChargeTime"), "2026-12-23T12:00:00Z");
  struct Case {
    const char* text;
    const char* expected;
  };
  // The clock stays at 12:00:00Z, so a result of 12:00 means the text was rejected and 11:40 means
  // it was read. In the dotted form the leading 23 can't be a month.
  for (const Case& c : {Case{"2026-12-23T11:40:00Z", "2026-12-23T11:40:00Z"},
                        Case{"12/23/2026 11:40:00", "2026-12-23T11:40:00Z"},  // an older build's form
                        Case{"23.12.2026 11:40:00", "2026-12-23T12:00:00Z"},  // another culture: now
                        Case{"", "2026-12-23T12:00:00Z"}}) {
    Stored("EggChargeTime", c.text);
    Restart();
    EXPECT_EQ(Inventory::eggChargeStartTime(), At(c.expected)) << c.text;
  }
}

TEST_F(LoadSave, DateTimesReadBackToTheTick) {
  StartGame();
  // The fraction .123456789 would vanish if times were stored in whole seconds. The expected
  // values are copied from memory before Restart, so rounding done on collecting doesn't count as
  // a loss.
  engine::WallClock::Set(At("2026-12-23T12:00:00Z") + std::chrono::nanoseconds(123456789));
  Inventory::Nubling::Collect("Dustbun");
  Inventory::AddBoost(3, 10);
  const DateTime collected = N("Dustbun").collectTime;
  const DateTime boostEnd = Inventory::expBoost().at(3);
  Restart();
  EXPECT_EQ(N("Dustbun").collectTime, collected);
  EXPECT_EQ(Inventory::expBoost().at(3), boostEnd);
}

TEST_F(LoadSave, TheBackgroundSaveWritesEverythingButStagesAndEpisodes) {
  StartGame();
  Inventory::Stage::Clear("1");
  Inventory::Webtoon::Add("01");
  // Clearing and adding have already written the first two, so they are deleted to tell whether
  // Save writes them again. The furniture document's return shows that Save writes it without a
  // change to prompt it.
  std::filesystem::remove(Store().DocumentPath("Inventory_Stage"));
  std::filesystem::remove(Store().DocumentPath("Inventory_Webtoon"));
  std::filesystem::remove(Store().DocumentPath("Care Gift Furniture"));
  Inventory::Save();
  EXPECT_FALSE(Store().Exists("Inventory_Stage"));
  EXPECT_FALSE(Store().Exists("Inventory_Webtoon"));
  EXPECT_TRUE(Store().Exists("Care Gift Furniture"));
  EXPECT_TRUE(Store().Exists("ItemRemain_AffectionBoost"));
}

TEST_F(LoadSave, AWholeStateRoundTrips) {
  StartGame();
  Inventory::AddGem(40);
  Inventory::AddEgg(Grade::Epic, 2);
  Inventory::AddItem(Global::ItemType::HealthDrink, 2);
  Inventory::AddBoost(2, 600);
  // 100 experience is enough to leave Beginner, so LevelUp goes through. The egg and item
  // snapshots below are taken after it and include its rewards.
  Inventory::AddBreederExp(100);
  Inventory::LevelUp();
  Inventory::Nubling::Collect("Hearthling");
  Inventory::Town::Open("Cloudy Hill");
  Inventory::Room::Open("Cloud Loft");
  Inventory::SetCare("Nanny Owl", 3600);
  Inventory::UseCoupon("WELCOME");
  Inventory::Stage::Clear("2");
  Inventory::Webtoon::Add("01");
  const auto eggs = Inventory::eggRemainByGrade();
  const auto items = Inventory::itemRemain();
  Restart();
  EXPECT_EQ(Inventory::gemRemain(), 60);  // 40 + 10 for Junior + 10 from the coupon
  EXPECT_EQ(Inventory::eggRemainByGrade(), eggs);
  EXPECT_EQ(Inventory::itemRemain(), items);
  EXPECT_EQ(Inventory::GetBoostRemainTime(), 600);
  EXPECT_EQ(Inventory::breederLevel(), Global::BreederLevel::Junior);
  EXPECT_TRUE(N("Hearthling").isCollected);
  EXPECT_TRUE(DB::town.Get("Cloudy Hill")->isOpen);
  EXPECT_TRUE(R("Cloud Loft").isOpen());
  EXPECT_EQ(Inventory::careCharacterID(), "Nanny Owl");
  EXPECT_EQ(Inventory::careRemainTime(), 3600);
  EXPECT_TRUE(Inventory::couponLog().contains("WELCOME"));
  EXPECT_EQ(Inventory::Stage::GetClosedStage(), "1");
  EXPECT_TRUE(Inventory::Webtoon::IsExistEpisode());
}

}  // namespace

namespace {

TEST_F(LoadSave, WithoutTablesTheSaveIsNeitherLoadedNorOverwritten) {
  StartGame();
  Inventory::AddGem(7);
  Inventory::Nubling::Collect("Dustbun");
  // A later start whose tables fail: the game must not run, and nothing may clobber the save.
  EXPECT_FALSE(fixtures::LoadTables({{"DB/Room", "id,town\nBroken,Nowhere\n"}}));
  Inventory::Reset();
  Inventory::Load();
  Inventory::Save();
  Inventory::AddGem(1);
  ASSERT_TRUE(fixtures::LoadTables());
  // Memory is cleared again so that the 7 can only come from disk.
  Inventory::Reset();
  Inventory::Load();
  EXPECT_EQ(Inventory::gemRemain(), 7);
  EXPECT_TRUE(N("Dustbun").isCollected);
}

}  // namespace

namespace {

// The save of a player three days in, as the game writes it (tests/fixtures/saves/veteran, made
// with nubling-state on the fixture tables). It pins the documents' shapes: a later build must read
// it, and write it back unchanged.
class VeteranSave : public PlayerTest {
 protected:
  // The base SetUp has to come first: it points the data folder at saveDir and pins the clock to a
  // later date, which is replaced here. The documents and the new time must both be in place
  // before StartGame loads.
  void SetUp() override {
    PlayerTest::SetUp();
    for (const auto& document : std::filesystem::directory_iterator(Folder()))
      std::filesystem::copy_file(document.path(), saveDir / document.path().filename().string());
    engine::WallClock::Set(At("2026-12-20T09:20:00Z"));
    StartGame();
  }
  static std::filesystem::path Folder() { return testsupport::FixtureDir() / "saves" / "veteran"; }
};

TEST_F(VeteranSave, LoadsEveryGroup) {
  EXPECT_EQ(Inventory::gemRemain(), 57);
  EXPECT_EQ(Inventory::GetEggCount(Grade::Rare), 4);
  EXPECT_EQ(Inventory::itemRemain().at(Global::ItemType::Bomb), 6);
  EXPECT_EQ(Inventory::GetBoostMagnification(), 2);
  EXPECT_EQ(Inventory::breederLevel(), Global::BreederLevel::Junior);
  EXPECT_EQ(Inventory::breederExp(), 24);
  EXPECT_EQ(N("Cushimo").affectionExp, 30);
  EXPECT_EQ(N("Cushimo").neglectStartTime, At("2026-12-20T08:45:00Z"));
  EXPECT_TRUE(R("Bunbear Kitchen").forceOpen);
  EXPECT_EQ(Inventory::Stage::GetClosedStage(), "2");
  EXPECT_EQ(Inventory::careCharacterID(), "Nanny Owl");
  EXPECT_EQ(Inventory::careNubling().at("Crumb"), 30);
  EXPECT_TRUE(Inventory::couponLog().contains("WELCOME"));
  EXPECT_TRUE(Inventory::Webtoon::IsExistEpisode());
}

TEST_F(VeteranSave, IsWrittenBackUnchanged) {
  // Save leaves out stages and episodes, so they need their own calls for the whole folder to be
  // rewritten.
  Inventory::Save();
  Inventory::Stage::Save();
  Inventory::Webtoon::Save();
  for (const auto& document : std::filesystem::directory_iterator(Folder())) {
    const std::string identifier = document.path().stem().string();
    std::ifstream original(document.path());
    // Parsed values are compared, not bytes, so spacing and the order of object keys may differ.
    EXPECT_EQ(OnDisk(identifier), nlohmann::json::parse(original).at("value")) << identifier;
  }
}

}  // namespace
