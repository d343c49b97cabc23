/*
 * Reads CSV text into records and checks their fields, starting lines and errors. Malformed input
 * is reported through the table's error, with a line number, rather than thrown.
 */
#include <gtest/gtest.h>

#include "engine/Csv.h"

using namespace engine;

namespace {
// Drops the line numbers, so whole tables can be compared with plain nested lists.
std::vector<std::vector<std::string>> Fields(const CsvTable& t) {
  std::vector<std::vector<std::string>> out;
  for (auto& r : t.records) out.push_back(r.fields);
  return out;
}
}  // namespace

TEST(Csv, ReadsTheTableRules) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::vector<std::string>> expected;
  } cases[] = {
      {"plain", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
      {"spaces around unquoted values", "  a , b c  ,\n", {{"a", "b c", ""}}},
      {"quotes keep commas and spaces", "\" a,b \",c\n", {{" a,b ", "c"}}},
      {"doubled quotes", "\"say \"\"hi\"\"\"\n", {{"say \"hi\""}}},
      {"line break inside quotes", "\"one\r\ntwo\",x\n", {{"one\ntwo", "x"}}},
      {"blank lines skipped", "a\n\n   \nb\n", {{"a"}, {"b"}}},
      {"CR and CRLF endings", "a\rb\r\nc", {{"a"}, {"b"}, {"c"}}},
      {"byte-order mark", "\xEF\xBB\xBFid,x\n", {{"id", "x"}}},
      {"a lone comma is a record", ",\n", {{"", ""}}},
      {"korean", "번호,이름\n", {{"번호", "이름"}}},
  };
  for (const Case& c : cases) {
    CsvTable t = ReadCsv(c.text);
    EXPECT_FALSE(t.error) << c.name;
    EXPECT_EQ(Fields(t), c.expected) << c.name;
  }
}

TEST(Csv, RecordsRememberTheLineTheyStartOn) {
  CsvTable t = ReadCsv("h\n\n\"multi\nline\",1\nnext\n");
  ASSERT_EQ(t.records.size(), 3u);
  EXPECT_EQ(t.records[1].line, 3);
  EXPECT_EQ(t.records[2].line, 5);
  EXPECT_EQ(t.records[2].Field(1), nullptr);
}

TEST(Csv, OverlongLineIsAnErrorNotACrash) {
  std::string text = "h\nok\n" + std::string(40000, 'x') + "\nafter\n";
  CsvTable t = ReadCsv(text);
  ASSERT_TRUE(t.error);
  EXPECT_EQ(t.error->line, 3);
  // A line of exactly 32768 characters is still accepted.
  std::string exact = std::string(32768, 'y') + "\n";
  EXPECT_FALSE(ReadCsv(exact).error);
}

TEST(Csv, UnclosedQuoteReportsWhereTheValueStarted) {
  CsvTable t = ReadCsv("h\nid,\"never closed\nmore\n");
  ASSERT_TRUE(t.error);
  EXPECT_EQ(t.error->line, 2);
}
