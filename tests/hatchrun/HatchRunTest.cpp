// The first thing a player does, from the first tap to the last, played by the game itself: start
// scene → main scene → hatch screen → a Common egg → stage 1 to victory → victory popup → back to
// the main scene. Afterwards the save and three pictures of the run are checked. The pictures stay
// in the build folder (hatch-run/shots) for a person to look at.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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
  const std::string command = std::string("'") + NUBLING_GAME + "' --headless --size 720x1280 --seed 1" +
                              " --clock 2026-12-23T09:00:00Z --resources '" + (kRunDir / "resources").string() +
                              "' --save-dir '" + save.string() + "' --autoplay --runs 1 --frames 7200" +
                              " --autoplay-shots '" + shots.string() + "' > '" + log.string() + "' 2>&1";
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
