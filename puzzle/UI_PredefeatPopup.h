#pragma once
#include <array>
#include <string>

#include "engine/Animator.h"
#include "engine/Visuals.h"
#include "ui/UIAnimation_Countdown.h"
#include "ui/UI_PopupBehaviour.h"

// The moves have run out: a countdown offers one continue for a rewarded advert; when it reaches
// its end the egg breaks and the defeat choices (retry, new egg, home) appear.
class UI_PredefeatPopup : public UI_PopupBehaviour {
 public:
  float fadeDuration = 0;  // seconds of the cross-fade to the broken egg
  engine::Group* predefeatGroup = nullptr;
  engine::Animator* eggAnimator = nullptr;
  float countdownDelay = 0;  // seconds before the first number
  engine::Image* countdownBgImage = nullptr;
  engine::Label* countdownText = nullptr;
  UIAnimation_Countdown animation_Countdown;
  std::array<std::string, 5> countDownBg;  // pictures, the last numbers' first
  engine::Group* defeatGroup = nullptr;
  engine::Animator* defeatEggAnimator = nullptr;
  engine::Animator* defeatDustAnimator = nullptr;
  UI_PopupBehaviour* continuedAdsResultPop = nullptr;
  bool isAdsPlaying = false;
  bool isOpened = false;
  int countTime = 7;
  // Seconds after the defeat choices appear before they act on a tap.
  static constexpr double kDefeatInputDelay = 0.5;

  UI_PredefeatPopup();

  // The continue button: a fully watched advert gives five more moves and closes the popup.
  void WatchAdsAndRevive();

 protected:
  void OnEnable() override;

 private:
  engine::Routine Countdown();
  engine::Routine BreakEgg();
  static void SetShown(engine::Group* group, float alpha, bool takesInput);
  engine::RoutineHandle countdown_;
};
