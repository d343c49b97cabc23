/*
 * Checks that resources are found by a path without extension, cached, and confined to a root
 * folder. The fixture points the root at a temporary folder, the tests write small files there,
 * and the loaders turn a path into text, a picture reference, a sound clip or an animation set.
 * Sound files are built byte by byte so that their lengths are known exactly. Root and cache are
 * static state, which is why the root is released after each test and some tests clear the cache
 * halfway.
 */
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tests/support/WavFile.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using testsupport::Le16;
using testsupport::Le32;
using testsupport::WavBytes;

void WriteFile(const fs::path& file, const std::string& bytes) { testsupport::WriteBytes(file, bytes); }

// Little-endian like Le32: the low half goes first, then the high half.
std::string Le64(uint64_t v) { return Le32(static_cast<uint32_t>(v)) + Le32(static_cast<uint32_t>(v >> 32)); }

// Builds one Ogg page around a single packet. The fields after the capture pattern are version,
// header type, granule position, serial number, sequence number, checksum, segment count and the
// one segment length. That length is a single byte in which 255 means "continued", so a packet
// must stay under 255 bytes. The checksum is left at zero. Zero bytes are made with std::string(1,
// '\0') because a "\0" literal would append nothing.
std::string OggPage(uint64_t granule, const std::string& packet) {
  return "OggS" + std::string(1, '\0') + std::string(1, '\0') + Le64(granule) + Le32(1) + Le32(0) + Le32(0) +
         std::string(1, '\1') + std::string(1, static_cast<char>(packet.size())) + packet;
}

// Makes the least a length reader needs: an identification header of 30 bytes carrying the sample
// rate, then two pages with dummy packets. A page's granule position counts the samples up to its
// end, so only the last page gives the total.
std::string VorbisOgg(uint32_t rate, uint64_t samples) {
  std::string ident = std::string(1, '\1') + "vorbis" + Le32(0) + std::string(1, '\2') + Le32(rate) + Le32(0) +
                      Le32(0) + Le32(0) + std::string(1, '\0') + std::string(1, '\1');
  return OggPage(0, ident) + OggPage(samples / 2, "x") + OggPage(samples, "y");
}

class ResourcesTest : public testing::Test {
 protected:
  void SetUp() override { Resources::SetRoot(dir.path()); }
  // Runs before the members are destroyed, so the root stops pointing at the folder while it still
  // exists.
  void TearDown() override { Resources::ClearRootOverride(); }
  testsupport::TempDir dir;
};

}  // namespace

TEST_F(ResourcesTest, TextIsFoundByPathWithoutExtensionAndCached) {
  WriteFile(dir / "DB/Nubling Probability.csv", "a,b\n1,2\n");
  auto asset = Resources::LoadText("DB/Nubling Probability");
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->text(), "a,b\n1,2\n");
  EXPECT_EQ(asset->file, dir / "DB/Nubling Probability.csv");

  // Loaded once: a change on disk is not seen until the cache is cleared.
  WriteFile(dir / "DB/Nubling Probability.csv", "changed");
  // The asset is served from the cache although the file now reads "changed".
  EXPECT_EQ(Resources::LoadText("DB/Nubling Probability")->text(), "a,b\n1,2\n");
  Resources::ClearCache();
  EXPECT_EQ(Resources::LoadText("DB/Nubling Probability")->text(), "changed");
}

TEST_F(ResourcesTest, TextExtensionsAreTriedInOrder) {
  WriteFile(dir / "Notes/a.txt", "txt");
  WriteFile(dir / "Notes/a.json", "json");
  WriteFile(dir / "Notes/b.json", "{}");
  // Both files exist, and .txt is tried before .json; the next line shows that .json is still
  // reached when it is alone.
  EXPECT_EQ(Resources::LoadText("Notes/a")->text(), "txt");
  EXPECT_EQ(Resources::LoadText("Notes/b")->text(), "{}");
}

TEST_F(ResourcesTest, MissingPathsGiveNone) {
  WriteFile(dir / "Egg/Common.svg", "<svg/>");
  EXPECT_FALSE(Resources::LoadText("DB/Nothing"));
  EXPECT_FALSE(Resources::LoadPicture("Egg/Legend"));
  EXPECT_FALSE(Resources::LoadAudioClip("Sounds/SFX/99. Nothing"));
  EXPECT_FALSE(Resources::LoadAnimationSet("Nubling/Anim/None"));
  EXPECT_FALSE(Resources::LoadText("Egg"));  // a folder is not a resource
  // A miss is remembered too, but a file added after ClearCache is found.
  WriteFile(dir / "DB/Nothing.csv", "x");
  // The earlier miss on this path is cached, so the new file stays unseen until the cache is
  // cleared.
  EXPECT_FALSE(Resources::LoadText("DB/Nothing"));
  Resources::ClearCache();
  EXPECT_TRUE(Resources::LoadText("DB/Nothing"));
}

TEST_F(ResourcesTest, PathsCannotLeaveTheResourcesFolder) {
  WriteFile(dir / "inside/secret.txt", "no");
  // Moving the root down a level makes "../inside/secret" name a file that really exists, so a
  // refusal cannot be mistaken for a plain miss.
  Resources::SetRoot(dir / "root");
  WriteFile(dir / "root/ok.txt", "yes");
  // Covers parent steps at the start and in the middle, an absolute path, a "." segment, the empty
  // path, empty segments inside and at the end, and backslashes. The second one climbs out only at
  // its second "..", because the first merely cancels "a".
  const char* refused[] = {"../inside/secret", "a/../../inside/secret", "/etc/passwd", "./ok", "", "a//b",
                           "ok/", "..\\inside\\secret"};
  for (const char* path : refused) {
    EXPECT_FALSE(Resources::IsSafePath(path)) << path;
    EXPECT_FALSE(Resources::LoadText(path)) << path;
  }
  EXPECT_TRUE(Resources::IsSafePath("Sounds/SFX/32. Move Tile"));
  // A control: an ordinary path loads from this root, so the refusals above are not caused by the
  // root itself.
  EXPECT_TRUE(Resources::LoadText("ok"));
}

TEST_F(ResourcesTest, PicturesPreferSvgOverPng) {
  WriteFile(dir / "Egg/Common.svg", "<svg/>");
  // These bytes are no real image: loading a picture settles its file and format without decoding
  // it.
  WriteFile(dir / "Egg/Common.png", "png");
  WriteFile(dir / "Gift/Gem.png", "png");
  auto egg = Resources::LoadPicture("Egg/Common");
  ASSERT_TRUE(egg);
  EXPECT_EQ(egg->format, PictureRef::Format::Svg);
  auto gem = Resources::LoadPicture("Gift/Gem");
  ASSERT_TRUE(gem);
  EXPECT_EQ(gem->format, PictureRef::Format::Png);
  EXPECT_EQ(gem->file, dir / "Gift/Gem.png");
}

TEST_F(ResourcesTest, WavLengthComesFromItsHeader) {
  // Dots in a name are part of it: the extension is appended, not substituted.
  WriteFile(dir / "Sounds/SFX/32. Move Tile.wav", WavBytes(22050, 1, 16, 11025));
  // The extra chunk has an odd size of 3 and is followed by a pad byte, as RIFF requires. A reader
  // that skips 3 bytes instead of 4 would miss the chunk after it. The length counts samples per
  // channel: 88200 / 44100 = 2 seconds.
  WriteFile(dir / "Sounds/SFX/stereo.wav", WavBytes(44100, 2, 16, 88200, "LIST" + Le32(3) + "abc" + std::string(1, '\0')));
  auto move = Resources::LoadAudioClip("Sounds/SFX/32. Move Tile");
  ASSERT_TRUE(move);
  EXPECT_EQ(move->format, AudioClip::Format::Wav);
  EXPECT_DOUBLE_EQ(move->lengthSeconds, 0.5);
  auto stereo = Resources::LoadAudioClip("Sounds/SFX/stereo");
  ASSERT_TRUE(stereo);
  EXPECT_DOUBLE_EQ(stereo->lengthSeconds, 2.0);
}

TEST_F(ResourcesTest, OggLengthComesFromItsLastPage) {
  // 66150 samples at 22050 a second make 3 seconds; stopping at the middle page would give 1.5.
  WriteFile(dir / "Sounds/BGM/Room.ogg", VorbisOgg(22050, 22050 * 3));
  auto room = Resources::LoadAudioClip("Sounds/BGM/Room");
  ASSERT_TRUE(room);
  EXPECT_EQ(room->format, AudioClip::Format::Ogg);
  EXPECT_DOUBLE_EQ(room->lengthSeconds, 3.0);
}

TEST_F(ResourcesTest, AMalformedSoundIsStillAClipOfUnknownLength) {
  // A PCM WAV file needs 44 bytes before its first sample, so 30 cut the header short.
  const std::string truncatedWav = WavBytes(22050, 1, 16, 100).substr(0, 30);
  WriteFile(dir / "Sounds/SFX/bad.wav", truncatedWav);
  WriteFile(dir / "Sounds/SFX/noise.ogg", "not an ogg at all");
  WriteFile(dir / "Sounds/SFX/empty.wav", "");
  for (const char* path : {"Sounds/SFX/bad", "Sounds/SFX/noise", "Sounds/SFX/empty"}) {
    auto clip = Resources::LoadAudioClip(path);
    ASSERT_TRUE(clip) << path;
    // Zero stands for an unknown length, so callers must not take it for a sound that has already
    // ended.
    EXPECT_EQ(clip->lengthSeconds, 0) << path;
  }
}

TEST_F(ResourcesTest, RootFollowsTheEnvironmentUnlessSetExplicitly) {
  // SetUp has set an explicit root, which would hide the fallback; drop it first.
  Resources::ClearRootOverride();
  const char* fromEnvironment = std::getenv("NUBLING_RESOURCES");
  EXPECT_EQ(Resources::Root(), fs::path(fromEnvironment ? fromEnvironment : NUBLING_DEFAULT_RESOURCES));
  Resources::SetRoot(dir.path());
  EXPECT_EQ(Resources::Root(), dir.path());
}

TEST_F(ResourcesTest, AnimationSetsAreParsedOnceAndAMalformedOneGivesNone) {
  WriteFile(dir / "Nubling/Anim/Bunny.json",
            R"({"states": [{"name": "idle", "duration": 1.6, "loop": true}, {"name": "joy", "duration": 0.9}]})");
  // The text stops where the duration's value should be, so the JSON cannot be parsed.
  WriteFile(dir / "Nubling/Anim/Broken.json", R"({"states": [{"name": "idle", "duration": )");
  auto bunny = Resources::LoadAnimationSet("Nubling/Anim/Bunny");
  ASSERT_TRUE(bunny);
  EXPECT_EQ(bunny->set().states.size(), 2u);
  ASSERT_NE(bunny->set().Find("joy"), nullptr);
  EXPECT_FLOAT_EQ(bunny->set().Find("joy")->duration, 0.9f);
  EXPECT_EQ(Resources::LoadAnimationSet("Nubling/Anim/Bunny")->content, bunny->content);  // cached
  EXPECT_FALSE(Resources::LoadAnimationSet("Nubling/Anim/Broken"));
}
