#pragma once
#include "engine/GameObject.h"

class PuzzleManager;
class PuzzleMission;
class UI_Confirm;
class UI_DefeatPopup;
class UI_MissionPopup;
class UI_PredefeatPopup;
class UI_VictoryPopup;

// The puzzle screen's outcome popups laid out over the canvas: the mission popup, the three-step
// victory, the pre-defeat countdown with its defeat choices, the final defeat and the small
// confirmations, with their exits bound to the board's handlers.
namespace PuzzleResultPopups {

struct Popups {
  UI_MissionPopup* mission = nullptr;
  PuzzleMission* missionItemTemplate = nullptr;  // the popup's entry, copied per mission
  UI_VictoryPopup* victory = nullptr;
  UI_PredefeatPopup* predefeat = nullptr;
  UI_DefeatPopup* defeat = nullptr;
  UI_Confirm* noEgg = nullptr;
  UI_Confirm* gotItemAdsResult = nullptr;
  UI_Confirm* continuedAdsResult = nullptr;
};

// `missionBar` is the top bar's row of missions, shown when the mission popup closes.
Popups Build(engine::GameObject& canvas, PuzzleManager& manager, engine::GameObject& missionBar);

}  // namespace PuzzleResultPopups
