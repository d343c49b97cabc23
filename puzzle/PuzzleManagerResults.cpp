// PuzzleManager: the outcome popups and the ways out of the stage.
#include "data/DB.h"
#include "data/Nubling.h"
#include "engine/Log.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/UI_DefeatPopup.h"
#include "puzzle/UI_PredefeatPopup.h"
#include "puzzle/UI_VictoryPopup.h"
#include "shell/AppManager.h"
#include "shell/PuzzleLaunchRules.h"
#include "shell/SceneManager.h"
#include "shell/SceneStatics.h"

void PuzzleManager::RegisterExits() {
  RegisterMethod("LoadPuzzleStage", [this] { LoadPuzzleStage(); });
  RegisterMethod("LoadMainScene", [this] { LoadMainScene(); });
}

void PuzzleManager::ShowVictory() {
  UI_VictoryPopup* popup = victoryPopup;
  if (!popup || popup->isOpend()) return;
  const DB::Nubling* nubling = hatchedNubling_ ? DB::nubling.Get(hatchedNubling_->id) : nullptr;
  popup->SetResult(nubling, eggGrade, hatchedNubling_ && hatchedNubling_->metAgain,
                   hatchedNubling_ ? hatchedNubling_->affectionGained : 0);
  popup->OpenPopup();
}

void PuzzleManager::ShowDefeat() {
  // One continue is offered; after it, or on a board with no move left, the defeat is final.
  if (!isRevived && !isStuck_) {
    if (predefeatPopup) predefeatPopup->OpenPopup();
  } else if (confirmDefeatPopup) {
    confirmDefeatPopup->OpenPopup();
  }
}

void PuzzleManager::LoadRetryGame() {
  // The same stage, egg and milk again: nothing more is spent.
  PuzzleLaunch::isRetry = true;
  PuzzleLaunch::stageSeed = PuzzleLaunchRules::NewStageSeed();
  AppManager::Instance().CreateFadePop(&gameObject(), "LoadPuzzleStage");
}

void PuzzleManager::LoadNewGame(UI_PopupBehaviour* noEggPopup) {
  // A new game is a new launch: it spends its egg and, if still wanted, its milk again, grants the
  // play experience and takes the next stage not yet cleared, as the hatch screen does.
  if (!PuzzleLaunchRules::StartNewGame(eggGrade, useMilk)) {
    if (noEggPopup) noEggPopup->OpenPopup();
    return;
  }
  AppManager::Instance().CreateFadePop(&gameObject(), "LoadPuzzleStage");
}

void PuzzleManager::LoadMainContinueSet() {
  RoomFlags::isContinueSet = true;
  AppManager::Instance().CreateFadePop(&gameObject(), "LoadMainScene");
}

void PuzzleManager::LoadPuzzleStage() {
  engine::Log::Debug("----LoadPuzzleStage");
  SceneManager::SceneMove_LoadingScene_Static(SceneManager::BuildIndex::puzzleStage());
}

void PuzzleManager::LoadMainScene() {
  engine::Log::Debug("----LoadMainScene");
  SceneManager::SceneMove_LoadingScene_Static(SceneManager::BuildIndex::mainScene());
}
