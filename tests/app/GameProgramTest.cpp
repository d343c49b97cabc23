// The game run as a program, headless, the way a player's machine, a script or CI runs it; its
// pictures and the files it leaves in the save folder are checked afterwards.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ProgramText.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using testsupport::ReadText;
using testsupport::ShellQuoted;

struct Rgb {
  int r, g, b;
  // The tolerance applies to each channel separately: with 6, a red of 0x4A (74) matches 68 to 80.
  bool Near(Rgb o, int tolerance = 6) const {
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
  }
  // Gives std::set an order for DistinctColours. It is exact, so two colours one unit apart count
  // as two there although Near takes them as equal.
  bool operator<(const Rgb& o) const { return std::tie(r, g, b) < std::tie(o.r, o.g, o.b); }
};
// Tests measure how much of a picture has this colour: under 5 % once the main scene shows, over
// 30 % while an advert covers the screen.
constexpr Rgb kPlum{0x4A, 0x33, 0x58};

// A PNG the game wrote, as RGB pixels.
struct Picture {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;

  // A file that is missing or cannot be decoded gives an empty picture of width 0, so tests check
  // the size before they judge the colours.
  static Picture Load(const fs::path& file) {
    Picture p;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return p;
    // A PNG may load as palette or 24-bit pixels. RGBA32 fixes the bytes in memory as red, green,
    // blue, alpha on either byte order, which the indexing by 4 * x relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    p.width = rgba->w;
    p.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
      // Rows are pitch bytes apart, which can be more than 4 * width when rows are padded.
      const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
      for (int x = 0; x < rgba->w; ++x) p.pixels.push_back({row[4 * x], row[4 * x + 1], row[4 * x + 2]});
    }
    SDL_FreeSurface(rgba);
    return p;
  }
  Rgb At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
  // The fraction of pixels near the colour, from 0 to 1. An empty picture gives 0 rather than
  // dividing by zero.
  double Share(Rgb colour) const {
    size_t n = 0;
    for (const Rgb& p : pixels) n += p.Near(colour);
    return pixels.empty() ? 0 : static_cast<double>(n) / static_cast<double>(pixels.size());
  }
  size_t DistinctColours() const { return std::set<Rgb>(pixels.begin(), pixels.end()).size(); }
};

// GoogleTest makes a new fixture for each test, so saves never carry over between tests. Several
// runs inside one test do share the save folder, while output holds only the latest run. dir must
// stay declared before save, whose initial value is built from it.
class GameProgram : public ::testing::Test {
 protected:
  // Runs a program with its arguments; its output goes to files of this test.
  int Run(const std::string& program, const std::vector<std::string>& args) {
    // The command goes through a shell, so each argument is quoted to keep spaces, Korean text and
    // paths as one word.
    std::string command = ShellQuoted(program);
    for (const std::string& a : args) command += " " + ShellQuoted(a);
    command += " >" + ShellQuoted((dir / "out").string()) + " 2>" + ShellQuoted((dir / "err").string());
    const int status = std::system(command.c_str());
    // Standard error is appended after standard output, so positions in output tell the order in
    // time only within one stream.
    output = ReadText(dir / "out") + ReadText(dir / "err");
    // std::system returns a wait status, not an exit code. Anything but a normal exit becomes -1,
    // which no test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  int Game(std::vector<std::string> args) {
    // The fixed clock keeps results that depend on the time of day, such as the egg refill, the
    // same on each run.
    args.insert(args.begin(), {"--headless", "--save-dir", save.string(), "--clock", "2026-12-23T09:00:00Z"});
    return Run(NUBLING_GAME, args);
  }
  fs::path Script(const std::string& text) {
    fs::path file = dir / "script.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // game starts. A second call replaces the first script.
    std::ofstream(file) << text;
    return file;
  }
  nlohmann::json Document(const std::string& identifier) const { return testsupport::SavedValue(save, identifier); }

  testsupport::TempDir dir;
  fs::path save = dir / "save";
  std::string output;
};

}  // namespace

TEST_F(GameProgram, AHeadlessStartGoesThroughLoadingToTheMainSceneAndPicturesIt) {
  const fs::path shot = dir / "shot.png";
  ASSERT_EQ(Game({"--frames", "180", "--screenshot", shot.string(), "--debug"}), 0) << output;
  // The debug log names each scene as it loads.
  const size_t start = output.find("scene Scenes/Start"), loading = output.find("scene Scenes/Loading"),
               main = output.find("scene Scenes/MainScene");
  // npos is the largest size_t, so once main is known to be found, the two comparisons below also
  // prove that loading and start were found.
  ASSERT_NE(main, std::string::npos) << output;
  EXPECT_LT(start, loading);
  EXPECT_LT(loading, main);
  const Picture picture = Picture::Load(shot);
  ASSERT_EQ(picture.width, 720) << "no picture at " << shot;
  ASSERT_EQ(picture.height, 1280);
  // The main scene, uncovered by now: not the loading scene's plum, and not a blank frame.
  EXPECT_LT(picture.Share(kPlum), 0.05);
  EXPECT_GT(picture.DistinctColours(), 50u);
}

// The 130 frames leave only ten beyond the longest stay, so a loading screen that overstays fails
// the test.
TEST_F(GameProgram, TheLoadingSceneGoesOnOnceTheMainScenesRoomIsMade) {
  // On its first visit the main scene has no pictures noted yet, only the room it foresees: the
  // loading screen waits for that one, never longer than its longest stay (120 frames), and goes on.
  ASSERT_EQ(Game({"--frames", "130", "--debug"}), 0) << output;
  const size_t loading = output.find("scene Scenes/Loading");
  ASSERT_NE(loading, std::string::npos) << output;
  // The search starts at the loading line, so only a main scene named after it counts.
  EXPECT_NE(output.find("scene Scenes/MainScene", loading), std::string::npos) << output;
}

TEST_F(GameProgram, TheGalleryPicturesEveryWidget) {
  const fs::path shot = dir / "gallery.png";
  ASSERT_EQ(Game({"--scene", "Scenes/Gallery", "--frames", "60", "--size", "540x960", "--screenshot", shot.string()}), 0)
      << output;
  const Picture picture = Picture::Load(shot);
  ASSERT_EQ(picture.width, 540);
  ASSERT_EQ(picture.height, 960);
  EXPECT_GT(picture.DistinctColours(), 50u) << "not a blank frame";
  // At 540 × 960 the share of 0.005 is 2592 of 518400 pixels, so a few blended edge pixels are not
  // enough to pass.
  for (Rgb accent : {Rgb{0x8F, 0xE3, 0xC0}, Rgb{0xFF, 0xB3, 0x8A}, Rgb{0x8C, 0xCB, 0xFF}, Rgb{0xFF, 0xE2, 0x7A}})
    EXPECT_GT(picture.Share(accent), 0.005) << accent.r << "," << accent.g << "," << accent.b;
}

TEST_F(GameProgram, AScriptTimeTheFrameClockCannotCountStopsTheStartWithItsLine) {
  for (const char* line : {"wait 2e21", "wait 1e19", "wait -1", "drag 0 0 10 10 1e30"}) {
    EXPECT_EQ(Game({"--script", Script(std::string("wait 1\n") + line + "\nquit\n").string()}), 2) << line;
    // The first four characters are the command word, "wait" or "drag".
    EXPECT_NE(output.find("script.txt:2: " + std::string(line).substr(0, 4)), std::string::npos) << output;
    EXPECT_NE(output.find("is outside 0.."), std::string::npos) << output;
  }
}

TEST_F(GameProgram, AScriptSendingTheGameToTheBackgroundSavesAndRemindsOfTheEggs) {
  // A player two eggs short: the refill has 40 minutes to go.
  ASSERT_EQ(Run(NUBLING_STATE_TOOL, {"--save-dir", save.string(), "--clock", "2026-12-23T09:00:00Z", "UsingEgg", "Common",
                                     ",", "UsingEgg", "Common"}),
            0)
      << output;
  // With the file gone, the settings read below must have been written by the game's own run.
  fs::remove(save / "Settings.json");

  const fs::path midway = dir / "midway.png";
  ASSERT_EQ(Game({"--script", Script("wait 3\nshot " + midway.string() + "\nbackground\nwait 0.5\nquit\n").string()}), 0)
      << output;
  EXPECT_TRUE(fs::exists(midway));
  EXPECT_EQ(Document("Settings"), (nlohmann::json{{"BGM", 1}, {"SFX", 1}, {"Alarm", 1}}));
  EXPECT_EQ(Document("EggRemain").value("Common", -1), 3);

  std::vector<nlohmann::json> record;
  std::istringstream lines(ReadText(save / "notifications.log"));
  for (std::string line; std::getline(lines, line);) record.push_back(nlohmann::json::parse(line));
  // Fewer than two entries would make size() - 2 wrap around below, so the test stops here.
  ASSERT_GE(record.size(), 2u) << output;
  const nlohmann::json& reminder = record.back();
  // Only the last two entries are judged, so earlier ones do no harm. Each default differs from
  // the expected value, so a missing key fails its check.
  EXPECT_EQ(record[record.size() - 2].value("event", ""), "clear");
  EXPECT_EQ(reminder.value("event", ""), "schedule");
  EXPECT_EQ(reminder.value("title", ""), "너블링");
  EXPECT_EQ(reminder.value("text", ""), "너블링 알이 가득 찼어요. 부화시키러 와주세요.");
  EXPECT_EQ(reminder.value("id", -1), 0);
  // The tool and the game start at the same clock time, so no refill time passes between the two
  // runs.
  EXPECT_EQ(reminder.value("delayMinutes", -1), 40);
}

TEST_F(GameProgram, EggsFullAtTheBackgroundLeaveNoReminder) {
  ASSERT_EQ(Game({"--script", Script("wait 1\nbackground\nquit\n").string()}), 0) << output;
  const std::string record = ReadText(save / "notifications.log");
  EXPECT_EQ(record.find("schedule"), std::string::npos) << record;
  // Shows that the log was written, so the missing "schedule" is not just an empty file.
  EXPECT_NE(record.find("clear"), std::string::npos);
}

TEST_F(GameProgram, AnAdvertCoversTheScreenCountsDownAndEndsAsForced) {
  struct Case {
    std::vector<std::string> ads;
    std::string ending;
  } cases[] = {{{}, "advert finished"}, {{"--ads", "skip"}, "advert skipped"}, {{"--ads", "fail"}, "could not be shown"}};
  for (const Case& c : cases) {
    const fs::path shot = dir / "advert.png";
    // Without this, a case that wrote no picture would be judged by the one from the case before.
    fs::remove(shot);
    // The shot comes half a second after the tap, while an advert would be up. The six seconds
    // after it leave time for the countdown to end and its outcome to be logged.
    std::vector<std::string> args = {"--scene", "Scenes/Gallery", "--script",
                                     Script("wait 0.5\ntapobj Canvas/PageFrame/Page/Popups/Entries/Open/OpenAdvert\nwait 0.5\nshot " + shot.string() +
                                            "\nwait 6\nquit\n")
                                         .string()};
    args.insert(args.end(), c.ads.begin(), c.ads.end());
    ASSERT_EQ(Game(args), 0) << output;
    EXPECT_NE(output.find(c.ending), std::string::npos) << output;
    const Picture picture = Picture::Load(shot);
    ASSERT_GT(picture.width, 0);
    const bool shown = c.ending != "could not be shown";
    // Checks both ways: a shown advert must fill over 30 % with plum, and a failed one must not.
    EXPECT_EQ(picture.Share(kPlum) > 0.3, shown) << c.ending;
  }
}

// The main scene of a fresh save is on screen and takes taps.
constexpr const char* kMainSceneShown = "expect 알 부화하기 10\n";

TEST_F(GameProgram, AScriptStepThatCannotBeDoneSaysWhatItLookedForAndExitsWith4) {
  struct Case {
    std::string step, says;
  } cases[] = {
      {"taptext 없는 단추 0.5", "no control to tap reads \"없는 단추\""},
      // The gem counter's "0" is shown, but it is no control; quoted, a number is the text.
      {"taptext \"0\" 0", "no control to tap reads \"0\""},
      {"expect 없는 글 1", "no label reads \"없는 글\""},
      {"type 쿠폰", "no text field is focused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    // The script first waits for the main scene, so the tested step is not failing on a screen
    // still loading. Scripts that reach quit exit with 0, so 4 means the run stopped before it.
    EXPECT_EQ(Game({"--script", Script(std::string(kMainSceneShown) + c.step + "\nquit\n").string()}), 4) << output;
    EXPECT_NE(output.find(c.says), std::string::npos) << output;
    if (c.step.starts_with("type")) continue;
    // The labels on screen are listed, so the tester sees what was there instead.
    EXPECT_NE(output.find("\"알 부화하기\""), std::string::npos) << output;
  }
}

TEST_F(GameProgram, ADumpListsWhatIsOnScreenAndTypedKoreanReachesTheFocusedField) {
  const auto dumped = [&](const fs::path& file) {
    std::map<std::string, nlohmann::json> lines;
    std::istringstream in(ReadText(file));
    for (std::string line; std::getline(in, line);) {
      nlohmann::json entry = nlohmann::json::parse(line);
      // Entries are keyed by object path; if a path occurs twice, the later line wins.
      lines[entry.at("path")] = entry;
    }
    return lines;
  };
  const fs::path hatchDump = dir / "hatch.jsonl";
  const std::string script = std::string(kMainSceneShown) +
                             "taptext 알 부화하기\n"
                             "expect 부화하기\n"
                             "wait 1\n"  // the popup has opened
                             "dump " + hatchDump.string() + "\nquit\n";
  ASSERT_EQ(Game({"--script", Script(script).string()}), 0) << output;
  std::map<std::string, nlohmann::json> lines = dumped(hatchDump);
  // Stops with the whole dump in the message, where at() below would only throw.
  ASSERT_TRUE(lines.contains("Canvas/HatchPop/PopupPanel/HatchButton")) << ReadText(hatchDump);
  // This refers into lines, so it must not be used after lines is assigned again for the second
  // dump.
  const nlohmann::json& hatch = lines.at("Canvas/HatchPop/PopupPanel/HatchButton");
  EXPECT_EQ(hatch.at("text"), "부화하기");
  EXPECT_TRUE(hatch.at("interactable"));
  // A rectangle in the 720 × 1280 screen's pixels, from the top-left.
  const auto rect = hatch.at("rect").get<std::vector<int>>();
  // The four numbers are left, top, width and height, so the sums below are the right and bottom
  // edges.
  ASSERT_EQ(rect.size(), 4u);
  EXPECT_GT(rect[0], 0);
  EXPECT_GT(rect[1], 640) << "the button sits in the lower half";
  EXPECT_LE(rect[0] + rect[2], 720);
  EXPECT_LE(rect[1] + rect[3], 1280);
  EXPECT_EQ(lines.at("Canvas/TopBar/Gem/Content/Icon").at("picture"), "UI/Icon/Gem");

  // The kit's catalogue has a text field on show.
  const fs::path fieldDump = dir / "field.jsonl";
  const std::string field = "Canvas/PageFrame/Page/FieldAndTabs/Entries/Row/NameInput";
  // The tap must come before the typing, because typing with no field focused ends the script with
  // an error.
  ASSERT_EQ(Game({"--scene", "Scenes/Gallery", "--script",
                  Script("wait 1\ntapobj " + field + "\ntype 한글\ndump " + fieldDump.string() + "\nquit\n").string()}),
            0)
      << output;
  lines = dumped(fieldDump);
  ASSERT_TRUE(lines.contains(field + "/Text")) << ReadText(fieldDump);
  // Each Hangul syllable takes three bytes in UTF-8, so six bytes are the two typed ones. Anything
  // shown after them is ignored.
  EXPECT_EQ(lines.at(field + "/Text").at("text").get<std::string>().substr(0, 6), "한글");
}
