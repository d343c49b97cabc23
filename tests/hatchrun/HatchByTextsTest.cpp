// A fresh player's first hatch run driven the way a tester writes it, by the texts a player reads:
// the room's "알 부화하기", the hatch screen's "부화하기", stage 1's mission popup, the victory and
// its "집으로" back to the room. Afterwards the save shows the run happened.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/hatchrun/GameRun.h"
#include "tests/support/ProgramText.h"

namespace fs = std::filesystem;
using testsupport::SavedValue;

namespace {

const fs::path kRunDir = HATCH_RUN_DIR;

constexpr const char* kScript = R"(# a fresh save opens on the first episode, which the player skips
expect 건너뛰기 10
taptext 건너뛰기
# the room
expect 알 부화하기 10
taptext 알 부화하기
# the hatch screen opens on the Common egg the player has
taptext 부화하기
# stage 1 shows its mission, then hatches the egg
expect 이번 미션 10
expect 부화 성공! 20
taptext 집으로 20
# back in the room
expect 알 부화하기 10
quit
)";

}  // namespace

TEST(HatchByTexts, AScriptOfVisibleTextsGoesFromAFreshSaveThroughTheHatchScreenIntoStageOneAndBack) {
  const fs::path save = kRunDir / "save", script = kRunDir / "hatch-by-text.txt", log = kRunDir / "nubling.log";
  fs::remove_all(save);
  std::ofstream(script) << kScript;
  const std::string command =
      GameRun(save, "--seed 1 --script " + testsupport::ShellQuoted(script.string()) + " --frames 7200", log);
  ASSERT_EQ(std::system(command.c_str()), 0) << testsupport::ReadText(log);

  // The script quit on its own, back in the room, well before the frame limit.
  const std::string output = testsupport::ReadText(log);
  const size_t ran = output.rfind("nubling: ");
  ASSERT_NE(ran, std::string::npos) << output;
  EXPECT_LT(std::stoi(output.substr(ran + 9)), 7200) << output;

  // One Common egg spent, stage "1" cleared, one Nubling hatched.
  EXPECT_EQ(SavedValue(save, "EggRemain").value("Common", -1), 4);
  EXPECT_EQ(SavedValue(save, "Inventory_Stage"), nlohmann::json::array({"1"}));
  int collected = 0;
  for (const nlohmann::json& nubling : SavedValue(save, "Inventory_Nubling"))
    collected += nubling.value("isCollected", false);
  EXPECT_EQ(collected, 1);
}
