#pragma once
#include "engine/AdService.h"
#include "engine/Component.h"
#include "ui/UIAnimation_DecreaseEffect.h"

namespace engine {
class Button;
}
class UI_Confirm;

// The milk shop of the hatch screen: one milk for 3 gems, or one for watching a rewarded advert.
class BuyMilkItem : public engine::Component {
 public:
  static constexpr int kGemPrice = 3;
  static constexpr double kPollSeconds = 0.1;

  // "+1 milk" shown after each way of getting it; they play on the hatch screen.
  UIAnimation_DecreaseEffect buyItemEffect;
  UIAnimation_DecreaseEffect showAdsEffect;
  engine::Ref<engine::Button> buyMilk;
  engine::Ref<UI_Confirm> buyMilkResultPop;

  // Enough gems for one milk; below it the button shows the disabled look and a tap says why.
  static bool CanAfford();
  void BuyMilk();
  void ShowAdForMilk();
  void OnAdResult(engine::AdResult result);

 protected:
  void OnEnable() override;

 private:
  engine::Routine UpdateInteractable();
  void ShowGain(UIAnimation_DecreaseEffect& effect);
};
