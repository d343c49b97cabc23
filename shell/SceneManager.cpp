/*
 * Replaces one scene with another, normally by way of the loading scene. A move first fades, the
 * fade calls a Load method by name, and that records loadingTargetScene and opens the loading
 * scene. There, the instance marked isLodingScene waits for the target's preparation and then
 * moves on. The target is static because the instance that sets it goes away with its scene.
 */
#include "shell/SceneManager.h"

#include "engine/GameObject.h"
#include "engine/ScenePreparation.h"
#include "engine/SceneList.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "shell/AppManager.h"
#include "shell/ScenePaths.h"

namespace {
struct CachedIndex {
  int value = -1;
  int Get(const char* path) {
    // A negative index is never kept as an answer, so a path that was not found is looked up again
    // at the next call.
    if (value < 0) value = engine::SceneList::IndexOf(path);
    return value;
  }
};
CachedIndex mainIndex, puzzleIndex, loadingIndex, galleryIndex;
}  // namespace

int SceneManager::BuildIndex::mainScene() { return mainIndex.Get(ScenePaths::kMainScene); }
int SceneManager::BuildIndex::puzzleStage() { return puzzleIndex.Get(ScenePaths::kPuzzleStage); }
int SceneManager::BuildIndex::loading() { return loadingIndex.Get(ScenePaths::kLoading); }
int SceneManager::BuildIndex::gallery() { return galleryIndex.Get(ScenePaths::kGallery); }
void SceneManager::BuildIndex::Forget() { mainIndex = puzzleIndex = loadingIndex = galleryIndex = {}; }

bool SceneManager::SceneMove(int buildIndex) {
  engine::World* world = engine::World::Current();
  if (!world) return false;
  // The old scene takes no more touches while the next one loads.
  if (engine::GameObject* blocker = world->FindByName(kBlockerName)) {
    blocker->SetActive(true);
    // The blocker is built letting touches through, so the image must become a raycast target
    // here; a group, if there is one, must block as well.
    if (auto* group = blocker->GetComponent<engine::Group>()) group->blocksRaycasts = true;
    if (auto* image = blocker->GetComponent<engine::Image>()) image->raycastTarget = true;
  }
  return engine::SceneList::Load(*world, buildIndex);
}

void SceneManager::SceneMove_LoadingScene_Static(int targetScene) {
  // Recorded before the load starts, because MoveOnToTarget in the loading scene reads it.
  loadingTargetScene = targetScene;
  SceneMove(BuildIndex::loading());
}

void SceneManager::SceneMove_MainScene() { AppManager::Instance().CreateFadePop(&gameObject(), "LoadMainScene"); }
void SceneManager::SceneMove_PuzzleStage() { AppManager::Instance().CreateFadePop(&gameObject(), "LoadPuzzleStage"); }
void SceneManager::LoadMainScene() { SceneMove_LoadingScene_Static(BuildIndex::mainScene()); }
void SceneManager::LoadPuzzleStage() { SceneMove_LoadingScene_Static(BuildIndex::puzzleStage()); }

void SceneManager::Awake() {
  // These names must match the strings given to CreateFadePop, or the fade ends without a move.
  RegisterMethod("LoadMainScene", [this] { LoadMainScene(); });
  RegisterMethod("LoadPuzzleStage", [this] { LoadPuzzleStage(); });
}

void SceneManager::Start() {
  if (isLodingScene) StartRoutine(MoveOnToTarget());
}

engine::Routine SceneManager::MoveOnToTarget() {
  // The workers make the target's first pictures, and what else it foresees (a stage's board
  // backdrop), while this screen is up, so the target's first frame does not stall on them; the
  // frames here stay light whatever that takes.
  engine::ScenePreparation* pictures = engine::ScenePreparation::Current();
  if (pictures) {
    pictures->PrepareScene(loadingTargetScene);
    const std::vector<std::string>& paths = engine::SceneList::paths();
    // The target is -1 until a move is recorded, so the index is checked before it picks a path.
    if (loadingTargetScene >= 0 && loadingTargetScene < static_cast<int>(paths.size()))
      engine::ScenePreparation::StartWork(paths[static_cast<size_t>(loadingTargetScene)]);
  }
  const auto preparing = [pictures] {
    return pictures && (pictures->preparing() > 0 || engine::ScenePreparation::WorkUnderWay());
  };
  // With the limits of 15 and 120, preparation that ends within 10 frames never shows the letters,
  // and one still running after 120 frames is no longer waited for. Without a ScenePreparation the
  // loop is skipped and the move follows at once.
  for (int frame = 0; preparing() && frame < kLongestLoadingFrames; ++frame) {
    if (engine::GameObject* word = letters.get(); word && frame == kLettersAfterFrames) word->SetActive(true);
    co_await engine::WaitFrame{};
  }
  SceneMove(loadingTargetScene);
}
