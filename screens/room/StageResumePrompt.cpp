/*
 * Offers to continue a recorded stage and wires both answers. A yes prepares the stage from the
 * record and then starts a fade that is given the name of a registered scene change; a no drops
 * the record through Decline before the caller's own step runs.
 */
#include "screens/room/StageResumePrompt.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "player/InventoryLaunch.h"
#include "puzzle/StageResume.h"
#include "shell/AppManager.h"
#include "shell/SceneManager.h"
#include "ui/UI_Confirm.h"

namespace StageResumePrompt {

namespace {

// Takes the player to the stage once the fade has covered the scene.
class StageLauncher : public engine::Component {
 protected:
  void Awake() override {
    // This name must match the one given to CreateFadePop below.
    RegisterMethod("LoadPuzzleStage",
                   [] { SceneManager::SceneMove_LoadingScene_Static(SceneManager::BuildIndex::puzzleStage()); });
  }
};

}  // namespace

bool Ask(UI_Confirm* prompt, engine::GameObject& scene, std::function<void()> declined) {
  const std::optional<Inventory::Launch::Record> record = Inventory::Launch::Resumable();
  if (!record || !prompt) return false;
  // The answer comes after Ask has returned, so the callbacks hold references they can test, and
  // their own copy of the record.
  engine::Ref<UI_Confirm> pop(prompt);
  engine::Ref<engine::GameObject> host(&scene);
  prompt->OpenPopup(
      [pop, host, record = *record] {
        if (UI_Confirm* shown = pop.get()) shown->ClosePopup();
        engine::Log::Debug("resume: stage " + std::to_string(record.stageID) + " continues");
        StageResume::Prepare(record, StageResume::Mode::CatchUp);
        if (engine::GameObject* target = host.get()) {
          // Added before the fade is made, since its Awake registers the method the fade names.
          target->AddComponent<StageLauncher>();
          AppManager::Instance().CreateFadePop(target, "LoadPuzzleStage");
        }
      },
      [pop, declined = std::move(declined)] {
        if (UI_Confirm* shown = pop.get()) shown->ClosePopup();
        Inventory::Launch::Decline();
        if (declined) declined();
      });
  return true;
}

}  // namespace StageResumePrompt
