#pragma once
#include <functional>
#include <string>

#include "data/Global.h"
#include "screens/shop/ShopTab.h"
#include "ui/UIAnimation_DecreaseEffect.h"
#include "ui/UI_PopupBehaviour.h"

namespace engine {
class Button;
class Image;
class Label;
class TextInput;
class Toggle;
}  // namespace engine
class SelectEgg;
class UI_Confirm;

// The hatch screen: the player picks an egg grade on the carousel, may add milk (the hatched
// Nubling comes out one grade better) and hatches. The launch spends the egg (and the milk, where it
// applies), chooses the stage and grants the play experience as every new game does, then plays the
// egg leaving and fades to the puzzle stage.
class MainScene_Hatch : public UI_PopupBehaviour {
 public:
  engine::Ref<engine::Toggle> usingMilk;
  engine::Ref<engine::Image> useMilk;    // shown while milk is on
  engine::Ref<engine::Label> milkCount;  // "x{0}"
  engine::Ref<engine::TextInput> stageIdInput;  // test builds only: "PopupPanel/StageInput"
  engine::Ref<engine::Image> eggDecreaseImage;  // the egg that floats away; shows the chosen grade
  UIAnimation_DecreaseEffect eggDecrease;
  engine::Ref<UI_Confirm> milkBreakPop;
  engine::Ref<UI_Confirm> milkEmptyPop;
  engine::Ref<UI_Confirm> noEggOfGradePop;  // a tap on the greyed hatch button says why
  // Switched off at the first accepted launch, so a second press spends nothing.
  engine::Ref<engine::Button> hatchButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<SelectEgg> selectEgg;

  Global::Grade selectedEgg = Global::Grade::Common;
  // The main scene's shop on a tab: the no-milk notice leads to its Item tab, a gem shortage to its
  // Gem tab. Unset, the notices only tell.
  std::function<void(ShopTab)> openShop;

  // The test builds' stage field and its caption, children of "PopupPanel".
  static constexpr const char* kStageInput = "StageInput";
  static constexpr const char* kStageInputLabel = "StageInputLabel";
  // Eggs refill over time while the screen is open; the centred egg's count follows them this often.
  static constexpr double kEggCountRefreshSeconds = 1;

  MainScene_Hatch();

  void OpenPopup() override;
  void OnEggSelected(Global::Grade egg);
  void GameStart();
  // The hatch button was tapped while it could not act: with no egg of the grade, the notice says so.
  void OnHatchRefused();
  void OnMilkToggled();
  void OpenShop(ShopTab tab) const;
  void LoadPuzzleStage();
  bool isLaunching() const { return isLaunching_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine SceneMoveAfterAnim();
  engine::Routine FollowEggStock();
  void ShowEggCount();
  void SwitchMilkOff();
  void LockForLaunch();

  bool isLaunching_ = false;
};
