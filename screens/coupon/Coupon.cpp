#include "screens/coupon/Coupon.h"

#include <array>
#include <string_view>

#include "data/DB.h"
#include "engine/TextInput.h"
#include "engine/Visuals.h"
#include "screens/rewards/RewardPopup.h"
#include "ui/UiBuild.h"

namespace {

// White space as a code may come with it: ASCII, the no-break space and the ideographic space of a
// Korean keyboard, in UTF-8.
constexpr std::array<std::string_view, 8> kSpaces{" ", "\t", "\n", "\r", "\f", "\v", "\xC2\xA0", "\xE3\x80\x80"};

// The length of the white space `text` starts with (front) or ends with, or 0.
size_t SpaceAt(std::string_view text, bool front) {
  for (std::string_view space : kSpaces)
    if (front ? text.starts_with(space) : text.ends_with(space)) return space.size();
  return 0;
}

ContentNames::LayoutPhrase ResultPhrase(Inventory::CouponResult result) {
  switch (result) {
    case Inventory::CouponResult::Invalid:
      return ContentNames::Layout::couponInvalid;
    case Inventory::CouponResult::AlreadyUsed:
      return ContentNames::Layout::couponAlreadyUsed;
    case Inventory::CouponResult::Success:
      return ContentNames::Layout::couponSuccess;
  }
  return ContentNames::Layout::couponInvalid;
}

}  // namespace

std::string Coupon::TrimmedCode(const std::string& typed) {
  std::string_view code = typed;
  while (const size_t n = SpaceAt(code, true)) code.remove_prefix(n);
  while (const size_t n = SpaceAt(code, false)) code.remove_suffix(n);
  return std::string(code);
}

void Coupon::OpenPopup() {
  if (engine::TextInput* input = couponInput.get()) input->SetText("");
  if (engine::Label* result = resultLabel.get()) result->text.clear();
  UI_PopupBehaviour::OpenPopup();
}

Inventory::CouponResult Coupon::SubmitCoupon() {
  engine::TextInput* input = couponInput.get();
  const std::string code = TrimmedCode(input ? input->text() : "");
  const Inventory::CouponResult result = Inventory::UseCoupon(code);
  if (engine::Label* label = resultLabel.get()) label->text = UiBuild::Phrase(ResultPhrase(result));
  if (result != Inventory::CouponResult::Success) return result;
  if (input) input->SetText("");
  // What the code gave, shown the way every reward is; a code that gives nothing has no entries.
  const DB::CouponData* coupon = DB::coupons.Find(code);
  const DB::RewardBundle granted = coupon ? static_cast<const DB::RewardBundle&>(*coupon) : DB::RewardBundle{};
  if (RewardPopup* popup = rewardPop.get(); popup && granted != DB::RewardBundle{}) popup->OpenRewardPopup(granted);
  return result;
}
