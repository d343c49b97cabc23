// The mission popup the stage opens with, read as the player reads it.
#include <gtest/gtest.h>

#include <string>

#include "engine/ScreenContents.h"
#include "puzzle/PuzzleMission.h"
#include "tests/stageview/StageView.h"

namespace {

// A run of three in every colour, so the opening cascade pops the mission's colour, whichever it is.
constexpr const char* kOpeningCascade =
    "Puzzle Size,5,5\n"
    "Tile List,Muffin,Cake,Candy,Icecream\n"
    "Mission,Fruit,20\n"
    "Move,10\n"
    "Muffin,Muffin,Muffin,Cake,Candy\n"
    "Cake,Cake,Cake,Candy,Icecream\n"
    "Candy,Candy,Candy,Icecream,Muffin\n"
    "Icecream,Icecream,Icecream,Muffin,Cake\n"
    "Cake,Candy,Muffin,Cake,Candy\n";

// The count a mission entry under `holder` shows, or empty when none shows.
std::string ShownCount(engine::World& world, const std::string& holder) {
  for (const engine::ScreenContents::Entry& entry : engine::ScreenContents(world).entries()) {
    const std::string path = engine::ObjectPath(*entry.object);
    if (path.find("/" + holder + "/") != std::string::npos && path.find("/Count/") != std::string::npos)
      return entry.text;
  }
  return {};
}

}  // namespace

TEST(MissionPopup, ShowsTheLiveCountWhileTheOpeningCascadePops) {
  StageView stage(kOpeningCascade);
  ASSERT_EQ(PuzzleMission::missions.size(), 1u);
  const PuzzleMission& hud = *PuzzleMission::missions[0];
  int framesShown = 0;
  bool poppedWhileShown = false;
  for (int frame = 0; frame < 600; ++frame, stage.Step()) {
    const std::string shown = ShownCount(stage.world, "MissionPopup");
    if (shown.empty()) {
      if (framesShown > 0) break;  // it has closed
      continue;                    // it is still fading in
    }
    ++framesShown;
    ASSERT_EQ(shown, "x" + std::to_string(hud.GetRemainCount())) << "frame " << frame;
    poppedWhileShown = poppedWhileShown || hud.GetRemainCount() < 20;
  }
  EXPECT_GT(framesShown, 0);
  EXPECT_TRUE(poppedWhileShown) << "the cascade reached the egg while the popup showed";
  ASSERT_TRUE(stage.SettleForInput());
  EXPECT_EQ(ShownCount(stage.world, "MissionBar"), std::to_string(hud.GetRemainCount())) << "in the bar's own format";
}
