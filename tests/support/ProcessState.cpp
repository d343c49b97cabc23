/*
 * Returns the game's static state to fixed starting values, writing public variables directly and
 * going through the owner's Clear, Reset or Forget for the rest.
 */
#include "tests/support/ProcessState.h"

#include "data/DB.h"
#include "data/Global.h"
#include "data/Localization.h"
#include "engine/Application.h"
#include "player/Inventory.h"
#include "puzzle/StageResume.h"
#include "shell/DataLoader.h"
#include "shell/SceneManager.h"
#include "shell/SceneStatics.h"
#include "shell/Settings.h"

namespace testsupport {

void ForgetProcessState() {
  Global::isLoaded = false;
  Global::isTest = Global::isSelectableStage = false;
  Global::isDebugSound = false;
  DB::Clear();
  // A hook left set could still be called in the next test and reach objects of a test that has
  // ended.
  DB::Nubling::onGiftChanceDrawn = nullptr;
  Inventory::Reset();
  Localization::Clear();
  Settings::settings.clear();
  DataLoader::isSettingLoaded = false;
  SceneManager::BuildIndex::Forget();
  SceneManager::loadingTargetScene = -1;
  PuzzleLaunch::eggGrade = Global::Grade::Common;
  PuzzleLaunch::useMilk = false;
  PuzzleLaunch::stageID = 0;
  PuzzleLaunch::isRetry = false;
  // The seed starts again at 1, unlike the stage number, which goes back to 0.
  PuzzleLaunch::stageSeed = 1;
  StageResume::Forget();
  RoomFlags::isContinueSet = false;
  engine::Application::Reset();
}

}  // namespace testsupport
