/*
 * Exercises engine::SaveStore on a real temporary folder, and the date text functions the game
 * saves with. Each store test gets a fresh folder with a store on it, then saves through the
 * store, plants files behind its back, or opens a second SaveStore on the same folder to see what
 * a restarted game would read. Whether a save touched the disk is judged by the inode of the
 * document's file. The date tests at the end need no folder: they format and parse times and list
 * the texts that must be refused.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/DateTimeText.h"
#include "engine/SaveCodec.h"
#include "engine/SaveStore.h"
#include "tests/support/TempDir.h"

namespace {

using engine::DateTimeKind;
using engine::SaveStore;
namespace codec = engine::codec;

class SaveStoreTest : public ::testing::Test {
 protected:
  // Must stay declared before store, whose initializer reads dir.path(). Members are destroyed in
  // reverse, so the store also goes before its folder does.
  testsupport::TempDir dir;
  SaveStore store{dir.path()};

  // Puts any bytes where the store keeps the document, without going through Save, so the store is
  // not told of the change. The stream is a temporary that closes at the end of the statement, so
  // the text is in the file before the caller's next line.
  void WriteRaw(const std::string& identifier, const std::string& text) {
    std::ofstream(store.DocumentPath(identifier), std::ios::binary | std::ios::trunc) << text;
  }
  // The default is -1, so a test must save other numbers if -1 is to mean that nothing usable was
  // found.
  int Load(const std::string& identifier) { return store.Load<int>(identifier, -1, codec::ToInt); }
};

TEST_F(SaveStoreTest, OneDocumentPerIdentifierWithSpacesKept) {
  ASSERT_TRUE(store.Save("Care Buy", "2026-12-23T09:00:00Z"));
  EXPECT_TRUE(std::filesystem::exists(dir / "Care Buy.json"));
  EXPECT_EQ(store.Load<std::string>("Care Buy", "", codec::ToText), "2026-12-23T09:00:00Z");
  EXPECT_EQ(store.Load<std::string>("care buy", "absent", codec::ToText), "absent");  // case counts
}

TEST_F(SaveStoreTest, ASaveReplacesTheWholeValueAndLeavesNoTemporaryFiles) {
  ASSERT_TRUE(store.Save("GemRemain", 5));
  ASSERT_TRUE(store.Save("GemRemain", 7));
  EXPECT_EQ(Load("GemRemain"), 7);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    ++files;
    // A temporary file named like GemRemain.json.tmp-1-0 has the extension ".tmp-1-0", so a
    // leftover fails here as well as in the count below.
    EXPECT_EQ(entry.path().extension(), ".json") << entry.path();
  }
  EXPECT_EQ(files, 1);
}

TEST_F(SaveStoreTest, NothingStoredGivesTheDefault) {
  EXPECT_EQ(Load("Never"), -1);
  // A document that was never saved is not a damaged one, so nothing may be set aside for it.
  EXPECT_FALSE(std::filesystem::exists(store.QuarantinePath("Never")));
}

struct Unreadable {
  // Becomes the end of the test's name, so it has to be unique among the cases and made of letters
  // and digits.
  const char* name;
  std::string text;
};

// Takes WithParamInterface rather than TestWithParam, because SaveStoreTest already derives from
// testing::Test and a second copy of that base would be ambiguous.
class UnreadableDocuments : public SaveStoreTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableDocuments, LoadAsDefaultAndAreKeptAside) {
  WriteRaw("GemRemain", GetParam().text);
  ASSERT_TRUE(store.Save("EggRemain", 3));
  // The load comes before the checks on Exists and the quarantine file, since reading the bad
  // document is what moves it aside.
  EXPECT_EQ(Load("GemRemain"), -1);
  EXPECT_FALSE(store.Exists("GemRemain"));
  std::ifstream kept(store.QuarantinePath("GemRemain"), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), GetParam().text);
  EXPECT_EQ(Load("EggRemain"), 3);  // the rest goes on
  ASSERT_TRUE(store.Save("GemRemain", 9));  // and the next save starts afresh
  EXPECT_EQ(Load("GemRemain"), 9);
}

// The cases fail at different depths. Some are not JSON at all; "12" is valid JSON but no
// document; another carries the id of a different document. The last three have the right id and a
// value that is no int: a text, 99999999999, which is past the 2147483647 a 32-bit int can hold,
// and 1.5, which must not be rounded.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableDocuments,
    ::testing::Values(Unreadable{"empty", ""}, Unreadable{"truncated", R"({"id":"GemRemain","value":12)"},
                      Unreadable{"cutInTheNumber", R"({"id":"GemRemain","val)"}, Unreadable{"notJson", "\x01\x02garbage"},
                      Unreadable{"bareValue", "12"}, Unreadable{"otherIdentifier", R"({"id":"EggRemain","value":12})"},
                      Unreadable{"wrongShape", R"({"id":"GemRemain","value":"twelve"})"},
                      Unreadable{"outOfRange", R"({"id":"GemRemain","value":99999999999})"},
                      Unreadable{"fraction", R"({"id":"GemRemain","value":1.5})"}),
    [](const ::testing::TestParamInfo<Unreadable>& param) { return std::string(param.param.name); });

TEST_F(SaveStoreTest, IdentifiersThatCouldLeaveTheFolderAreRefused) {
  for (const char* bad : {"", ".", "..", "../escape", "a/b", "a\\b"}) {
    EXPECT_FALSE(store.Save(bad, 1)) << bad;
    EXPECT_EQ(Load(bad), -1) << bad;
  }
  EXPECT_TRUE(SaveStore::IsValidIdentifier("ItemRemain_Milk"));
  // Joined to the folder without a check, "../escape" would land here, one level above it.
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "escape.json"));
}

TEST_F(SaveStoreTest, ASaveTheDiskRefusesReportsFailureAndLeavesNoTemporaryFile) {
  // A folder in the document's place: the rename cannot replace it, whoever runs the test.
  std::filesystem::create_directories(store.DocumentPath("GemRemain") / "occupied");
  EXPECT_FALSE(store.Save("GemRemain", 6));
  int entries = 0;
  // Only regular files count, because the folder standing in the document's place is an entry too
  // and is expected to remain.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) entries += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(entries, 0);
  // A data folder that cannot exist (a file stands where it should be).
  std::ofstream(dir / "file") << "x";
  // The path runs through a regular file, so creating the folder fails even for a user whom
  // permissions would not stop.
  SaveStore blocked(dir / "file" / "nubling");
  EXPECT_FALSE(blocked.Save("GemRemain", 6));
}

TEST_F(SaveStoreTest, LeftoverTemporaryFilesAreSweptOnceOld) {
  const auto old = dir / "GemRemain.json.tmp-1-0";
  const auto fresh = dir / "GemRemain.json.tmp-2-0";
  std::ofstream(old) << "{";
  std::ofstream(fresh) << "{";
  // Age is what sets the two files apart: one is dated an hour back, the other was written just
  // now and could belong to a save still under way.
  std::filesystem::last_write_time(old, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  store.SweepTemporaryFiles();
  EXPECT_FALSE(std::filesystem::exists(old));
  EXPECT_TRUE(std::filesystem::exists(fresh));
}

// Every write renames a new file into place, so the file's identity tells whether a save wrote.
ino_t InodeOf(const std::filesystem::path& file) {
  struct stat status {};
  // Gives 0 for a missing file, and two missing files would compare equal, so callers first assert
  // that a save succeeded.
  return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST_F(SaveStoreTest, SavingWhatTheDocumentHoldsWritesNothing) {
  ASSERT_TRUE(store.Save("GemRemain", 5));
  const auto written = InodeOf(store.DocumentPath("GemRemain"));
  ASSERT_TRUE(store.Save("GemRemain", 5));
  // The second save still returned true: a value that is already stored counts as saved.
  EXPECT_EQ(InodeOf(store.DocumentPath("GemRemain")), written);
  ASSERT_TRUE(store.Save("GemRemain", 6));
  // The replacement is created while the old file still exists, so it cannot be given the old
  // inode number and the two must differ.
  EXPECT_NE(InodeOf(store.DocumentPath("GemRemain")), written);
  EXPECT_EQ(Load("GemRemain"), 6);

  // A document read from disk counts as known too: a start that changes nothing writes nothing.
  SaveStore restarted{dir.path()};
  // This load is how the new store learns what the document holds; it has saved nothing itself.
  EXPECT_EQ(restarted.Load<int>("GemRemain", -1, codec::ToInt), 6);
  const auto read = InodeOf(store.DocumentPath("GemRemain"));
  ASSERT_TRUE(restarted.Save("GemRemain", 6));
  EXPECT_EQ(InodeOf(store.DocumentPath("GemRemain")), read);
}

TEST_F(SaveStoreTest, ADocumentChangedOrRemovedBehindTheStoreIsWrittenAgain) {
  for (const char* change : {"rewritten", "removed"}) {
    ASSERT_TRUE(store.Save("GemRemain", 5)) << change;
    if (std::string(change) == "removed")
      std::filesystem::remove(store.DocumentPath("GemRemain"));
    else
      WriteRaw("GemRemain", R"({"id":"GemRemain","value":12})" "\n");
    // The store's own last save was also 5, so remembering that alone would wrongly skip the
    // write. It has to notice that the file no longer matches.
    ASSERT_TRUE(store.Save("GemRemain", 5)) << change;
    // Read through a new store, which has only the disk to go by.
    EXPECT_EQ(SaveStore(dir.path()).Load<int>("GemRemain", -1, codec::ToInt), 5) << change;
  }
}

TEST_F(SaveStoreTest, ABatchReachesTheDiskWhenTheOutermostOneCloses) {
  ASSERT_TRUE(store.Save("GemRemain", 1));
  {
    SaveStore::Batch batch(store);
    ASSERT_TRUE(store.Save("GemRemain", 2));
    ASSERT_TRUE(store.Save("EggRemain", 3));
    {
      // Closing this inner batch must write nothing: the checks after its block still find 1 on
      // disk, and only the end of the outer block brings 4.
      SaveStore::Batch inner(store);
      ASSERT_TRUE(store.Save("GemRemain", 4));  // the later text of a document staged twice wins
    }
    // Still staged: the documents on disk are the old ones, while the store reads what it saved.
    EXPECT_EQ(SaveStore(dir.path()).Load<int>("GemRemain", -1, codec::ToInt), 1);
    EXPECT_FALSE(SaveStore(dir.path()).Exists("EggRemain"));
    EXPECT_EQ(Load("GemRemain"), 4);
    EXPECT_TRUE(store.Exists("EggRemain"));
  }
  // Opened after the outer block, because the batch writes when it is destroyed.
  SaveStore reader{dir.path()};
  EXPECT_EQ(reader.Load<int>("GemRemain", -1, codec::ToInt), 4);
  EXPECT_EQ(reader.Load<int>("EggRemain", -1, codec::ToInt), 3);
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().extension(), ".json") << entry.path();

  // A batch of saves that change nothing writes nothing.
  const auto written = InodeOf(store.DocumentPath("GemRemain"));
  {
    SaveStore::Batch batch(store);
    ASSERT_TRUE(store.Save("GemRemain", 4));
  }
  EXPECT_EQ(InodeOf(store.DocumentPath("GemRemain")), written);
}

// A kill after the first of a batch's documents was replaced: the next run's first look at the
// folder writes the rest from the journal, so it sees the whole batch, and the journal goes.
TEST_F(SaveStoreTest, ABatchAKillCutThroughIsFinishedByTheNextRun) {
  ASSERT_TRUE(store.Save("GemRemain", 11));
  ASSERT_TRUE(store.Save("ItemRemain_Bomb", 0));
  // What the batch wrote, as a store writes it, taken from a folder of its own.
  testsupport::TempDir other;
  SaveStore written{other.path()};
  ASSERT_TRUE(written.Save("GemRemain", 2));
  ASSERT_TRUE(written.Save("ItemRemain_Bomb", 3));
  // Copies the raw bytes, so the journal below holds exactly the text a store would have written.
  auto textOf = [&](const std::string& identifier) {
    std::ifstream in(written.DocumentPath(identifier), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  WriteRaw("GemRemain", textOf("GemRemain"));  // replaced before the kill
  // A journal is one JSON object that maps each file name to the full text the file should end up
  // with.
  const nlohmann::json journal{{"GemRemain.json", textOf("GemRemain")},
                               {"ItemRemain_Bomb.json", textOf("ItemRemain_Bomb")},
                               {"../Outside.json", textOf("GemRemain")}};  // never a file of another folder
  std::ofstream(store.JournalPath(), std::ios::binary) << journal.dump();

  SaveStore nextRun{dir.path()};
  // The document the kill missed is loaded first. It still holds 0 on disk, so reading 3 shows
  // that the journal is applied before the first read is answered.
  EXPECT_EQ(nextRun.Load<int>("ItemRemain_Bomb", -1, codec::ToInt), 3);
  EXPECT_EQ(nextRun.Load<int>("GemRemain", -1, codec::ToInt), 2);
  EXPECT_FALSE(std::filesystem::exists(store.JournalPath()));
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "Outside.json"));
}

TEST(DateTimeText, RoundTripKeepsEveryTickAndTheKind) {
  using namespace std::chrono;
  const auto base = engine::WallClock::TimePoint(sys_days{2026y / 12 / 23}) + hours(9);
  // A single nanosecond needs all nine decimals with their leading zeros, 123456789 fills every
  // place, and 500000000 ends in zeros that the text may drop.
  for (const auto& offset : {nanoseconds(0), nanoseconds(1), nanoseconds(123456789), nanoseconds(500000000)}) {
    for (DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Local}) {
      const std::string text = engine::FormatRoundTrip(base + offset, kind);
      const auto parsed = engine::ParseRoundTrip(text);
      ASSERT_TRUE(parsed) << text;
      EXPECT_EQ(parsed->time, base + offset) << text;
      EXPECT_EQ(parsed->kind, kind) << text;
    }
  }
  // Trailing zeros go, so 250 ms is written ".25"; with no fraction the point goes too. Utc is
  // marked by the Z, Local by its absence.
  EXPECT_EQ(engine::FormatRoundTrip(base + milliseconds(250), DateTimeKind::Utc), "2026-12-23T09:00:00.25Z");
  EXPECT_EQ(engine::FormatRoundTrip(base, DateTimeKind::Local), "2026-12-23T09:00:00");
}

TEST(DateTimeText, MalformedTextIsRejected) {
  for (const char* text : {"", "2026-12-23", "2026-13-01T00:00:00Z", "2026-02-30T00:00:00Z", "2026-12-23T24:00:00Z",
                           "2026-12-23T09:00:00.Z", "2026-12-23T09:00:00.1234567891Z", "2026-12-23T09:00:00Zjunk",
                           " 2026-12-23T09:00:00Z", "0001-01-01T00:00:00Z", "9999-12-31T23:59:59Z"})
    EXPECT_FALSE(engine::ParseRoundTrip(text)) << text;
  // The month comes first, so the same day written as 23/12 asks for month 23 and is refused.
  EXPECT_TRUE(engine::ParseInvariantUtc("12/23/2026 09:00:00"));
  EXPECT_FALSE(engine::ParseInvariantUtc("23/12/2026 09:00:00"));
}

}  // namespace
