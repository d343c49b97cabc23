/*
 * Turns a failed stage load into a refund, a notice and a fade, linked by method names: the notice
 * is given "FadeToMainScene", whose fade is given "LoadMainScene", so these strings must match the
 * ones registered in Awake.
 */
#include "puzzle/StageLoadFailureExit.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "player/InventoryLaunch.h"
#include "puzzle/PuzzlePanelGenerator.h"
#include "puzzle/StageResume.h"
#include "shell/AppManager.h"
#include "shell/SceneManager.h"
#include "shell/SceneStatics.h"
#include "ui/UiBuild.h"

void StageLoadFailureExit::Awake() {
  RegisterMethod("FadeToMainScene", [this] { FadeToMainScene(); });
  RegisterMethod("LoadMainScene",
                 [] { SceneManager::SceneMove_LoadingScene_Static(SceneManager::BuildIndex::mainScene()); });
}

// Runs after the generator's start, which reads the stage.
void StageLoadFailureExit::Start() {
  // Read and cleared before the early return, so the flag does not outlast this start even when
  // the stage loads well.
  const bool retry = PuzzleLaunch::isRetry;
  PuzzleLaunch::isRetry = false;
  // A stage rebuilt from its record settles its own failure.
  if (!generator || !generator->loadError() || StageResume::Rebuilding()) return;
  // A retry skips the refund but still gets the notice and the way out.
  if (!retry) GiveBackLaunch();
  engine::GameObject* canvas = world().FindByName("Canvas");
  AppManager::Instance().CreateNoticePop(UiBuild::Phrase(ContentNames::Layout::noticeStageError), canvas, &gameObject(),
                                         "FadeToMainScene");
}

void StageLoadFailureExit::GiveBackLaunch() { Inventory::Launch::GiveBack(); }

void StageLoadFailureExit::FadeToMainScene() { AppManager::Instance().CreateFadePop(&gameObject(), "LoadMainScene"); }
