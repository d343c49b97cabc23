/*
 * Exercises phrase lookup, token filling, the final-consonant rule and the generator that turns a
 * sheet into phrase rows. Loaded phrases are process-wide, so the fixture starts and ends each of
 * its tests with Localization::Clear, and the generator test that loads phrases clears them
 * itself. Loading reports a failure as a value that tests true, while Generate and Merge return a
 * variant whose alternative has to be checked before it is read. One generator test sends its rows
 * through WritePhraseTable and back into LoadPhrases, which holds writer and reader to the same
 * format.
 */
#include <gtest/gtest.h>

#include "data/DB.h"
#include "data/Localization.h"
#include "data/LocalizationGenerator.h"
#include "data/Utility.h"
#include "engine/Resources.h"
#include "tests/data/FixtureTables.h"

namespace {

class LocalizedText : public ::testing::Test {
 protected:
  void SetUp() override {
    Localization::Clear();
    const auto table = fixtures::ReadFile(fixtures::TablesDir() / "Localization" / "Phrases.csv");
    ASSERT_TRUE(table);
    // LoadPhrases returns an error or nothing, so a false result means the table was accepted.
    ASSERT_FALSE(Localization::LoadPhrases("Localization/Phrases", *table));
  }
  void TearDown() override { Localization::Clear(); }
};

TEST_F(LocalizedText, PhrasesAreLookedUpByNameInTheCurrentLanguage) {
  EXPECT_EQ(Utility::GetLocalizedText("Room Bunbear Livingroom", "", ""), "곰곰이네 거실");
  EXPECT_EQ(Utility::GetLocalizedText("Nubling Dustbun Diary 1", "", ""), "오늘은 소파 밑에서 \"보물\"을 찾았어요, 단추였지만요.");
  EXPECT_EQ(Utility::GetLocalizedText("No Such Phrase", "", ""), "");
  EXPECT_EQ(Utility::GetLocalizedText("No Such Phrase", "fallback", ""), "fallback");
  Localization::SetCurrentLanguage("English");  // no phrase has it: the default shows
  // GetLocalizedData reports the missing language as a null pointer, and GetLocalizedText turns
  // the same case into the caller's second argument.
  EXPECT_EQ(Utility::GetLocalizedData("Town Bunbear Village"), nullptr);
  EXPECT_EQ(Utility::GetLocalizedText("Town Bunbear Village", "-", ""), "-");
}

// Tokens are filled at lookup, not at load: the same phrase gives new text after each accepted
// SetLocalizedToken, with no reload between.
TEST_F(LocalizedText, TokensAreFilledInWhenTheTextIsTaken) {
  EXPECT_EQ(Utility::GetLocalizedText("Victory Title", "", ""), "{[Name]}를 만났어요!");  // unknown: as written
  Utility::SetLocalizedToken("Name", "먼지토끼", false);  // not created without allowCreation
  EXPECT_EQ(Utility::GetLocalizedText("Victory Title", "", ""), "{[Name]}를 만났어요!");
  Utility::SetLocalizedToken("Name", "먼지토끼", true);
  EXPECT_EQ(Utility::GetLocalizedText("Victory Title", "", ""), "먼지토끼를 만났어요!");
  // The token exists by now, so false no longer blocks the change; the flag matters only for a
  // name not yet set.
  Utility::SetLocalizedToken("Name", "쿠시모", false);
  EXPECT_EQ(Utility::GetLocalizedText("Victory Title", "", ""), "쿠시모를 만났어요!");
  // The first "{[Name]" is not closed by "]}" directly after the name, so it stays as written. The
  // inner "{[Name]}" is replaced and the last brace is left over.
  EXPECT_EQ(Localization::FillTokens("{[Name] and {[Name]}}"), "{[Name] and 쿠시모}");
}

TEST_F(LocalizedText, RecordNamesComeFromTheirPhrases) {
  ASSERT_TRUE(fixtures::LoadTables()) << DB::loadError;
  EXPECT_EQ(DB::town.Get("Bunbear Village")->ToString(), "곰곰 마을");
  EXPECT_EQ(DB::nubling.Get("Dustbun")->ToString(), "먼지토끼");
  EXPECT_EQ(DB::nubling.Get("Dustbun")->GetCharacteristic(0), "햇볕을 좋아해요.");
  EXPECT_EQ(DB::nubling.Get("Pebbly")->ToString(), "");
  // The fixture's TearDown clears only Localization, so the records loaded here have to be dropped
  // by hand.
  DB::Clear();
}

TEST_F(LocalizedText, BrokenPhraseTablesAreContentErrors) {
  EXPECT_EQ(Localization::LoadPhrases("Localization/Phrases", "name,Korean\nRoom Bunbear Livingroom,다시\n")->ToString(),
            "Localization/Phrases:2: phrase \"Room Bunbear Livingroom\" is listed twice");
  EXPECT_EQ(Localization::LoadPhrases("Localization/Phrases", "name,Korean\n,빈 이름\n")->line, 2);
  EXPECT_TRUE(Localization::LoadPhrases("Localization/Phrases", ""));
  EXPECT_EQ(Utility::GetLocalizedText("Room Bunbear Livingroom", "", ""), "곰곰이네 거실");  // the first table wins
}

TEST_F(LocalizedText, ThePhraseTableLoadsFromTheResources) {
  Localization::Clear();
  engine::Resources::SetRoot(fixtures::TablesDir());
  EXPECT_TRUE(Localization::LoadPhraseTable()) << Localization::loadError;
  // Under DB/ the relative path Localization/Phrases leads nowhere, which produces the
  // missing-table message.
  engine::Resources::SetRoot(fixtures::TablesDir() / "DB");
  Localization::Clear();
  EXPECT_FALSE(Localization::LoadPhraseTable());
  EXPECT_EQ(Localization::loadError, "Localization/Phrases: the phrase table is missing");
  // The resource root is shared by the whole process; left overridden, it would redirect later
  // tests.
  engine::Resources::ClearRootOverride();
}

// Hangul syllables lie in runs of 28 from U+AC00, the first of each run having no final consonant:
// 가 starts a run, 강 is 21 places further on. Digits go by their Korean reading, so 3 (삼) ends in a
// consonant and 2 (이) does not. 0xABFF and 0xD7A4 sit just outside the block's two ends.
TEST(Jongseong, FinalConsonantsOfHangulLatinAndDigits) {
  struct Case {
    char32_t c;
    bool eunReun;
    bool expected;
  };
  for (const Case& c : {Case{U'가', false, false}, Case{U'강', false, true}, Case{U'을', false, true},
                        Case{U'없', false, false}, Case{U'않', false, true}, Case{U'않', true, false},
                        Case{U'A', false, false}, Case{U'z', false, false}, Case{U'2', false, false},
                        Case{U'3', false, true}, Case{U'0', false, true}, Case{U'9', false, false},
                        Case{U'힣', false, true},
                        // Outside the syllable block the Hangul rule does not apply.
                        Case{0xABFF, false, false}, Case{0xD7A4, false, false}, Case{0xFF21, false, false},
                        Case{0x1F600, false, false}})
    EXPECT_EQ(Utility::IsExistJongseong(static_cast<int>(c.c), c.eunReun), c.expected) << std::hex << static_cast<int>(c.c);
}

TEST(Generator, OnePhrasePerLineAndEntryWithTheIdFilledIn) {
  const std::string sheet =
      "id,name,diary\n"
      "A,에이,\"첫날, 맑음\"\n"
      "Dustbun,먼지토끼,햇볕\n";
  // Each entry pairs a name pattern with a zero-based column, and {id} takes column 0. Rows come
  // out line by line and, within a line, in entry order.
  auto result = LocalizationGenerator::Generate("sheet", sheet, {{"Nubling {id}", 1}, {"Nubling {id} Diary 1", 2}});
  ASSERT_TRUE(std::holds_alternative<std::vector<LocalizationGenerator::PhraseRow>>(result));
  const auto& rows = std::get<std::vector<LocalizationGenerator::PhraseRow>>(result);
  EXPECT_EQ(rows, (std::vector<LocalizationGenerator::PhraseRow>{{"Nubling A", "에이"},
                                                                 {"Nubling A Diary 1", "첫날, 맑음"},
                                                                 {"Nubling Dustbun", "먼지토끼"},
                                                                 {"Nubling Dustbun Diary 1", "햇볕"}}));
  // Written out and read back by the phrase table's own rules.
  Localization::Clear();
  ASSERT_FALSE(Localization::LoadPhrases("out", LocalizationGenerator::WritePhraseTable(rows)));
  // The value holds a comma, so it survives only if the writer quoted it.
  EXPECT_EQ(Utility::GetLocalizedText("Nubling A Diary 1", "", ""), "첫날, 맑음");
  Localization::Clear();
}

TEST(Generator, AMissingColumnNamesTheLine) {
  auto result = LocalizationGenerator::Generate("Texts", "id,name\nA,에이\nB\n", {{"Nubling {id}", 1}});
  ASSERT_TRUE(std::holds_alternative<ContentError>(result));
  EXPECT_EQ(std::get<ContentError>(result).ToString(), "Texts:3: column 1 for \"Nubling {id}\" is missing");
}

TEST(Generator, APhraseMadeTwiceNamesBothLines) {
  // The game refuses a phrase table that lists a name twice, so the sheet is refused first.
  struct Case {
    std::string sheet;
    std::vector<LocalizationGenerator::Entry> entries;
    std::string error;
  };
  for (const Case& c : {Case{"id,name\nA,에이\nB,비\nA,또\n", {{"Nubling {id}", 1}},
                             "Texts:4: the phrase \"Nubling A\" would be made twice, by line 2 and by this line: the id \"A\" repeats"},
                        Case{"id,name\nA,에이\nB,비\n", {{"Title", 1}},
                             "Texts:3: the phrase \"Title\" would be made twice, by line 2 and by this line"}}) {
    auto result = LocalizationGenerator::Generate("Texts", c.sheet, c.entries);
    ASSERT_TRUE(std::holds_alternative<ContentError>(result)) << c.error;
    EXPECT_EQ(std::get<ContentError>(result).ToString(), c.error);
  }
}

// An existing row gets only its text cell replaced, so "keep me" survives. Nubling B comes first
// in the input but is appended at the end, quoted to keep its outer spaces.
TEST(Generator, MergeUpdatesInPlaceAndAppendsNewPhrases) {
  const std::string table = "name,Korean,note\nNubling A,옛 이름,keep me\nOther,그대로,\n";
  auto merged = LocalizationGenerator::Merge("t", table, {{"Nubling B", " 비 "}, {"Nubling A", "새 이름"}});
  ASSERT_TRUE(std::holds_alternative<std::string>(merged));
  EXPECT_EQ(std::get<std::string>(merged), "name,Korean,note\nNubling A,새 이름,keep me\nOther,그대로,\nNubling B,\" 비 \"\n");
}

// A comma, quote, line break or outer space forces quoting, and inner quotes are doubled. Anything
// else is written bare.
TEST(Generator, QuotesOnlyWhatTheReaderWouldChange) {
  EXPECT_EQ(LocalizationGenerator::QuoteField("plain text"), "plain text");
  EXPECT_EQ(LocalizationGenerator::QuoteField("a, b"), "\"a, b\"");
  EXPECT_EQ(LocalizationGenerator::QuoteField("say \"hi\""), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(LocalizationGenerator::QuoteField("two\nlines"), "\"two\nlines\"");
  EXPECT_EQ(LocalizationGenerator::QuoteField(" padded"), "\" padded\"");
}

}  // namespace
