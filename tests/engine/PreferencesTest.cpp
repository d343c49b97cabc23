/*
 * Checks that a key-value store keeps its values and their kinds through a JSON file on disk, and
 * that the file writer beneath such saves replaces whole files. Apart from the shared-store check,
 * the tests work in a temporary folder of their own. Changes stay in memory until Save, so a
 * second store on the same path sees only what was saved.
 */
#include "engine/Preferences.h"

#include <gtest/gtest.h>

#include <vector>

#include <fstream>
#include <sstream>

#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "tests/support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

TEST(Preferences, ValuesKeepTheirKindAcrossASave) {
  testsupport::TempDir dir;
  {
    // The scope ends the first store before the second opens the file, so what is read below can
    // only have come from disk.
    Preferences prefs(dir / "preferences.json");
    prefs.SetInt("count", 3);
    prefs.SetFloat("volume", 1.0f);
    prefs.SetFloat("ratio", 0.1f);
    prefs.SetString("name", "너블링");
    ASSERT_TRUE(prefs.Save());
  }
  Preferences prefs(dir / "preferences.json");
  EXPECT_EQ(prefs.GetInt("count"), 3);
  EXPECT_EQ(prefs.GetFloat("volume"), 1.0f);  // a whole real stays a real
  EXPECT_EQ(prefs.GetFloat("ratio"), 0.1f);
  EXPECT_EQ(prefs.GetString("name"), "너블링");
  // Another kind than the stored one reads as the default, as a missing key does.
  EXPECT_EQ(prefs.GetInt("volume", -1), -1);
  EXPECT_EQ(prefs.GetFloat("count", -1), -1);
  EXPECT_EQ(prefs.GetString("count", "none"), "none");
  EXPECT_EQ(prefs.GetInt("missing", 7), 7);
}

TEST(Preferences, DeletingKeys) {
  testsupport::TempDir dir;
  Preferences prefs(dir / "p.json");
  prefs.SetInt("a", 1);
  prefs.SetInt("b", 2);
  prefs.DeleteKey("a");
  prefs.DeleteKey("never there");
  EXPECT_FALSE(prefs.HasKey("a"));
  EXPECT_TRUE(prefs.HasKey("b"));
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("b"));
}

TEST(Preferences, NothingReachesTheDiskBeforeSave) {
  testsupport::TempDir dir;
  Preferences prefs(dir / "p.json");
  prefs.SetInt("a", 1);
  EXPECT_FALSE(fs::exists(dir / "p.json"));
  prefs.Save();
  EXPECT_TRUE(fs::exists(dir / "p.json"));
  EXPECT_FALSE(fs::exists(dir / "p.json.tmp"));
}

TEST(Preferences, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
  testsupport::TempDir dir;
  // Three ways to be unreadable: an object cut off before its brace, valid JSON that is not an
  // object, and bytes that are not UTF-8.
  for (const char* broken : {"{\"a\": 1", "[1, 2]", "\xff\xfe garbage"}) {
    // The unnamed stream closes at the end of the statement, so the bytes are on disk before the
    // store opens the file.
    std::ofstream(dir / "p.json", std::ios::binary) << broken;
    Preferences prefs(dir / "p.json");
    EXPECT_FALSE(prefs.HasKey("a")) << broken;
    // From the second pass on, a .bad file is left over from the pass before; the newer one must
    // replace it.
    EXPECT_EQ(ReadFile(dir / "p.json.bad"), broken);
    EXPECT_FALSE(fs::exists(dir / "p.json"));
  }
}

TEST(Preferences, TheSharedStoreLivesInTheDataFolder) {
  EXPECT_EQ(Preferences::Shared().file(), DataFolder::Path() / "preferences.json");
}

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporaryFile) {
  testsupport::TempDir dir;
  const fs::path file = dir / "sub/doc.json";
  // Nothing here creates "sub", so the write has to make the parent folder itself.
  ASSERT_TRUE(WriteFileAtomically(file, "first, longer content"));
  // Shorter than the first content (6 bytes against 21), so an overwrite without truncation would
  // leave a visible tail.
  ASSERT_TRUE(WriteFileAtomically(file, "second"));
  EXPECT_EQ(ReadFile(file), "second");
  auto entries = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir / "sub")) names.push_back(entry.path().filename().string());
    return names;
  };
  EXPECT_EQ(entries(), std::vector<std::string>{"doc.json"});

  // A folder in the file's place: the rename cannot replace it; the write fails and cleans up.
  const fs::path occupied = dir / "sub/taken.json";
  fs::create_directories(occupied / "inside");
  EXPECT_FALSE(WriteFileAtomically(occupied, "third"));
  EXPECT_TRUE(fs::is_directory(occupied / "inside"));
  // The two are doc.json and taken.json; a leftover temporary file would be a third. Only the
  // number is compared because directory order is unspecified.
  EXPECT_EQ(entries().size(), 2u);
}
