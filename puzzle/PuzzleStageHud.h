#pragma once
#include "engine/GameObject.h"

class PuzzleEgg;
class PuzzleManager;
class PuzzleMission;
class PuzzleRemain;

// The puzzle screen around the board, laid out on the 1440 × 2560 canvas: the backdrop, the top bar
// (missions on the left, the egg in the middle, the moves on the right) and the items bar under the
// board with its advert button.
namespace PuzzleStageHud {

struct TopBar {
  PuzzleEgg* egg = nullptr;           // its picture is where popped tiles fly
  engine::GameObject* missionBar = nullptr;  // the mission entries line up here
  PuzzleRemain* remain = nullptr;
};

// A flat warm backdrop: opaque, so it costs a plain fill every frame.
void BuildBackdrop(engine::GameObject& canvas);
TopBar BuildTopBar(engine::GameObject& canvas);
// A mission entry template under `parent`: an icon with its count under it and a cleared mark.
PuzzleMission& BuildMissionTemplate(engine::GameObject& parent, const char* name, bool registers,
                                    const char* countFormat);
// The items bar under the board: its panel, the item buttons and the advert button that offers one
// of each.
void BuildItemsBar(engine::GameObject& canvas, PuzzleManager& manager);

}  // namespace PuzzleStageHud
