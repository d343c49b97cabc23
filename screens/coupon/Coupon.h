#pragma once
#include <string>

#include "player/Coupons.h"
#include "ui/UI_PopupBehaviour.h"

namespace engine {
class Label;
class TextInput;
}  // namespace engine
class RewardPopup;

// The coupon screen: the player types a code and confirms. Every result is told in the screen's
// result line, and a redeemed code's rewards are shown in the reward popup.
class Coupon : public UI_PopupBehaviour {
 public:
  engine::Ref<engine::TextInput> couponInput;
  engine::Ref<engine::Label> resultLabel;
  engine::Ref<RewardPopup> rewardPop;

  // Opens with an empty field and no result line.
  void OpenPopup() override;
  // Redeems the code typed, without the white space around it (a pasted code often carries some);
  // letter case counts.
  Inventory::CouponResult SubmitCoupon();

  // The code without the spaces, tabs, line breaks and no-break or ideographic spaces around it.
  static std::string TrimmedCode(const std::string& typed);
};
