#include "screens/hatch/MainScene_Hatch.h"

#include <optional>

#include "data/EnumNames.h"
#include "engine/Button.h"
#include "engine/TextInput.h"
#include "engine/Toggle.h"
#include "engine/Visuals.h"
#include "player/Inventory.h"
#include "puzzle/PuzzleManager.h"
#include "screens/hatch/SelectEgg.h"
#include "shell/AppManager.h"
#include "shell/PuzzleLaunchRules.h"
#include "shell/SceneManager.h"
#include "ui/UI_Confirm.h"

namespace {

int MilkStock() {
  const auto& items = Inventory::itemRemain();
  auto milk = items.find(Global::ItemType::Milk);
  return milk == items.end() ? 0 : milk->second;
}

}  // namespace

MainScene_Hatch::MainScene_Hatch() { eggDecrease.targetObject = this; }

void MainScene_Hatch::Awake() { RegisterMethod("LoadPuzzleStage", [this] { LoadPuzzleStage(); }); }

void MainScene_Hatch::Start() {
  if (engine::Toggle* toggle = usingMilk.get()) toggle->SetIsOnWithoutNotify(false);
  OnMilkToggled();
  // The typed stage number, and its caption beside it, are for test builds only.
  if (engine::TextInput* input = stageIdInput.get()) {
    const bool shown = Global::isTest && Global::isSelectableStage;
    input->gameObject().SetActive(shown);
    if (engine::GameObject* panel = input->gameObject().parent())
      if (engine::GameObject* caption = panel->Find(kStageInputLabel)) caption->SetActive(shown);
  }
  StartRoutine(FollowEggStock());
}

void MainScene_Hatch::OpenPopup() {
  UI_PopupBehaviour::OpenPopup();
  // Each visit starts afresh, on an egg that can be hatched when there is one.
  if (SelectEgg* carousel = selectEgg.get(); carousel && carousel->isReady() && !isLaunching_)
    carousel->ShowGrade(carousel->OpeningGrade());
  // Eggs may have been refilled or spent since the screen was last open.
  ShowEggCount();
}

void MainScene_Hatch::ShowEggCount() {
  // Once launching, the hatch button stays locked whatever the stock says.
  if (isLaunching_) return;
  if (SelectEgg* carousel = selectEgg.get(); carousel && carousel->isReady())
    carousel->UpdateEggGrade(carousel->centredGrade());
}

engine::Routine MainScene_Hatch::FollowEggStock() {
  while (true) {
    co_await engine::WaitSeconds(kEggCountRefreshSeconds);
    if (!isOpend()) continue;
    Inventory::eggRemain();  // brings the time refill up to date
    ShowEggCount();
  }
}

void MainScene_Hatch::Update() {
  if (engine::Label* label = milkCount.get()) label->text = "x" + std::to_string(MilkStock());
}

void MainScene_Hatch::OnEggSelected(Global::Grade egg) {
  selectedEgg = egg;
  // Milk chosen for a Common egg does not carry over to an egg that cannot take it.
  if (!PuzzleLaunchRules::MilkApplies(egg)) SwitchMilkOff();
}

void MainScene_Hatch::SwitchMilkOff() {
  if (engine::Toggle* toggle = usingMilk.get()) toggle->SetIsOnWithoutNotify(false);
  if (engine::Image* image = useMilk.get()) image->SetEnabled(false);
}

void MainScene_Hatch::OnMilkToggled() {
  engine::Toggle* toggle = usingMilk.get();
  if (!toggle) return;
  if (!PuzzleLaunchRules::MilkApplies(selectedEgg)) {
    // Refused milk is not left switched on, or it would be spent on the next egg that takes it.
    SwitchMilkOff();
    if (UI_Confirm* pop = milkBreakPop.get()) pop->OpenPopup();
    return;
  }
  if (engine::Image* image = useMilk.get()) image->SetEnabled(toggle->isOn());
  if (toggle->isOn() && MilkStock() == 0) {
    SwitchMilkOff();
    if (UI_Confirm* pop = milkEmptyPop.get()) pop->OpenPopup([this] { OpenShop(ShopTab::Item); }, {});
  }
}

void MainScene_Hatch::OpenShop(ShopTab tab) const {
  if (openShop) openShop(tab);
}

void MainScene_Hatch::LockForLaunch() {
  isLaunching_ = true;
  for (const engine::Ref<engine::Button>& button : {hatchButton, closeButton})
    if (engine::Button* b = button.get()) b->interactable = false;
  if (engine::Toggle* toggle = usingMilk.get()) toggle->interactable = false;
  if (SelectEgg* carousel = selectEgg.get()) carousel->interactable = false;
}

void MainScene_Hatch::GameStart() {
  // One launch per visit: a second press while the egg leaves spends nothing.
  if (isLaunching_) return;
  // The milk is spent with the egg, so what the stage applies is always what was paid for; the
  // toggle is locked from here until the scene changes.
  const engine::Toggle* toggle = usingMilk.get();
  const engine::TextInput* typed = stageIdInput.get();
  std::optional<int> typedStage;
  if (Global::isTest && Global::isSelectableStage && typed) typedStage = PuzzleLaunchRules::StageNumber(typed->text());
  if (!PuzzleLaunchRules::StartNewGame(selectedEgg, toggle && toggle->isOn(), typedStage)) return;
  LockForLaunch();

  if (engine::Image* egg = eggDecreaseImage.get())
    egg->picture = "Egg/" + std::string(Global::EnumName(selectedEgg));
  eggDecrease.Play(0);
  StartRoutine(SceneMoveAfterAnim());
}

void MainScene_Hatch::OnHatchRefused() {
  // Locked for a launch under way: nothing to explain.
  if (isLaunching_ || Inventory::GetEggCount(selectedEgg) > 0) return;
  if (UI_Confirm* pop = noEggOfGradePop.get()) pop->OpenPopup();
}

engine::Routine MainScene_Hatch::SceneMoveAfterAnim() {
  while (eggDecrease.isPlay()) co_await engine::WaitFrame{};
  AppManager::Instance().CreateFadePop(&gameObject(), "LoadPuzzleStage");
}

void MainScene_Hatch::LoadPuzzleStage() {
  engine::Log::Debug("----LoadPuzzleStage");
  SceneManager::SceneMove_LoadingScene_Static(SceneManager::BuildIndex::puzzleStage());
}
