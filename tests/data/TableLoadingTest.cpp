#include <gtest/gtest.h>

#include <map>
#include <random>

#include "data/DB.h"
#include "engine/Screen.h"
#include "tests/data/FixtureTables.h"

namespace {

class TableLoading : public ::testing::Test {
 protected:
  void TearDown() override {
    // Screen size is shared state that feeds into positions at load time, so a test that changes
    // it would otherwise shift later loads. At 1440x2560 positions stay as written in the table.
    engine::Screen::SetSize(1440, 2560);
    DB::Clear();
  }
};

TEST_F(TableLoading, FixtureSetLoadsCompletelyInFileOrder) {
  ASSERT_TRUE(fixtures::LoadTables()) << DB::loadError;
  EXPECT_TRUE(DB::isDBLoaded);
  EXPECT_EQ(DB::town.size(), 2u);
  ASSERT_EQ(DB::room.size(), 3u);
  // Iteration follows the file, not the alphabet, which would put Bunbear Kitchen first.
  EXPECT_EQ(DB::room.front().first, "Bunbear Livingroom");
  EXPECT_EQ(DB::nubling.size(), 11u);
  EXPECT_EQ(DB::room.Get("Bunbear Livingroom")->nublings.size(), 5u);
  EXPECT_EQ(DB::town.Get("Bunbear Village")->rooms.size(), 2u);
  EXPECT_EQ(DB::nubling.Get("Hearthling")->grade, Global::Grade::Legend);
  EXPECT_EQ(DB::shopItems.Get("Care").size(), 1u);
  EXPECT_TRUE(DB::shopItems.Get("Item")[1].isSale);  // "true" in any case
  EXPECT_EQ(DB::shopItems.Get("Item")[1].itemType, DB::ShopItem::Type::ExpBoost);
  EXPECT_EQ(DB::obtainAffection.Get(Global::ObtainAffection::NeglectNubling), -20);
  // Lookup goes from room to sitter to pose, and ends in a position.
  EXPECT_FLOAT_EQ(DB::room.Get("Bunbear Livingroom")->babysitter.Get("Nanny Owl").Get("Play").x, 2100);
  EXPECT_EQ(DB::room.Get("Bunbear Kitchen")->character.Get("Bunbear Kitchen").size(), 1u);
  EXPECT_EQ(DB::room.Get("Bunbear Livingroom")->ToString(), "곰곰이네 거실");  // the phrases come along
}

TEST_F(TableLoading, HeaderLineIsSkippedEvenWhenItLooksLikeData) {
  // The first line is dropped without being looked at. Two towns remain, and the second "Bunbear
  // Village" is not reported as a duplicate.
  ASSERT_TRUE(fixtures::LoadTables({{"DB/Town", "Bunbear Village\nBunbear Village\nCloudy Hill\n"}})) << DB::loadError;
  EXPECT_EQ(DB::town.size(), 2u);
  // A table with only its header is valid and empty. The tables that refer to towns or rooms must
  // be emptied as well, or their rows would name records that no longer exist.
  fixtures::LoadTables({{"DB/Town", "Bunbear Village\n"}, {"DB/Room", "header\n"}, {"DB/Nubling", "h\n"},
                        {"DB/Furniture", "h\n"}, {"DB/Care", "h\n"}, {"DB/Character", "h\n"}});
  EXPECT_TRUE(DB::isDBLoaded) << DB::loadError;
  EXPECT_TRUE(DB::town.empty());
}

// An unknown, blank or absent grade becomes Common instead of an error, and row D, cut off after
// the room, also gets position (0, 0). Other enum columns are stricter: "playpuzzle" in the Obtain
// Exp Table stops the load.
TEST_F(TableLoading, GradesAreReadInAnyCaseAndFallBackToCommon) {
  ASSERT_TRUE(fixtures::LoadTables({{"DB/Nubling",
                                     "id,room,grade,x,y\n"
                                     "A,Bunbear Livingroom,legend,1,2\n"
                                     "B,Bunbear Livingroom,Mythic,1,2\n"
                                     "C,Bunbear Livingroom,,1,2\n"
                                     "D,Bunbear Livingroom\n"}}))
      << DB::loadError;
  EXPECT_EQ(DB::nubling.Get("A")->grade, Global::Grade::Legend);
  EXPECT_EQ(DB::nubling.Get("B")->grade, Global::Grade::Common);
  EXPECT_EQ(DB::nubling.Get("C")->grade, Global::Grade::Common);
  EXPECT_EQ(DB::nubling.Get("D")->anchoredPosition, (engine::Vec2{0, 0}));
}

// y is multiplied by the screen's height-to-width ratio over that of 1440x2560, but never shrunk.
// For 1080x2400 that is 2.222 / 1.778 = 1.25, so 100 becomes 125. 1600x2560 is squatter than the
// reference, and 100 stays 100.
TEST_F(TableLoading, PositionsStretchOnScreensTallerThanTheReference) {
  const std::string nublings = "id,room,grade,x,y\nA,Bunbear Livingroom,Common,10,100\nB,Bunbear Livingroom,Common,10,oops\n";
  const std::string furniture = "id,room,x,y\nSofa,Bunbear Livingroom,10,100\n";
  struct Case {
    int width, height;
    float y;
  };
  for (const Case& c : {Case{1080, 2400, 125}, Case{1440, 2560, 100}, Case{1600, 2560, 100}}) {
    // The size has to be set before the load, because positions are worked out while the rows are
    // read and not when they are used.
    engine::Screen::SetSize(c.width, c.height);
    ASSERT_TRUE(fixtures::LoadTables({{"DB/Nubling", nublings}, {"DB/Furniture", furniture}})) << DB::loadError;
    EXPECT_NEAR(DB::nubling.Get("A")->anchoredPosition.y, c.y, 1e-3) << c.width << "x" << c.height;
    EXPECT_NEAR(DB::furniture.Get("Sofa")->anchoredPosition.y, c.y, 1e-3);
    EXPECT_FLOAT_EQ(DB::nubling.Get("B")->anchoredPosition.y, 0);  // the fallback is not stretched
  }
}

// The kitchen names Cloud Loft, which is listed after it, so a predecessor can't be required to
// exist when its follower's row is read. A field of spaces counts as no predecessor, and its blank
// rate is then accepted as 0.
TEST_F(TableLoading, RoomPredecessorsMayComeLaterAndMayBeBlank) {
  ASSERT_TRUE(fixtures::LoadTables({{"DB/Room",
                                     "id,town,pred,rate\n"
                                     "Bunbear Livingroom,Bunbear Village,  ,\n"
                                     "Bunbear Kitchen,Bunbear Village,Cloud Loft,50\n"
                                     "Cloud Loft,Cloudy Hill\n"}}))
      << DB::loadError;
  const DB::Room* livingroom = DB::room.Get("Bunbear Livingroom");
  EXPECT_EQ(livingroom->precedRoom, nullptr);
  EXPECT_FLOAT_EQ(livingroom->precedCollectRate, 0);
  EXPECT_EQ(DB::room.Get("Bunbear Kitchen")->precedRoom, DB::room.Get("Cloud Loft"));
  // The table holds percent and the record a fraction: 50 becomes 0.5.
  EXPECT_FLOAT_EQ(DB::room.Get("Bunbear Kitchen")->precedCollectRate, 0.5f);
}

// Each row points to the one listed after it, and the last has a null successor that callers must
// check. NextAffectionRow(2) gives the row after level 2, not level 2 itself.
TEST_F(TableLoading, LevelRowsChainInFileOrder) {
  ASSERT_TRUE(fixtures::LoadTables()) << DB::loadError;
  EXPECT_EQ(DB::levelTable.Get(Global::BreederLevel::Beginner)->nextLevel,
            DB::levelTable.Get(Global::BreederLevel::Junior));
  EXPECT_EQ(DB::levelTable.Get(Global::BreederLevel::Master)->nextLevel, nullptr);
  EXPECT_EQ(DB::NextAffectionRow(2)->demandExp, 100);
  EXPECT_EQ(DB::NextAffectionRow(5), nullptr);
}

// Stage 2 is switched off, the second 1 is dropped without an error, 5 has no flag and "yes" does
// not count as on. That leaves 1 and 3. In most other tables a repeated key stops the load.
TEST_F(TableLoading, StageListTakesEnabledLinesOnceInOrder) {
  ASSERT_TRUE(fixtures::LoadTables({{"DB/Stage List", "id,on\n1,1\n2,0\n1,1\n3,1\n5\n6,yes\n"}})) << DB::loadError;
  std::vector<std::string> ids;
  for (const auto& [id, stage] : DB::stage) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<std::string>{"1", "3"}));
}

// Inside quotes a comma does not split the field and a doubled quote stands for one. The first
// field therefore reads SAY "HI", FRIEND, and the gem count is still found in column 1.
TEST_F(TableLoading, QuotedFieldsKeepCommasAndDoubledQuotes) {
  ASSERT_TRUE(fixtures::LoadTables({{"DB/Coupon",
                                     "id,gem,c,r,e,l,m,b,d,s\n"
                                     "\"SAY \"\"HI\"\", FRIEND\",1,0,0,0,0,0,0,0,0\n"}}))
      << DB::loadError;
  EXPECT_TRUE(DB::coupons.Contains("SAY \"HI\", FRIEND"));
}

TEST_F(TableLoading, SecondLoadLeavesTheMapsAsTheyWere) {
  ASSERT_TRUE(fixtures::LoadTables());
  DB::Room* livingroom = DB::room.Get("Bunbear Livingroom");
  // LoadDB is called directly because LoadTables would clear the maps first. The source has no
  // town table, so success shows that nothing was read again. The unchanged pointer shows that
  // records held elsewhere stay valid.
  EXPECT_TRUE(DB::LoadDB(fixtures::TableSource{{{"DB/Town", std::nullopt}}}));
  EXPECT_EQ(DB::room.size(), 3u);
  EXPECT_EQ(DB::room.Get("Bunbear Livingroom"), livingroom);
}

// Whatever bytes a table holds, the load ends with the tables loaded or one content error (about it,
// or about a later table that names what it lost).
TEST_F(TableLoading, GarbageNeverCrashesTheLoader) {
  // Separators, quotes and line ends break up the row structure; odd numbers, a byte order mark, a
  // NUL and an invalid UTF-8 byte test the field parsing. The real names let some rows get past
  // the first checks and reach deeper code.
  const std::vector<std::string> pieces = {",", "\"", "\"\"", "\n", "\r", "\r\n", " ", "x", "1", "-7", "3.5", "1e40",
                                           "nan", "\xEF\xBB\xBF", std::string(1, '\0'), "\xFF", "Legend", "True",
                                           "Bunbear Livingroom", "Bunbear Village", "Care", "Gem", "CareNubling"};
  std::vector<std::string> paths;
  for (const auto& [path, ignored] : std::map<std::string, int>{{"DB/Town", 0}, {"DB/Room", 0}, {"DB/Nubling", 0},
                                                                  {"DB/Nubling Probability", 0}, {"DB/Furniture", 0},
                                                                  {"DB/Egg Refill", 0}, {"DB/Exp Table", 0},
                                                                  {"DB/Affection Table", 0}, {"DB/Obtain Exp Table", 0},
                                                                  {"DB/Obtain Affection Table", 0}, {"DB/Coupon", 0},
                                                                  {"DB/Care", 0}, {"DB/Character", 0}, {"DB/Stage List", 0},
                                                                  {"DB/Shop Item", 0}, {"DB/Shop Care", 0},
                                                                  {"Localization/Phrases", 0}})
    paths.push_back(path);
  // The fixed seed gives the same texts on every run with the same standard library, so a failure
  // can be reproduced.
  std::mt19937 random(7);
  for (const std::string& path : paths) {
    // 17 tables with 40 attempts each make 680 loads. One table is broken at a time and the rest
    // come from the fixtures.
    for (int attempt = 0; attempt < 40; ++attempt) {
      // The loader skips the first line, so a fixed header makes sure the garbage is read as data.
      std::string text = "header\n";
      const int length = std::uniform_int_distribution<int>(0, 60)(random);
      for (int i = 0; i < length; ++i) text += pieces[std::uniform_int_distribution<size_t>(0, pieces.size() - 1)(random)];
      // Success is also a valid outcome, since random text can form an acceptable table. Only a
      // failed load has to meet the checks below.
      if (!fixtures::LoadTables({{path, text}})) {
        EXPECT_TRUE(DB::loadError.starts_with("DB/") || DB::loadError.starts_with("Localization/")) << DB::loadError;
        EXPECT_TRUE(DB::room.empty());
      }
    }
  }
}

// A content error names the table, the line where the record starts and the reason, and leaves
// nothing half loaded.
struct BrokenTable {
  std::string path;
  // No value means the table is missing, which differs from a table with empty text.
  std::optional<std::string> text;
  // Only the beginning of the message is compared, so a case can stop at the table and line when
  // the wording is not its point.
  std::string errorStart;
};

// Deriving from TableLoading brings in its TearDown, so each case ends with a cleared database.
class BrokenTables : public TableLoading, public ::testing::WithParamInterface<BrokenTable> {};

TEST_P(BrokenTables, StopTheLoadWithOneMessage) {
  const BrokenTable& c = GetParam();
  EXPECT_FALSE(fixtures::LoadTables({{c.path, c.text}}));
  EXPECT_FALSE(DB::isDBLoaded);
  // rfind with position 0 can match only at the very start, which makes this a prefix test.
  EXPECT_EQ(DB::loadError.rfind(c.errorStart, 0), 0u) << DB::loadError;
  // These hold whichever table was broken, so rows read before the error must be gone too.
  EXPECT_TRUE(DB::town.empty());
  EXPECT_TRUE(DB::nubling.empty());
  EXPECT_TRUE(DB::shopItems.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTables,
    ::testing::Values(
        BrokenTable{"DB/Town", std::nullopt, "DB/Town: the table is missing"},
        BrokenTable{"DB/Town", "id\nA\n\nA\n", "DB/Town:4: town \"A\" is listed twice"},
        BrokenTable{"DB/Room", "id,town\nR,Nowhere\n", "DB/Room:2: column 1 (town id) names town \"Nowhere\""},
        BrokenTable{"DB/Room", "id,town,pred,rate\nR,Cloudy Hill,Ghost,50\n", "DB/Room:2: column 2"},
        BrokenTable{"DB/Room", "id,town,pred,rate\nR,Cloudy Hill,R,half\n", "DB/Room:2: column 3"},
        BrokenTable{"DB/Room", "id,town,pred,rate\nR,Cloudy Hill,R\n", "DB/Room:2: column 3 (preceding collect rate %) is missing"},
        BrokenTable{"DB/Nubling", "id,room\n\"multi\nline\",Attic\n", "DB/Nubling:2: column 1 (room id) names room \"Attic\""},
        BrokenTable{"DB/Nubling", "id,room\nA,Cloud Loft\nA,Cloud Loft\n", "DB/Nubling:3: Nubling \"A\" is listed twice"},
        BrokenTable{"DB/Nubling Probability", "g,c,r,e,l\nCommon,1,2,3,4\nCommn,1,2,3,4\n",
                    "DB/Nubling Probability:3: egg grade \"Common\" is listed twice"},
        BrokenTable{"DB/Furniture", "id,room,x,y\nF,Cloud Loft,1\n", "DB/Furniture:2: column 3 (y) is missing"},
        BrokenTable{"DB/Egg Refill", "l,c,r,e,l\nJunior,1,2,3,x\n", "DB/Egg Refill:2: column 4 (legend %) must be a number"},
        BrokenTable{"DB/Exp Table", "l,d\nBeginner,1.5\n", "DB/Exp Table:2: column 1 (demandExp) must be a whole number"},
        BrokenTable{"DB/Affection Table", "l,d\nzero,0,0,0,0,0,0,0,0,0,0\n", "DB/Affection Table:2: column 0"},
        BrokenTable{"DB/Obtain Exp Table", "k,v\nplaypuzzle,1\n", "DB/Obtain Exp Table:2: column 0 (ObtainExp) must be a member name of ObtainExp, not \"playpuzzle\""},
        BrokenTable{"DB/Obtain Affection Table", "k,v\nQuizWrong,-1\nQuizWrong,-2\n",
                    "DB/Obtain Affection Table:3: ObtainAffection \"QuizWrong\" is listed twice"},
        BrokenTable{"DB/Coupon", "id,g\nFREE,99999999999\n", "DB/Coupon:2: column 1 (rewardGem) must be a whole number"},
        BrokenTable{"DB/Care", "c,r,p,x,y\nOwl,Cloud Loft,Sit,1,2\nOwl,Cloud Loft,Sit,3,4\n",
                    "DB/Care:3: pose \"Sit\" of \"Owl\" in room \"Cloud Loft\" is listed twice"},
        BrokenTable{"DB/Character", "r,p,x,y\nCloud Loft,Idle,1,2\nCloud Loft,Idle,1,2\n", "DB/Character:3:"},
        BrokenTable{"DB/Shop Care", "i,p,t,c,b,pt,p,s\nOwl,x,care,1,0,Ad,0,False\n",
                    "DB/Shop Care:2: column 2 (ShopItem.Type) must be a member name of ShopItem.Type, not \"care\""},
        BrokenTable{"DB/Shop Gem", "i,p,t,c,b,pt,p,s\nG,x,Gem,1,0,Ad,0,yes\n", "DB/Shop Gem:2: column 7 (isSale)"},
        BrokenTable{"DB/Shop Egg", "i,p,t,c,b,pt,p,s\nG,x,Gem,1,0,Free,0,True\n", "DB/Shop Egg:2: column 5"},
        BrokenTable{"DB/Shop Item", std::string("i\n") + std::string(40000, 'x') + "\n", "DB/Shop Item:2:"},
        // Prices, counts, bonuses and rewards are never negative; only affection amounts are signed.
        BrokenTable{"DB/Shop Gem", "i,p,t,c,b,pt,p,s\nG,x,Gem,1,0,Gem,-5,False\n", "DB/Shop Gem:2: negative price"},
        BrokenTable{"DB/Shop Item", "i,p,t,c,b,pt,p,s\nM,x,Milk,-1,0,Ad,0,False\n", "DB/Shop Item:2: negative itemCount"},
        BrokenTable{"DB/Shop Egg", "i,p,t,c,b,pt,p,s\nE,x,Rare,1,-2147483648,Ad,0,False\n",
                    "DB/Shop Egg:2: negative bonusCount"},
        BrokenTable{"DB/Shop Care", "i,p,t,c,b,pt,p,s\nOwl,x,Care,3600,0,Gem,-1,False\n", "DB/Shop Care:2: negative price"},
        BrokenTable{"DB/Coupon", "id,g,c,r,e,l,m,b,h,s\nFREE,1,0,0,0,0,0,0,0,-3\n", "DB/Coupon:2: negative rewardShoes"},
        BrokenTable{"DB/Exp Table", "l,d,g,c,r,e,l,m,b,h,s\nBeginner,0,0,0,0,0,-1,0,0,0,0\n",
                    "DB/Exp Table:2: negative rewardLegendEgg"},
        BrokenTable{"DB/Exp Table", "l,d,g,c,r,e,l,m,b,h,s\nBeginner,-100,0,0,0,0,0,0,0,0,0\n",
                    "DB/Exp Table:2: negative demandExp"},
        BrokenTable{"DB/Affection Table", "l,d,g,c,r,e,l,m,b,h,s\n0,0,-10,0,0,0,0,0,0,0,0\n",
                    "DB/Affection Table:2: negative rewardGem"},
        BrokenTable{"DB/Obtain Exp Table", "k,v\nPlayPuzzle,-10\n", "DB/Obtain Exp Table:2: negative amount"},
        BrokenTable{"Localization/Phrases", std::nullopt, "Localization/Phrases: the phrase table is missing"},
        BrokenTable{"Localization/Phrases", "name,Korean\nA,1\nA,2\n", "Localization/Phrases:3: phrase \"A\" is listed twice"}));

}  // namespace
