// The first thing a player does, from the first tap to the last, played by the game itself: start
// scene → main scene → hatch screen → a Common egg → stage 1 to victory → victory popup → back to
// the main scene. Afterwards the save and three pictures of the run are checked. Then three runs
// fill the room, which is panned end to end. The pictures stay in the build folder (hatch-run/shots,
// hatch-run/shots-three) for a person to look at.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/hatchrun/GameRun.h"
#include "tests/support/ProgramText.h"

namespace fs = std::filesystem;
using testsupport::SavedValue;

namespace {

const fs::path kRunDir = HATCH_RUN_DIR;

// How much of a picture is its commonest colour, and how many colours it has: a blank or
// single-colour frame is all one colour.
struct PictureSummary {
  bool loaded = false;
  int width = 0, height = 0;
  size_t colours = 0;
  double commonestShare = 1;
};

PictureSummary Summarise(const fs::path& file) {
  PictureSummary s;
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) return s;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  std::map<uint32_t, size_t> counts;
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const uint32_t*>(static_cast<const void*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch));
    for (int x = 0; x < rgba->w; ++x) ++counts[row[x] & 0x00FFFFFFu];
  }
  size_t commonest = 0;
  for (const auto& [colour, n] : counts) commonest = std::max(commonest, n);
  s.loaded = true;
  s.width = rgba->w;
  s.height = rgba->h;
  s.colours = counts.size();
  s.commonestShare = static_cast<double>(commonest) / static_cast<double>(rgba->w * rgba->h);
  SDL_FreeSurface(rgba);
  return s;
}

// The share of a picture's box that is dark ink (well below mid-grey). The result step's panel and
// the light behind the Nubling are pale; a Nubling has dark eyes and outlines.
double DarkShare(const fs::path& file, SDL_Rect box) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) return 0;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  size_t dark = 0;
  for (int y = box.y; y < box.y + box.h; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = box.x; x < box.x + box.w; ++x) {
      const uint8_t* p = row + x * 4;
      if (p[0] + p[1] + p[2] < 3 * 90) ++dark;
    }
  }
  SDL_FreeSurface(rgba);
  return static_cast<double>(dark) / static_cast<double>(box.w * box.h);
}

// A dump's entries, one JSON object a line.
std::vector<nlohmann::json> ReadDump(const fs::path& file) {
  std::vector<nlohmann::json> entries;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) entries.push_back(nlohmann::json::parse(line));
  return entries;
}

bool PictureExists(const fs::path& resources, const std::string& picture) {
  for (const char* extension : {".svg", ".png"})
    if (fs::exists(resources / (picture + extension))) return true;
  return false;
}

}  // namespace

TEST(HatchRun, AFreshPlayerHatchesACommonEggOnStageOneAndComesBackToTheRoom) {
  const fs::path save = kRunDir / "save";
  const fs::path shots = kRunDir / "shots";
  fs::remove_all(save);
  fs::remove_all(shots);
  const fs::path log = kRunDir / "nubling.log";
  const std::string command = GameRun(save,
                                      "--size 720x1280 --seed 1 --autoplay --runs 1 --frames 7200 --autoplay-shots " +
                                          testsupport::ShellQuoted(shots.string()),
                                      log);
  ASSERT_EQ(std::system(command.c_str()), 0) << "see " << log;

  // One run, back on the main scene well before the frame limit (two minutes of game time).
  std::ifstream in(log);
  std::string line, last;
  while (std::getline(in, line))
    if (line.rfind("nubling: ", 0) == 0) last = line;
  ASSERT_FALSE(last.empty());
  EXPECT_LT(std::stoi(last.substr(9)), 7200) << "the run never came back to the main scene";

  // The save: one Common egg spent (the clock is pinned, so no refill came in), stage "1" cleared
  // and one Nubling collected from its egg.
  const nlohmann::json eggs = SavedValue(save, "EggRemain");
  ASSERT_TRUE(eggs.is_object()) << eggs;
  EXPECT_EQ(eggs.value("Common", -1), 4);
  int total = 0;
  for (const auto& [grade, count] : eggs.items()) total += count.get<int>();
  EXPECT_EQ(total, 4);
  EXPECT_EQ(SavedValue(save, "Inventory_Stage"), nlohmann::json::array({"1"}));
  std::vector<std::string> collected;
  for (const nlohmann::json& nubling : SavedValue(save, "Inventory_Nubling"))
    if (nubling.value("isCollected", false)) collected.push_back(nubling.value("id", ""));
  ASSERT_EQ(collected.size(), 1u);
  EXPECT_TRUE(PictureExists(kRunDir / "resources", "Nubling/" + collected.front()))
      << "the victory shows the picture of " << collected.front();

  // The pictures of the run exist and show something.
  for (const char* moment : {"hatch-screen", "board-cascade", "result-popup"}) {
    SCOPED_TRACE(moment);
    const PictureSummary picture = Summarise(shots / (std::string(moment) + ".png"));
    ASSERT_TRUE(picture.loaded);
    EXPECT_EQ(picture.width, 720);
    EXPECT_EQ(picture.height, 1280);
    EXPECT_GT(picture.colours, 64u);
    EXPECT_LT(picture.commonestShare, 0.9);
  }
  // The result step is pictured with its Nubling in sight: the middle of the reveal, in the upper
  // half of the popup's panel (in the 720 × 1280 shot), holds its eyes and outline.
  const double ink = DarkShare(shots / "result-popup.png", {240, 480, 240, 240});
  EXPECT_GT(ink, 0.005) << "the hatched Nubling is not in the result picture (" << ink * 100 << " % dark)";
}

TEST(HatchRun, ThreeRunsFillTheRoomWithTheirNublingsAtTheirPlacesAndPanningShowsEachWhole) {
  const fs::path save = kRunDir / "save-three", shots = kRunDir / "shots-three", log = kRunDir / "nubling-three.log";
  fs::remove_all(save);
  fs::remove_all(shots);
  fs::create_directories(shots);
  ASSERT_EQ(std::system(GameRun(save, "--size 720x1280 --seed 1 --autoplay --runs 3 --frames 20000", log).c_str()), 0)
      << testsupport::ReadText(log);

  // Where each collected Nubling stands by the table: its room and its place on the room's strip.
  struct Place {
    std::string room;
    double x, y;
  };
  std::map<std::string, Place> table;
  std::ifstream csv(kRunDir / "resources" / "DB" / "Nubling.csv");
  std::string row;
  std::getline(csv, row);  // the header
  while (std::getline(csv, row)) {
    std::stringstream cells(row);
    std::string id, room, grade, x, y;
    std::getline(cells, id, ',');
    std::getline(cells, room, ',');
    std::getline(cells, grade, ',');
    std::getline(cells, x, ',');
    std::getline(cells, y, ',');
    table[id] = {room, std::stod(x), std::stod(y)};
  }
  // The room shown is the first one; a Nubling of a room its predecessor's collection opened on the
  // way stands in its own room.
  std::set<std::string> collected;
  for (const nlohmann::json& nubling : SavedValue(save, "Inventory_Nubling"))
    if (nubling.value("isCollected", false) && table.at(nubling.value("id", "")).room == "Bunbear Livingroom")
      collected.insert(nubling.value("id", ""));
  ASSERT_FALSE(collected.empty());

  // The room seen at the start, then panned to its right end and to its left end.
  const std::vector<std::string> views{"start", "right", "left"};
  std::ostringstream script;
  script << "expect 알 부화하기 20\nwait 1\ndump " << (shots / "start.txt").string() << "\n";
  for (int i = 0; i < 2; ++i) script << "drag 1300 1700 100 1700 0.4\nwait 2\n";
  script << "dump " << (shots / "right.txt").string() << "\nshot " << (shots / "right.png").string() << "\n";
  for (int i = 0; i < 3; ++i) script << "drag 100 1700 1300 1700 0.4\nwait 2\n";
  script << "dump " << (shots / "left.txt").string() << "\nshot " << (shots / "left.png").string() << "\nquit\n";
  const fs::path scriptFile = shots / "pan.txt";
  std::ofstream(scriptFile) << script.str();
  const std::string pan =
      GameRun(save, "--size 720x1280 --seed 1 --script " + testsupport::ShellQuoted(scriptFile.string()) + " --frames 7200", log);
  ASSERT_EQ(std::system(pan.c_str()), 0)
      << testsupport::ReadText(log);

  constexpr double kOutputScale = 0.5;  // the 720 × 1280 output of the 1440 × 2560 canvas
  std::map<std::string, int> wholeInViews;
  for (const std::string& view : views) {
    SCOPED_TRACE(view);
    const std::vector<nlohmann::json> dump = ReadDump(shots / (view + ".txt"));
    const nlohmann::json* room = nullptr;
    for (const nlohmann::json& e : dump)
      if (e["path"] == "Canvas/Room/RoomImage") room = &e;
    ASSERT_NE(room, nullptr);
    const double left = (*room)["rect"][0], bottom = (*room)["rect"][1].get<double>() + (*room)["rect"][3].get<double>();
    for (const std::string& id : collected) {
      SCOPED_TRACE(id);
      std::vector<const nlohmann::json*> pictures;
      // Its figure, in whichever frame of its animation ("Room/Nubling/Dustbun Blink").
      const std::string figure = "Room/Nubling/" + id;
      for (const nlohmann::json& e : dump)
        if (const std::string picture = e["picture"]; picture == figure || picture.starts_with(figure + " "))
          pictures.push_back(&e);
      ASSERT_EQ(pictures.size(), 1u) << "one figure per collected Nubling";
      const nlohmann::json& r = (*pictures[0])["rect"];
      const double x = r[0], y = r[1], w = r[2], h = r[3];
      EXPECT_NEAR((x + w / 2 - left) / kOutputScale, table.at(id).x, 2) << "at the table's place along the strip";
      EXPECT_NEAR((bottom - (y + h / 2)) / kOutputScale, table.at(id).y, 2) << "at the table's height";
      if (x >= 0 && y >= 0 && x + w <= 720 && y + h <= 1280) ++wholeInViews[id];
    }
  }
  for (const std::string& id : collected) EXPECT_GE(wholeInViews[id], 1) << id << " is never wholly on screen";
  for (const char* view : {"right.png", "left.png"}) {
    const PictureSummary picture = Summarise(shots / view);
    ASSERT_TRUE(picture.loaded) << view;
    EXPECT_GT(picture.colours, 64u) << view;
  }
}
