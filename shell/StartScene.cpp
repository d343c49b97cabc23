/*
 * Runs the data loader's Init before requesting the move to the main scene.
 */
#include "shell/StartScene.h"

#include "shell/DataLoader.h"
#include "shell/SceneManager.h"

void StartScene::Start() {
  DataLoader::Instance().Init();
  SceneManager::SceneMove_LoadingScene_Static(SceneManager::BuildIndex::mainScene());
}
